// Starting the assistant's command-line program: the platform's half of `check_cli` and
// `run_ai_cli`. The commands decide what the outcome means (cli_commands.hpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellit::host {

// How a run ended.
struct ProcessOutcome {
  enum class Stage {
    NotStarted,     // the program could not be started
    InputFailed,    // writing its standard input failed; nothing was collected
    Ended,          // it ran to its end
  };
  Stage stage = Stage::NotStarted;
  // The system's error text when the program did not start or its input failed.
  std::string systemError;
  // Whether it ended with exit code 0.
  bool succeeded = false;
  // How it ended, for messages: "exit code: 2", "signal: 9 (SIGKILL)".
  std::string exitDescription;
  // Everything it wrote to its output and error streams, as bytes.
  std::string output;
  std::string errorOutput;
};

// Starts programs for the assistant. Implementations are safe to call from several
// threads at once; every call starts its own process and waits for its end (no time
// limit, the program is never killed).
class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;

  // The file to start for the program as the user typed it (program_resolution.hpp).
  virtual std::string resolve(std::string_view program) const = 0;

  // Runs `program` with the single argument "--version", its streams going nowhere;
  // true exactly when it started and ended with exit code 0.
  virtual bool answersVersion(const std::string& program) const = 0;

  // Runs `program` with `args`, writes `input` to its standard input and closes it,
  // and collects its output and error streams until it ends. The streams are read
  // while the input is written, so a program may print any amount before reading.
  virtual ProcessOutcome run(const std::string& program, const std::vector<std::string>& args,
                             std::string_view input) const = 0;
};

}  // namespace vellit::host
