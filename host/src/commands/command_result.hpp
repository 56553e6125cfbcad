#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "vellit/result.hpp"

namespace vellit::host {

using Json = nlohmann::ordered_json;

// How a host command ends: a JSON value (null for commands that return nothing) or one
// plain error text.
using CommandResult = Result<Json>;

}  // namespace vellit::host
