// One subcommand of the vellit tool.
#pragma once

#include <span>
#include <string_view>

namespace vellit::cli {

struct CliCommand {
  std::string_view name;
  std::string_view usage;  // the line shown in the help, after "vellit "
  int (*run)(std::span<const std::string_view> args);  // args after the subcommand's name
};

// The subcommands, one file each.
int runRender(std::span<const std::string_view> args);  // render_command.cpp

}  // namespace vellit::cli
