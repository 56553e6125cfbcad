/*
 * Drives check_cli and run_ai_cli through FakeHost. Each case sets the fake process runner's
 * outcome and then checks the reply or error text and what the runner recorded as started or fed
 * as input.
 */
#include <gtest/gtest.h>

#include "commands/cli_commands.hpp"
#include "fake_host.hpp"

namespace {

using vellit::host::Json;
using vellit::host::ProcessOutcome;
using vellit::host::testing::FakeHost;

// Builds run_ai_cli arguments, which nest program, args and input under "req".
Json request(const std::string& program, const std::string& input = "prompt") {
  return {{"req", {{"program", program}, {"args", {"-p"}}, {"input", input}}}};
}

// Builds an outcome that ran to its end; outcomes at the other stages are filled in by hand below.
ProcessOutcome ended(bool succeeded, std::string description, std::string output, std::string errorOutput) {
  ProcessOutcome outcome;
  outcome.stage = ProcessOutcome::Stage::Ended;
  outcome.succeeded = succeeded;
  outcome.exitDescription = std::move(description);
  outcome.output = std::move(output);
  outcome.errorOutput = std::move(errorOutput);
  return outcome;
}

TEST(CliCommands, BlankProgramsStartNothing) {
  FakeHost host;
  // A program of only whitespace is refused by both commands, and nothing is started.
  EXPECT_EQ(host.call("check_cli", {{"program", "   "}}).value, Json(false));
  const auto run = host.call("run_ai_cli", request(" \t\n"));
  EXPECT_FALSE(run.ok());
  EXPECT_EQ(run.error, "No CLI program configured.");
  EXPECT_TRUE(host.processes.started.empty());
}

TEST(CliCommands, CheckAnswersWhetherTheVersionCallSucceeded) {
  FakeHost host;
  EXPECT_EQ(host.call("check_cli", {{"program", " claude "}}).value, Json(true));
  // The recorded start keeps the spaces of " claude ", so the check passes the text as typed to
  // resolve.
  EXPECT_EQ(host.processes.started, std::vector<std::string>{"/resolved/ claude "});
  host.processes.versionAnswers = false;
  EXPECT_EQ(host.call("check_cli", {{"program", "claude"}}).value, Json(false));
}

TEST(CliCommands, RunAnswersFollowTheOutcome) {
  struct Case {
    const char* name;
    ProcessOutcome outcome;
    bool ok;
    std::string text;  // the reply or the error text
  };
  // A default-constructed outcome is at the NotStarted stage, so only the system error needs
  // setting.
  ProcessOutcome notStarted;
  notStarted.systemError = "No such file or directory (os error 2)";
  ProcessOutcome inputFailed;
  inputFailed.stage = ProcessOutcome::Stage::InputFailed;
  inputFailed.systemError = "Broken pipe (os error 32)";
  const std::string longNoOutput =
      "The CLI produced no output. Make sure it runs non-interactively and prints the reply to stdout "
      "\xE2\x80\x94 for the Claude CLI, add the argument \"-p\".";
  // On success, output is trimmed and error output is ignored. On failure, trimmed error output
  // follows a colon, and blank error output gives a closing period instead. A successful run with
  // blank output fails, quoting the details if there are any. The byte 0xE9 is not valid UTF-8 and
  // comes back as U+FFFD.
  const Case cases[] = {
      {"reply is trimmed", ended(true, "exit code: 0", "\n  The answer.\r\n\n", "warning"), true, "The answer."},
      {"not started", notStarted, false, "Failed to start 'my cli ': No such file or directory (os error 2)"},
      {"input failed", inputFailed, false, "Broken pipe (os error 32)"},
      {"failure with details", ended(false, "exit code: 2", "partial", " bad flag \n"), false,
       "CLI exited with exit code: 2: bad flag"},
      {"failure without details", ended(false, "exit code: 1", "an answer", " \n"), false,
       "CLI exited with exit code: 1."},
      {"ended by a signal", ended(false, "signal: 9 (SIGKILL)", "", ""), false, "CLI exited with signal: 9 (SIGKILL)."},
      {"no output but details", ended(true, "exit code: 0", " \n", "rate limited\n"), false,
       "The CLI produced no output. Details: rate limited"},
      {"no output at all", ended(true, "exit code: 0", "", ""), false, longNoOutput},
      {"bytes that are not UTF-8", ended(true, "exit code: 0", "caf\xE9!", ""), true, "caf\xEF\xBF\xBD!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeHost host;
    host.processes.outcome = c.outcome;
    const auto result = host.call("run_ai_cli", request("my cli "));
    EXPECT_EQ(result.ok(), c.ok);
    EXPECT_EQ(c.ok ? result.value.get<std::string>() : result.error, c.text);
    // Every case, including the one that never started, expects the runner to have been called
    // with the input exactly once.
    EXPECT_EQ(host.processes.inputs, std::vector<std::string>{"prompt"});
  }
}

}  // namespace
