#pragma once

#include "platform/process_runner.hpp"

namespace vellit::host {

// Starts programs with posix_spawn: the environment and working directory are the
// host's, the standard streams are pipes to the host (or /dev/null for the version
// check), no other descriptor is inherited, and signal handling starts at its defaults.
// Creating one makes writes to a closed pipe fail with an error instead of a signal.
class PosixProcessRunner final : public ProcessRunner {
 public:
  PosixProcessRunner();

  std::string resolve(std::string_view program) const override;
  bool answersVersion(const std::string& program) const override;
  ProcessOutcome run(const std::string& program, const std::vector<std::string>& args,
                     std::string_view input) const override;
};

// "exit code: N" for a program that exited, "signal: N (SIGNAME)" for one that a signal
// ended; `status` as waitpid() reports it.
std::string describeWaitStatus(int status);

}  // namespace vellit::host
