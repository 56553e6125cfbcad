/*
 * Runs small shell scripts written into a fresh temporary folder through PosixProcessRunner,
 * mostly by way of runAiCli, and checks how arguments, input, exits, signals, empty output and
 * start failures become a result's value or error text. SetUp makes the folder and TearDown
 * deletes it. Between them, program writes a script there and marks it executable, and run hands
 * its path to the runner. One test calls the runner directly to inspect the raw ProcessOutcome
 * under heavy traffic on all three pipes. Others cover checkCli, PATH lookup of bare names and
 * describeWaitStatus.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "commands/cli_commands.hpp"
#include "linux/posix_process_runner.hpp"

namespace {

namespace fs = std::filesystem;
using vellit::host::CliRequest;
using vellit::host::PosixProcessRunner;
using vellit::host::ProcessOutcome;

// Small shell-script programs in a scratch folder.
class ProcessRunner : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp rewrites the trailing six X characters in place, so the template must be a writable
    // array rather than a string literal.
    char name[] = "/tmp/vellit-runner-XXXXXX";
    folder_ = ::mkdtemp(name);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string program(const std::string& name, const std::string& body) {
    const fs::path path = folder_ / name;
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    // owner_all gives the owner read, write and execute; without the execute bit the runner could
    // not start the script, as the permission-denied case shows.
    fs::permissions(path, fs::perms::owner_all);
    return path.string();
  }

  vellit::host::CommandResult run(const std::string& path, std::vector<std::string> args = {},
                                  std::string input = "") {
    // Going through runAiCli rather than the runner directly yields the trimmed reply or the
    // formatted error texts these tests compare against.
    return vellit::host::runAiCli(runner_, CliRequest{path, std::move(args), std::move(input)});
  }

  PosixProcessRunner runner_;
  fs::path folder_;
};

TEST_F(ProcessRunner, PassesArgumentsAndInputAndTrimsTheReply) {
  // Each argument is printed after a newline and two spaces and closed with a bar, then the input
  // is echoed, then spaces and blank lines are added. The leading newline and spaces before -p and
  // the trailing whitespace are trimmed away; inner whitespace stays.
  const auto echo = program("echo-args", R"(printf '\n  %s|' "$@"; cat; printf '  \n\n')");
  // The empty argument and the literal $HOME show that arguments reach the program one by one,
  // with no shell splitting or expanding them.
  const auto result = run(echo, {"-p", "two words", "", "$HOME"}, "the prompt\nwith lines");
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.value.get<std::string>(), "-p|\n  two words|\n  |\n  $HOME|the prompt\nwith lines");
}

TEST_F(ProcessRunner, ExitsAndEmptyOutputsBecomeTheirTexts) {
  struct Case {
    const char* body;
    bool ok;
    std::string text;
  };
  // Standard error text follows the exit code after a colon; without it the message ends in a
  // period. Output that is only whitespace counts as none, with standard error added as details.
  // Invalid UTF-8 still succeeds, each bad byte replaced by the same three-byte sequence.
  const Case cases[] = {
      {"echo answer; echo oops >&2; exit 2", false, "CLI exited with exit code: 2: oops"},
      {"echo answer; exit 1", false, "CLI exited with exit code: 1."},
      {"echo '  ' ; echo 'model not found' >&2", false, "The CLI produced no output. Details: model not found"},
      {"exit 0", false, std::string(vellit::host::kNoOutputText)},
      {"kill -KILL $$", false, "CLI exited with signal: 9 (SIGKILL)."},
      {"printf 'caf\\351 \\377!'", true, "caf\xEF\xBF\xBD \xEF\xBF\xBD!"},
  };
  for (const auto& c : cases) {
    // All cases share one loop, so the trace tags a failure with the script body.
    SCOPED_TRACE(c.body);
    const auto result = run(program("case", c.body));
    EXPECT_EQ(result.ok(), c.ok);
    // Comparing the value on success and the error on failure lets one expected string cover both
    // outcomes.
    EXPECT_EQ(result.ok() ? result.value.get<std::string>() : result.error, c.text);
  }
}

TEST_F(ProcessRunner, StartFailuresNameTheProgramAsTyped) {
  // The spaces around the name survive into the message, showing the program is quoted as typed.
  const auto missing = run(" no-such-program-vellit ");
  EXPECT_EQ(missing.error, "Failed to start ' no-such-program-vellit ': No such file or directory (os error 2)");
  const fs::path notExecutable = folder_ / "plain";
  // Written without an execute bit, so starting it fails with EACCES rather than ENOENT.
  std::ofstream(notExecutable) << "text";
  EXPECT_EQ(run(notExecutable.string()).error,
            "Failed to start '" + notExecutable.string() + "': Permission denied (os error 13)");
}

TEST_F(ProcessRunner, AProgramThatStopsReadingFailsTheWrite) {
  // The script closes its input at once, so writing 4 MiB, more than a pipe buffer holds, must
  // fail with EPIPE, and that error comes back as the result's text.
  const auto result = run(program("deaf", "exec 0<&-; sleep 0.2"), {}, std::string(4 << 20, 'x'));
  EXPECT_EQ(result.error, "Broken pipe (os error 32)");
}

// The program fills both of its pipes before it reads a byte: the host must read while
// it writes, or both sides wait forever.
TEST_F(ProcessRunner, ChattyProgramsDoNotDeadlock) {
  // Produces 10 MiB on standard output and 10 MiB on standard error, then counts its input; each
  // stream far exceeds a pipe buffer.
  const auto chatty = program("chatty",
                              "head -c 10485760 /dev/zero | tr '\\0' o; "
                              "head -c 10485760 /dev/zero | tr '\\0' e >&2; "
                              "wc -c | tr -d ' '");
  const ProcessOutcome outcome = runner_.run(chatty, {}, std::string(10 << 20, 'i'));
  // The other fields mean something only once the stage is Ended; systemError explains an earlier
  // stop.
  ASSERT_EQ(outcome.stage, ProcessOutcome::Stage::Ended) << outcome.systemError;
  EXPECT_TRUE(outcome.succeeded) << outcome.exitDescription;
  // 10 MiB of o's plus wc's count line, whose value proves every input byte arrived.
  EXPECT_EQ(outcome.output.size(), (10u << 20) + std::string("10485760\n").size());
  EXPECT_EQ(outcome.output.substr(10u << 20), "10485760\n");
  EXPECT_EQ(outcome.errorOutput, std::string(10u << 20, 'e'));
}

TEST_F(ProcessRunner, CheckRunsTheVersionCall) {
  // The script succeeds only when given exactly one argument, --version.
  EXPECT_TRUE(vellit::host::checkCli(runner_, program("good", R"([ "$1" = --version ] && [ $# -eq 1 ])")));
  EXPECT_FALSE(vellit::host::checkCli(runner_, program("bad", "exit 3")));
  // A program that cannot start makes checkCli return false rather than report an error.
  EXPECT_FALSE(vellit::host::checkCli(runner_, "no-such-program-vellit"));
  // Its input is not the host's: a program reading it sees an empty stream at once.
  EXPECT_TRUE(vellit::host::checkCli(runner_, program("reader", "cat >/dev/null")));
}

TEST_F(ProcessRunner, FindsBareNamesOnThePath) {
  program("vellit-test-tool", "echo found");
  // getenv can return null, so an unset PATH is saved as empty.
  const std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (folder_.string() + ":" + saved).c_str(), 1);
  const auto result = run("vellit-test-tool");
  ::setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(result.value, vellit::host::Json("found"));
}

TEST(ExitDescription, NamesSignalsAndCodes) {
  EXPECT_EQ(vellit::host::describeWaitStatus(0), "exit code: 0");
  // The argument is a raw wait status: the exit code sits in the second byte, so 2 << 8 is exit
  // code 2, while a small value such as 11 means death by that signal.
  EXPECT_EQ(vellit::host::describeWaitStatus(2 << 8), "exit code: 2");
  EXPECT_EQ(vellit::host::describeWaitStatus(11), "signal: 11 (SIGSEGV)");
}

}  // namespace
