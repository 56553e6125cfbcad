// vellit: the engines of Tamsel Vellit Lite on the command line.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli_command.hpp"

namespace vellit::cli {

// Each subcommand lives in its own file (declared in cli_command.hpp); this table lists
// them for dispatch and help.
const std::vector<CliCommand> kCommands = {
    {"render", "render [--edge-style curve|ortho] [-o FILE] FILE|-", runRender},
};

namespace {

void printUsage(std::FILE* stream) {
  std::string text = "usage: vellit --version\n";
  for (const auto& command : kCommands) text += "       vellit " + std::string(command.usage) + "\n";
  std::fputs(text.c_str(), stream);
}

}  // namespace

}  // namespace vellit::cli

int main(int argc, char** argv) {
  using namespace vellit::cli;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] == "--version") {
    std::printf("vellit %s\n", VELLIT_VERSION);
    return 0;
  }
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    printUsage(stdout);
    return 0;
  }
  for (const auto& command : kCommands)
    if (!args.empty() && args[0] == command.name) return command.run(std::span(args).subspan(1));
  printUsage(stderr);
  return 2;
}
