// The system's secret store of the current user, where the assistant's API key lives.
// Secrets are never written anywhere else and never logged.
#pragma once

#include <optional>
#include <string>

namespace vellit::host {

// A secret store answer: for a lookup the value (nothing when none is stored); for any
// call, a failure as a text meant for the user.
struct SecretOutcome {
  bool ok = true;
  std::optional<std::string> value;
  std::string error;

  static SecretOutcome failure(std::string text) { return {false, std::nullopt, std::move(text)}; }
};

// Secrets filed under a name. Implementations may block and are called from one worker
// thread at a time, in the order the interface asked.
class SecretStore {
 public:
  virtual ~SecretStore() = default;
  virtual SecretOutcome lookup(const std::string& name) const = 0;
  virtual SecretOutcome store(const std::string& name, const std::string& secret) const = 0;
  virtual SecretOutcome erase(const std::string& name) const = 0;
};

}  // namespace vellit::host
