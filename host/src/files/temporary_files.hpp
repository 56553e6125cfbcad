// The temporary files a save writes beside its target. Each is locked (flock) for as
// long as its writer holds it open, so a later save can tell the leftovers of a killed
// save from the file of a save still under way.
#pragma once

#include <string>

#include "files/unique_fd.hpp"

namespace vellit::files {

struct Temporary {
  UniqueFd fd;
  std::string path;  // empty while the file has no name
};

// An unnamed, locked temporary file in `folder`, created with mode 0666 less the umask.
// Returns an errno value on failure: EOPNOTSUPP, EISDIR or EINVAL when the file system
// (or a system without /proc) offers no unnamed files.
int createUnnamedTemporary(const std::string& folder, Temporary& out);

// A locked temporary file in `folder` named after `targetName` (".notes.md.vellit-Ab12Cd34"),
// created with mode 0666 less the umask. Returns an errno value on failure.
int createNamedTemporary(const std::string& folder, const std::string& targetName, Temporary& out);

// Gives an unnamed temporary a temporary name beside its target, so it can be renamed
// over the target. Returns an errno value on failure.
int nameTemporary(Temporary& temporary, const std::string& folder, const std::string& targetName);

// Removes the temporary files of saves of `targetName` in `folder` that no longer run
// (their lock is free). Failures are ignored: the save goes on either way.
void removeStaleTemporaries(const std::string& folder, const std::string& targetName);

}  // namespace vellit::files
