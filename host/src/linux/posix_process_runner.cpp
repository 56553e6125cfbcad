#include "linux/posix_process_runner.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <mutex>

#include "files/os_error.hpp"
#include "policy/program_resolution.hpp"
#include "files/unique_fd.hpp"

extern char** environ;

namespace vellit::host {

namespace {

constexpr std::size_t kChunk = 64 * 1024;

struct Pipe {
  files::UniqueFd readEnd;
  files::UniqueFd writeEnd;
};

// A pipe whose ends are not inherited by started programs; errno on failure.
int openPipe(Pipe& pipe) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return errno;
  pipe.readEnd.reset(ends[0]);
  pipe.writeEnd.reset(ends[1]);
  return 0;
}

// Starts `program` with `args` on the given standard streams; 0 or the errno of the failure.
int spawn(const std::string& program, const std::vector<std::string>& args, int input, int output, int error,
          pid_t& pid) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, error, STDERR_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

  // The host ignores SIGPIPE and its worker threads block every signal; the program
  // starts with neither.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigfillset(&defaults);
  sigdelset(&defaults, SIGKILL);
  sigdelset(&defaults, SIGSTOP);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  sigset_t noneBlocked;
  sigemptyset(&noneBlocked);
  posix_spawnattr_setsigmask(&attributes, &noneBlocked);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  const int result = ::posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

int waitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

void makeNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Reads what is available on `fd` into `into`; closes `fd` at its end or on an error.
void drain(files::UniqueFd& fd, std::string& into) {
  std::array<char, kChunk> buffer;
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
    if (got > 0) {
      into.append(buffer.data(), static_cast<std::size_t>(got));
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno == EAGAIN) return;
    fd.reset();
    return;
  }
}

// Writes `input` to the program while collecting both of its streams, until all three
// are done. Returns 0, or the errno of a failed write.
int exchange(files::UniqueFd& input, std::string_view pending, files::UniqueFd& output, files::UniqueFd& error, ProcessOutcome& outcome) {
  if (pending.empty()) input.reset();
  while (input.valid() || output.valid() || error.valid()) {
    std::array<pollfd, 3> watched{};
    nfds_t count = 0;
    if (input.valid()) watched[count++] = {input.get(), POLLOUT, 0};
    if (output.valid()) watched[count++] = {output.get(), POLLIN, 0};
    if (error.valid()) watched[count++] = {error.get(), POLLIN, 0};
    if (::poll(watched.data(), count, -1) < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    for (nfds_t i = 0; i < count; ++i) {
      if (watched[i].revents == 0) continue;
      const int fd = watched[i].fd;
      if (fd == input.get()) {
        const ssize_t written = ::write(fd, pending.data(), std::min(pending.size(), kChunk));
        if (written < 0) {
          if (errno == EINTR || errno == EAGAIN) continue;
          return errno;
        }
        pending.remove_prefix(static_cast<std::size_t>(written));
        if (pending.empty()) input.reset();  // the program sees the end of its input
      } else if (fd == output.get()) {
        drain(output, outcome.output);
      } else if (fd == error.get()) {
        drain(error, outcome.errorOutput);
      }
    }
  }
  return 0;
}

}  // namespace

std::string describeWaitStatus(int status) {
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    const char* name = ::sigabbrev_np(signal);
    std::string text = "signal: " + std::to_string(signal);
    if (name != nullptr) text += " (SIG" + std::string(name) + ")";
    return text;
  }
  return "exit code: " + std::to_string(WEXITSTATUS(status));
}

PosixProcessRunner::PosixProcessRunner() {
  // A program that closes its input early must turn the host's next write into EPIPE,
  // not end the host.
  static std::once_flag ignored;
  std::call_once(ignored, [] { std::signal(SIGPIPE, SIG_IGN); });
}

std::string PosixProcessRunner::resolve(std::string_view program) const {
  return resolveProgram(program, systemProgramSearch());
}

bool PosixProcessRunner::answersVersion(const std::string& program) const {
  // A window program's own input is not the user's: the program reads from nothing.
  files::UniqueFd nothing(::open("/dev/null", O_RDWR | O_CLOEXEC));
  if (!nothing.valid()) return false;
  pid_t pid = 0;
  if (spawn(program, {"--version"}, nothing.get(), nothing.get(), nothing.get(), pid) != 0) return false;
  const int status = waitFor(pid);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

ProcessOutcome PosixProcessRunner::run(const std::string& program, const std::vector<std::string>& args,
                                       std::string_view input) const {
  ProcessOutcome outcome;
  Pipe in, out, err;
  for (Pipe* pipe : {&in, &out, &err}) {
    if (const int failure = openPipe(*pipe); failure != 0) {
      outcome.systemError = files::osErrorText(failure);
      return outcome;
    }
  }
  pid_t pid = 0;
  if (const int failure = spawn(program, args, in.readEnd.get(), out.writeEnd.get(), err.writeEnd.get(), pid);
      failure != 0) {
    outcome.systemError = files::osErrorText(failure);
    return outcome;
  }
  // Only the program holds these ends now, so the host sees its streams end with it.
  in.readEnd.reset();
  out.writeEnd.reset();
  err.writeEnd.reset();
  for (const files::UniqueFd* fd : {&in.writeEnd, &out.readEnd, &err.readEnd}) makeNonBlocking(fd->get());

  const int writeFailure = exchange(in.writeEnd, input, out.readEnd, err.readEnd, outcome);
  if (writeFailure != 0) {
    in.writeEnd.reset();
    out.readEnd.reset();
    err.readEnd.reset();
    waitFor(pid);
    ProcessOutcome failed;
    failed.stage = ProcessOutcome::Stage::InputFailed;
    failed.systemError = files::osErrorText(writeFailure);
    return failed;
  }
  const int status = waitFor(pid);
  outcome.stage = ProcessOutcome::Stage::Ended;
  outcome.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  outcome.exitDescription = describeWaitStatus(status);
  return outcome;
}

}  // namespace vellit::host
