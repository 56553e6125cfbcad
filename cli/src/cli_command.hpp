// One subcommand of the vellit tool. Each lives in its own file, which ends with its
// row of the command table (main.cpp): name, usage line, run.
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

namespace vellit::cli {

struct CliCommand {
  std::string_view name;
  // The line shown after "usage: vellit ". Placeholders are upper case (INPUT, OUTPUT),
  // [ ] marks what is optional, ( | ) a choice, and a|b the literal values an option takes.
  std::string_view usage;
  // Runs with the arguments after the subcommand's name; returns the exit status.
  int (*run)(std::span<const std::string_view> args);
};

extern const CliCommand kConvertCommand;    // convert_command.cpp
extern const CliCommand kEquationCommand;   // equation_command.cpp
extern const CliCommand kHighlightCommand;  // highlight_command.cpp
extern const CliCommand kRenderCommand;     // render_command.cpp

// Prints "usage: vellit <usage>" (or `lead` in place of "usage: vellit ") as one line.
void printUsageLine(std::FILE* stream, std::string_view usage, std::string_view lead = "usage: vellit ");

// Prints "vellit: <problem>" and the usage line on standard error; returns exit status 2.
int usageError(std::string_view usage, std::string_view problem);

}  // namespace vellit::cli
