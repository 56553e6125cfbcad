/*
 * Lets an outside writer that only accepts a path produce a new version of a file without harming
 * the old one. begin() picks the path to write, the caller's writer fills it, and then commit() or
 * discard() ends the attempt. When a temporary can be made beside the resolved target, the writer
 * gets its path and commit() renames it over the target. Otherwise the writer gets the target
 * itself and commit() does nothing. An empty temporary path marks both the direct case and a
 * finished attempt, so discard(), the destructor and a moved-from object then leave every file
 * alone.
 */
#include "files/file_replacement.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "files/file_targets.hpp"
#include "files/os_error.hpp"

namespace vellit::files {

namespace {

Result<> systemFailure(int code) { return Result<>::failure(osErrorText(code)); }

}  // namespace

FileReplacement& FileReplacement::operator=(FileReplacement&& other) noexcept {
  if (this == &other) return *this;
  // Any temporary this object still holds is removed before its fields are overwritten.
  discard();
  target_ = std::move(other.target_);
  writePath_ = std::move(other.writePath_);
  temporary_ = std::move(other.temporary_);
  // Clearing the source's path stops its destructor from unlinking the temporary this object now
  // owns.
  other.temporary_.path.clear();
  replacesExisting_ = other.replacesExisting_;
  existing_ = other.existing_;
  return *this;
}

Result<FileReplacement> FileReplacement::begin(const std::string& path) {
  FileReplacement replacement;
  replacement.target_ = path;
  replacement.writePath_ = path;
  const WriteTarget target = writeTargetOf(path);
  if (target.kind != TargetKind::New && target.kind != TargetKind::Replaceable) {
    return Result<FileReplacement>::success(std::move(replacement));
  }

  const std::string folder = folderOf(target.path);
  const std::string name = nameOf(target.path);
  removeStaleTemporaries(folder, name);
  if (const int error = createNamedTemporary(folder, name, replacement.temporary_)) {
    const bool replaces = target.kind == TargetKind::Replaceable;
    // Only a Replaceable target whose temporary fails for some reason other than a refusing folder
    // is an error. A New target in a missing folder falls back to a direct write, so the writer
    // reports the problem itself.
    if (replaces && !refusesNewFiles(error)) return Result<FileReplacement>::failure(osErrorText(error));
    return Result<FileReplacement>::success(std::move(replacement));
  }
  // The resolved path, so the rename replaces the file a symbolic link names rather than the link.
  replacement.target_ = target.path;
  replacement.writePath_ = replacement.temporary_.path;
  replacement.replacesExisting_ = target.kind == TargetKind::Replaceable;
  replacement.existing_ = target.existing;
  return Result<FileReplacement>::success(std::move(replacement));
}

Result<> FileReplacement::commit() {
  if (temporary_.path.empty()) return Result<>::success();
  // The writer may have replaced the temporary it was given with a file of its own, so
  // the one now bearing the name is the one that is finished and moved.
  UniqueFd written(::open(temporary_.path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  Result<> placed = written.valid() ? Result<>::success() : systemFailure(errno);
  if (placed.ok() && replacesExisting_) {
    // The mode comes from the stat taken in begin(), before the writer ran.
    if (const int error = takeOverModeAndOwner(written.get(), existing_)) placed = systemFailure(error);
  }
  if (placed.ok() && ::fsync(written.get()) != 0) placed = systemFailure(errno);
  if (placed.ok() && ::rename(temporary_.path.c_str(), target_.c_str()) != 0) placed = systemFailure(errno);
  if (!placed.ok()) {
    discard();
    return placed;
  }
  temporary_.path.clear();
  temporary_.fd.reset();
  syncFolder(folderOf(target_));
  return placed;
}

void FileReplacement::discard() {
  if (!temporary_.path.empty()) ::unlink(temporary_.path.c_str());
  temporary_.path.clear();
  temporary_.fd.reset();
}

}  // namespace vellit::files
