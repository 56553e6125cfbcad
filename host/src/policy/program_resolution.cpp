/*
 * Turns a typed program name into a file path by trying each folder against each name ending,
 * folders in the outer loop, so the first folder that holds any ending wins. Environment lookups
 * and file tests go through ProgramSearch, so the same search can run against an environment built
 * by hand; systemProgramSearch supplies getenv and stat.
 */
#include "policy/program_resolution.hpp"

#include <sys/stat.h>

#include <cstdlib>
#include <vector>

#include "vellit/text.hpp"

namespace vellit::host {

namespace {

constexpr std::string_view kDefaultPathExt = ".EXE;.CMD;.BAT;.COM";

// Empty pieces are kept: "a::b" gives {"a", "", "b"}, and an empty list gives one empty entry.
std::vector<std::string> split(std::string_view list, char separator) {
  std::vector<std::string> parts;
  for (;;) {
    const auto cut = list.find(separator);
    parts.emplace_back(list.substr(0, cut));
    if (cut == std::string_view::npos) return parts;
    list.remove_prefix(cut + 1);
  }
}

// Quotes are removed only when a pair wraps the whole entry; a lone '"' stays as it is.
std::string unquoted(const std::string& entry) {
  if (entry.size() >= 2 && entry.front() == '"' && entry.back() == '"') return entry.substr(1, entry.size() - 2);
  return entry;
}

// A variable that is set but empty counts as unset, so an empty USERPROFILE still falls back to
// HOME.
std::optional<std::string> nonEmptyVariable(const ProgramSearch& search, const char* name) {
  auto value = search.variable(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

std::vector<std::string> foldersToSearch(const ProgramSearch& search) {
  std::vector<std::string> folders;
  // An unset PATH adds no folders. A PATH that is set but empty adds one empty entry, which
  // joinPath treats as the working directory.
  if (const auto path = search.variable("PATH")) {
    for (const auto& entry : split(*path, search.pathListSeparator))
      folders.push_back(search.quotedPathEntries ? unquoted(entry) : entry);
  }
  auto home = nonEmptyVariable(search, "USERPROFILE");
  if (!home) home = nonEmptyVariable(search, "HOME");
  if (home) {
    folders.push_back(*home + "/.local/bin");
    folders.push_back(*home + "/.bun/bin");
  }
  if (const auto appData = nonEmptyVariable(search, "APPDATA")) folders.push_back(*appData + "/npm");
  return folders;
}

std::vector<std::string> nameEndings(const ProgramSearch& search) {
  // The empty ending comes first, so the name as typed is tried before the endings. With PATHEXT
  // unset, the endings are {"", ".EXE", ".CMD", ".BAT", ".COM"}.
  std::vector<std::string> endings{""};
  const auto pathExt = search.variable("PATHEXT");
  for (const auto& entry : split(pathExt ? *pathExt : kDefaultPathExt, ';')) {
    // Each entry is trimmed and blank entries are dropped, so ".EXE;;" adds only ".EXE".
    const auto trimmed = jsTrim(entry);
    if (!trimmed.empty()) endings.emplace_back(trimmed);
  }
  return endings;
}

std::string joinPath(const std::string& folder, std::string_view name) {
  // An empty folder is the working directory; "./" keeps the system from searching PATH.
  if (folder.empty()) return "./" + std::string(name);
  // A folder that already ends in '/' is not given a second slash.
  if (folder.back() == '/') return folder + std::string(name);
  return folder + "/" + std::string(name);
}

}  // namespace

std::string resolveProgram(std::string_view program, const ProgramSearch& search) {
  const std::string name(jsTrim(program));
  // A blank name is returned empty, and any name containing a slash or backslash is returned
  // trimmed without searching.
  if (name.empty() || name.find_first_of("/\\") != std::string::npos) return name;
  const auto endings = nameEndings(search);
  // Example: with PATH="/usr/bin:" and the name "claude", the search tries /usr/bin/claude, then
  // /usr/bin/claude.EXE and the other endings, then ./claude and its endings, and then the home
  // folders.
  for (const auto& folder : foldersToSearch(search)) {
    for (const auto& ending : endings) {
      std::string candidate = joinPath(folder, name + ending);
      if (search.isFile(candidate)) return candidate;
    }
  }
  return name;
}

ProgramSearch systemProgramSearch() {
  return ProgramSearch{
      .pathListSeparator = ':',
      .quotedPathEntries = false,
      .variable = [](const char* name) -> std::optional<std::string> {
        // An unset variable gives nothing, while a set but empty one gives an empty string;
        // nonEmptyVariable then tells these two cases apart.
        const char* value = std::getenv(name);
        if (value == nullptr) return std::nullopt;
        return std::string(value);
      },
      .isFile =
          [](const std::string& path) {
            struct stat info {};
            // stat follows symbolic links, and S_ISREG rejects folders and other non-regular
            // files.
            return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
          },
  };
}

}  // namespace vellit::host
