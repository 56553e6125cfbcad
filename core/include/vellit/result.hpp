// The one way an operation in this code base answers "a value, or why there is none".
//
// Example: Result<std::string>::success("<svg …>") or Result<std::string>::failure("Empty
// diagram."); Result<>::success() for an operation that has nothing to return.
#pragma once

#include <string>
#include <utility>

namespace vellit {

// The value of an operation that only succeeds or fails.
struct Done {
  bool operator==(const Done&) const = default;
};

// Exactly one of the two holds: `ok()` with `value`, or a failure whose `error` is a
// one-line message meant for the user (never empty). `value` is default-constructed on
// failure.
template <class T = Done>
struct Result {
  T value{};
  std::string error;

  static Result success(T value = T{}) { return {std::move(value), {}}; }
  static Result failure(std::string message) {
    // An empty message would read as success; every failure says something.
    return {T{}, message.empty() ? std::string("Unknown error.") : std::move(message)};
  }
  bool ok() const { return error.empty(); }
};

}  // namespace vellit
