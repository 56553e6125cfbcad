// Turning the assistant's program, as the user typed it, into the file to start: the
// command-line programs in question often live in per-user folders that are not on the
// search path.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vellit::host {

// What the search looks at, so it can be run against any environment.
struct ProgramSearch {
  // Separates the entries of PATH: ':' on POSIX systems, ';' on Windows.
  char pathListSeparator = ':';
  // Strips double quotes around PATH entries (a Windows convention; on POSIX a quote
  // is an ordinary character of a folder name).
  bool quotedPathEntries = false;
  // The value of an environment variable, nothing when it is not set.
  std::function<std::optional<std::string>(const char* name)> variable;
  // Whether `path` exists and is a file (not a folder), symbolic links followed.
  std::function<bool(const std::string& path)> isFile;
};

// The program to start for `program`:
//  - trimmed; a text containing "/" or "\" is a path and is returned as it is;
//  - otherwise the first file among: each PATH folder in order (an empty entry meaning
//    the working directory), "<home>/.local/bin" and "<home>/.bun/bin" (home from
//    USERPROFILE, else HOME), "<APPDATA>/npm" — trying in each folder the name as typed
//    and then the name with each PATHEXT ending (".EXE;.CMD;.BAT;.COM" when unset);
//  - otherwise the trimmed name, left to the system's own search.
std::string resolveProgram(std::string_view program, const ProgramSearch& search);

// The search over this process's environment and file system.
ProgramSearch systemProgramSearch();

}  // namespace vellit::host
