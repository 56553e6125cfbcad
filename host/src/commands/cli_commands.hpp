// The assistant's command-line program: `check_cli` and `run_ai_cli`, over any
// ProcessRunner. Both block until the program ends; the bridge runs them on worker threads.
#pragma once

#include <string>
#include <vector>

#include "commands/command_result.hpp"
#include "platform/process_runner.hpp"

namespace vellit::host {

// The one argument of `run_ai_cli`.
struct CliRequest {
  std::string program;            // as the user typed it: a bare name or a path
  std::vector<std::string> args;  // one element per argument
  std::string input;              // written to the program's standard input
};

inline constexpr std::string_view kNoProgramText = "No CLI program configured.";
inline constexpr std::string_view kNoOutputDetailsText = "The CLI produced no output. Details: ";
inline constexpr std::string_view kNoOutputText =
    "The CLI produced no output. Make sure it runs non-interactively and prints the reply to stdout "
    "\xE2\x80\x94 for the Claude CLI, add the argument \"-p\".";

// True when `program` can be found, started with "--version" and ends with exit code 0.
// Never fails: every problem answers false.
bool checkCli(const ProcessRunner& runner, const std::string& program);

// Runs the program once with the request's arguments and input; succeeds with what it
// printed, trimmed, or fails with a text meant for the user.
CommandResult runAiCli(const ProcessRunner& runner, const CliRequest& request);

}  // namespace vellit::host
