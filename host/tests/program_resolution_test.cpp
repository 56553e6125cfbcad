/*
 * Checks resolveProgram, which turns a typed program name into the path to start, against a fake
 * environment and file system built by searchOver. searchOver fixes a colon-separated PATH without
 * quote handling. It supplies callbacks that look up variables and say whether a path is a file,
 * so each case fully controls what exists. The table test checks which candidate wins and what
 * comes back when nothing matches. The last test records every probed path to pin down the exact
 * search order.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "policy/program_resolution.hpp"

namespace {

using vellit::host::ProgramSearch;
using vellit::host::resolveProgram;

// A search over a made-up environment and file system.
ProgramSearch searchOver(std::map<std::string, std::string> variables, std::set<std::string> files) {
  return ProgramSearch{
      .pathListSeparator = ':',
      .quotedPathEntries = false,
      .variable = [variables](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        // An absent variable yields nullopt, distinct from one set to an empty string.
        if (found == variables.end()) return std::nullopt;
        return found->second;
      },
      .isFile = [files](const std::string& path) { return files.contains(path); },
  };
}

TEST(ProgramResolution, FollowsTheSearchOrder) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> variables;
    std::set<std::string> files;
    const char* program;
    const char* expected;
  };
  // When nothing matches, the trimmed name comes back unchanged. A name containing a slash or
  // backslash is returned trimmed without any search. An empty PATH entry stands for ./, a quoted
  // POSIX entry never matches, and PATHEXT is split on semicolons with each ending trimmed, empty
  // ones skipped and case kept.
  const Case cases[] = {
      {"first PATH folder wins", {{"PATH", "/a:/b"}}, {"/a/claude", "/b/claude"}, "claude", "/a/claude"},
      {"later folder when the first lacks it", {{"PATH", "/a:/b"}}, {"/b/claude"}, "claude", "/b/claude"},
      {"the name as typed before an ending", {{"PATH", "/a"}}, {"/a/claude", "/a/claude.EXE"}, "claude", "/a/claude"},
      {"an earlier folder's ending before a later folder", {{"PATH", "/a:/b"}}, {"/a/claude.CMD", "/b/claude.EXE"},
       "claude", "/a/claude.CMD"},
      {"default endings in order", {{"PATH", "/a"}}, {"/a/claude.BAT", "/a/claude.COM"}, "claude", "/a/claude.BAT"},
      {"PATHEXT replaces the defaults, trimmed, case kept",
       {{"PATH", "/a"}, {"PATHEXT", " .sh ;;.Py"}},
       {"/a/claude.EXE", "/a/claude.Py"},
       "claude",
       "/a/claude.Py"},
      {"an empty PATH entry is the working directory", {{"PATH", ":/a"}}, {"./claude", "/a/claude"}, "claude",
       "./claude"},
      {"quotes are part of a POSIX folder name", {{"PATH", "\"/a\""}}, {"/a/claude"}, "claude", "claude"},
      {"home's .local/bin after PATH", {{"PATH", "/a"}, {"HOME", "/home/ada"}}, {"/home/ada/.local/bin/claude"},
       "claude", "/home/ada/.local/bin/claude"},
      {".local/bin before .bun/bin",
       {{"HOME", "/home/ada"}},
       {"/home/ada/.bun/bin/claude", "/home/ada/.local/bin/claude"},
       "claude",
       "/home/ada/.local/bin/claude"},
      {"USERPROFILE before HOME",
       {{"USERPROFILE", "/profile"}, {"HOME", "/home/ada"}},
       {"/profile/.bun/bin/claude", "/home/ada/.local/bin/claude"},
       "claude",
       "/profile/.bun/bin/claude"},
      {"APPDATA's npm folder last",
       {{"PATH", "/a"}, {"HOME", "/home/ada"}, {"APPDATA", "/appdata"}},
       {"/appdata/npm/claude.CMD"},
       "claude",
       "/appdata/npm/claude.CMD"},
      {"APPDATA's npm folder, PATHEXT as written",
       {{"APPDATA", "/appdata"}, {"PATHEXT", ".cmd"}},
       {"/appdata/npm/claude.cmd"},
       "claude",
       "/appdata/npm/claude.cmd"},
      {"the name is trimmed", {{"PATH", "/a"}}, {"/a/claude"}, "  claude\t", "/a/claude"},
      {"a name with / is a path", {{"PATH", "/a"}}, {"/a/bin/claude"}, " bin/claude ", "bin/claude"},
      {"a name with \\ is a path", {{"PATH", "/a"}}, {}, "tools\\claude", "tools\\claude"},
      {"not found anywhere", {{"PATH", "/a"}, {"HOME", "/home/ada"}}, {}, " claude ", "claude"},
      {"no PATH at all", {}, {}, "claude", "claude"},
  };
  for (const auto& c : cases) {
    // All cases share one loop, so the trace names the failing case.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(resolveProgram(c.program, searchOver(c.variables, c.files)), c.expected);
  }
}

TEST(ProgramResolution, TriesEveryFolderWithEveryEndingInOrder) {
  std::vector<std::string> tried;
  // The trailing slash of /b/ is not doubled in the probed paths, and without PATHEXT the default
  // endings apply.
  ProgramSearch search = searchOver({{"PATH", "/a:/b/"}, {"HOME", "/h"}, {"APPDATA", "/d"}}, {});
  // A recorder that always answers no forces the search to visit every candidate.
  search.isFile = [&tried](const std::string& path) {
    tried.push_back(path);
    return false;
  };
  resolveProgram("tool", search);
  std::vector<std::string> expected;
  // Expected order: each PATH folder, then HOME's two folders, then the folder under APPDATA.
  // Within each folder the bare name comes first, then the four default endings.
  for (const char* folder : {"/a/", "/b/", "/h/.local/bin/", "/h/.bun/bin/", "/d/npm/"})
    for (const char* ending : {"", ".EXE", ".CMD", ".BAT", ".COM"}) expected.push_back(folder + std::string("tool") + ending);
  EXPECT_EQ(tried, expected);
}

}  // namespace
