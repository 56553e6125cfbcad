// The file a write to a path lands in, and the steps that put a finished temporary file
// in its place. Shared by the writers that replace a file in one step.
#pragma once

#include <sys/stat.h>

#include <string>

namespace vellit::files {

// The folder holding `path` ("." for a bare name) and the last part of `path`.
std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);

// What a write to a path finds there, which decides how the write is done.
enum class TargetKind {
  New,          // nothing yet: the write creates `path`
  Replaceable,  // a regular file with one name, which a finished temporary may replace
  HardLinked,   // a regular file with other names, which must keep seeing it
  NotRegular,   // a pipe, a device or a folder: only a direct write gives its answer
  NotWritable,  // a file the user may not change (`error` says why)
  Unreachable,  // the path cannot be looked at (`error` says why)
};

struct WriteTarget {
  TargetKind kind;
  // The file the write lands in: symbolic links are followed, a dangling one to the file
  // it names, which the write then creates, as opening the path would.
  std::string path;
  struct stat existing;  // what is there, for Replaceable and HardLinked
  int error;             // an errno value, for NotWritable and Unreachable
};

WriteTarget writeTargetOf(const std::string& path);

// True for the errors of a folder that refuses new files; such a folder may still let an
// existing file be rewritten.
bool refusesNewFiles(int error);

// Gives the replacement open as `fd` the mode of the file it replaces, and its owner and
// group where the system allows it (otherwise the writer owns the file). Returns an errno
// value when the mode cannot be set.
int takeOverModeAndOwner(int fd, const struct stat& replaced);

// Makes a rename in `folder` durable; a failure changes nothing and is ignored.
void syncFolder(const std::string& folder);

}  // namespace vellit::files
