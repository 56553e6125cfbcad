// The JSON types host command arguments must have, and their reading into records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/cli_commands.hpp"
#include "commands/command_result.hpp"
#include "platform/dialogs.hpp"

namespace vellit::host {

enum class ArgType {
  Text,         // a string
  Boolean,      // true or false
  FileFilters,  // a list of {name: string, extensions: list of strings}
  CliRequest,   // {program: string, args: list of strings, input: string}
};

struct ArgSpec {
  std::string_view name;
  ArgType type;
};

// Why `value` is not of `type` ("expected a string, got number"), or nothing when it is.
std::string argumentProblem(ArgType type, const Json& value);

// The records behind checked arguments (argumentProblem gave nothing for them).
std::vector<FileFilter> readFileFilters(const Json& value);
CliRequest readCliRequest(const Json& value);

}  // namespace vellit::host
