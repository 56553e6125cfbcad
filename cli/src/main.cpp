// vellit: the engines of Tamsel Vellit Lite on the command line.
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli_command.hpp"
#include "cli_io.hpp"

namespace vellit::cli {

namespace {

// Every subcommand, in the order the help lists them.
constexpr std::array<const CliCommand*, 4> kCommands = {
    &kConvertCommand,
    &kEquationCommand,
    &kHighlightCommand,
    &kRenderCommand,
};

bool asksForHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

void printUsage(std::FILE* stream) {
  printUsageLine(stream, "--version");
  for (const CliCommand* command : kCommands) printUsageLine(stream, command->usage, "       vellit ");
}

const CliCommand* findCommand(std::string_view name) {
  for (const CliCommand* command : kCommands)
    if (command->name == name) return command;
  return nullptr;
}

int run(std::span<const std::string_view> args) {
  if (args.size() == 1 && args[0] == "--version") {
    std::printf("vellit %s\n", VELLIT_VERSION);
    return 0;
  }
  if (args.size() == 1 && asksForHelp(args[0])) {
    printUsage(stdout);
    return 0;
  }
  const CliCommand* command = args.empty() ? nullptr : findCommand(args[0]);
  if (command == nullptr) {
    fail(args.empty() ? "no command given" : "unknown command " + std::string(args[0]));
    printUsage(stderr);
    return 2;
  }
  // "vellit COMMAND --help" for every command, whatever its own arguments are.
  if (args.size() == 2 && args[1] == "--help") {
    printUsageLine(stdout, command->usage);
    return 0;
  }
  return command->run(args.subspan(1));
}

}  // namespace

}  // namespace vellit::cli

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return vellit::cli::run(args);
}
