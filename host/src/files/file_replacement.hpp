// Replacing a file with one that another writer makes from a path alone (GTK's printer
// writes only to a file it opens itself), so that a failed or killed write leaves the old
// file as it was.
#pragma once

#include <sys/stat.h>

#include <string>
#include <utility>

#include "files/temporary_files.hpp"
#include "vellit/result.hpp"

namespace vellit::files {

class FileReplacement {
 public:
  // Nothing to write to; begin() makes a usable one.
  FileReplacement() = default;
  FileReplacement(FileReplacement&& other) noexcept { *this = std::move(other); }
  FileReplacement& operator=(FileReplacement&& other) noexcept;
  ~FileReplacement() { discard(); }

  // Prepares the writing of a new version of the file at `path`.
  //
  // A regular file with one name, or a new one, is written as a locked temporary file
  // beside it (named as the text writer names its own, mode 0666 less the umask), which
  // commit() renames over it. Symbolic links are followed, so the link stays and the file
  // it names changes.
  //
  // Written directly instead, as a plain write would be, so that the writer gives its own
  // answer where there is nothing to keep or no way to keep it: a path that cannot be
  // looked at, anything that is not a regular file, a file the user may not change, a
  // file with other hard links (which keep seeing the new file), a new file whose folder
  // cannot take the temporary (a missing folder), and a file in a folder that refuses new
  // files. Any other failure to make the temporary fails with the system's error text.
  static Result<FileReplacement> begin(const std::string& path);

  // Where the writer puts the new version: the temporary file, or the target itself.
  const std::string& writePath() const { return writePath_; }

  // Once the writer has finished: the written temporary gets the old file's mode (and
  // owner where allowed), reaches the disk, and is renamed over the target. Nothing to do
  // when the target was written directly. On failure the temporary is removed and the
  // old file stays.
  Result<> commit();

  // The writer failed: the temporary is removed, the old file stays. Also on destruction.
  void discard();

 private:
  std::string target_;
  std::string writePath_;
  Temporary temporary_;  // no path when the target is written directly
  bool replacesExisting_ = false;
  struct stat existing_ {};
};

}  // namespace vellit::files
