/*
 * Runs the user's assistant program through a ProcessRunner and turns what happened into a
 * CommandResult. A blank program name starts nothing, and a start or input failure reports the
 * system error. A failing exit reports its description with the trimmed error output, and a
 * successful run answers with the trimmed standard output.
 */
#include "commands/cli_commands.hpp"

#include "vellit/text.hpp"

namespace vellit::host {

namespace {

// Blank means nothing is left after jsTrim, so a name made only of spaces counts as missing.
bool isBlank(const std::string& program) { return jsTrim(program).empty(); }

std::string trimmedText(const std::string& bytes) { return std::string(jsTrim(repairUtf8(bytes))); }

}  // namespace

bool checkCli(const ProcessRunner& runner, const std::string& program) {
  if (isBlank(program)) return false;
  return runner.answersVersion(runner.resolve(program));
}

CommandResult runAiCli(const ProcessRunner& runner, const CliRequest& request) {
  if (isBlank(request.program)) return CommandResult::failure(std::string(kNoProgramText));
  const ProcessOutcome outcome = runner.run(runner.resolve(request.program), request.args, request.input);
  switch (outcome.stage) {
    case ProcessOutcome::Stage::NotStarted:
      return CommandResult::failure("Failed to start '" + request.program + "': " + outcome.systemError);
    case ProcessOutcome::Stage::InputFailed:
      return CommandResult::failure(outcome.systemError);
    case ProcessOutcome::Stage::Ended:
      break;
  }
  const std::string errorText = trimmedText(outcome.errorOutput);
  if (!outcome.succeeded) {
    // What a failing program printed is not the reply.
    const std::string exited = "CLI exited with " + outcome.exitDescription;
    return CommandResult::failure(errorText.empty() ? exited + "." : exited + ": " + errorText);
  }
  std::string output = trimmedText(outcome.output);
  if (!output.empty()) return CommandResult::success(std::move(output));
  // A successful run with empty output still fails; its error output, when there is any, is shown
  // as the details.
  if (!errorText.empty()) return CommandResult::failure(std::string(kNoOutputDetailsText) + errorText);
  return CommandResult::failure(std::string(kNoOutputText));
}

}  // namespace vellit::host
