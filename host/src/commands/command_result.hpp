#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace vellit::host {

using Json = nlohmann::ordered_json;

// How a host command ends: a JSON value (null for commands that return nothing) or one
// plain error text.
struct CommandResult {
  bool ok = true;
  Json value;
  std::string error;

  static CommandResult success(Json value = nullptr) { return {true, std::move(value), {}}; }
  static CommandResult failure(std::string error) { return {false, nullptr, std::move(error)}; }
};

}  // namespace vellit::host
