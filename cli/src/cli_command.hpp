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
extern const CliCommand kEquationCommand;   // equation_command.cpp
extern const CliCommand kHighlightCommand;  // highlight_command.cpp

// convert_command.cpp: a document file from one kind (native or Markdown) to the other.
inline constexpr std::string_view kConvertUsage = "convert <input> <output> [--to md|native]";
int runConvert(std::span<const std::string_view> args);
int runRender(std::span<const std::string_view> args);  // render_command.cpp

}  // namespace vellit::cli
