/*
 * Usage output for subcommands: usageError reports through fail, then prints the usage line.
 */
#include "cli_command.hpp"

#include "cli_io.hpp"

namespace vellit::cli {

void printUsageLine(std::FILE* stream, std::string_view usage, std::string_view lead) {
  // %.*s prints each view by its length, so neither view needs a terminating null.
  std::fprintf(stream, "%.*s%.*s\n", static_cast<int>(lead.size()), lead.data(), static_cast<int>(usage.size()),
               usage.data());
}

int usageError(std::string_view usage, std::string_view problem) {
  fail(problem);
  printUsageLine(stderr, usage);
  return 2;
}

}  // namespace vellit::cli
