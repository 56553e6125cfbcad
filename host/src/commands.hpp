// The host commands the interface may call, with the checking of their arguments.
#pragma once

#include <string_view>

#include "app_state.hpp"
#include "command_result.hpp"
#include "window_controls.hpp"

namespace vellit::host {

struct CommandContext {
  AppState& state;
  WindowControls& window;
};

// Runs `command` with `args` (a JSON object). Unknown commands and missing or wrongly
// typed arguments are refused before anything runs, with a text naming the command and
// the argument.
CommandResult runCommand(CommandContext& context, std::string_view command, const Json& args);

}  // namespace vellit::host
