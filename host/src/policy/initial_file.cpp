/*
 * Chooses the document from the command-line arguments, skipping argument zero and anything that
 * starts with "-". The existence test is passed in as a function: pickForwardedFile accepts every
 * argument, and pathExists checks with stat.
 */
#include "policy/initial_file.hpp"

#include <sys/stat.h>

namespace vellit::host {

std::optional<std::string> pickInitialFile(const std::vector<std::string>& arguments,
                                           const std::function<bool(const std::string&)>& exists) {
  // The loop starts at 1 to skip the program's own path. For {"vellit", "--new", "gone.md",
  // "a.md"}, the option is skipped, "gone.md" is skipped if it fails the test, and "a.md" is
  // returned if it passes.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.starts_with("-")) continue;
    if (exists(argument)) return argument;
  }
  return std::nullopt;
}

std::optional<std::string> pickForwardedFile(const std::vector<std::string>& arguments) {
  return pickInitialFile(arguments, [](const std::string&) { return true; });
}

bool pathExists(const std::string& path) {
  struct stat info {};
  // An empty path is refused before stat is called.
  return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

}  // namespace vellit::host
