// Reading and writing whole UTF-8 text files, shared by the desktop host and the vellit
// tool. Failures are the system's texts ("No such file or directory (os error 2)").
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "vellit/result.hpp"

namespace vellit::files {

inline constexpr std::string_view kInvalidUtf8Text = "stream did not contain valid UTF-8";
inline constexpr std::string_view kWriteZeroText = "failed to write whole buffer";

// The whole file at `path`, unchanged: a byte-order mark and line endings are kept, no
// size limit applies. Fails with the system's error text, or with kInvalidUtf8Text when
// the bytes are not UTF-8. Pipes and devices are read to their end.
Result<std::string> readTextFile(const std::string& path);

// Stores `contents` as the whole file at `path`.
//
// A regular file is replaced in one step, so a save killed at any moment leaves either
// the old file or the new one: the bytes go to a temporary file in the same folder (an
// unnamed one where the file system offers it), reach the disk, and are renamed over the
// target. The target keeps its mode (and owner where allowed); a new file gets 0666 less
// the umask. Symbolic links are followed, so the link stays and the file it names changes,
// and a dangling link creates that file. Temporary files that an earlier, killed save
// left beside the target are removed.
//
// Written in place instead, the way a plain write would: anything that is not a regular
// file (a pipe, a device, "/dev/stdout"), a file with other hard links (which keep
// seeing the new text; a copy of the old text sits beside it until the write is on
// disk), and a file in a folder that refuses new files. A file the user may not write
// is refused with "Permission denied (os error 13)" rather than replaced. A missing
// folder is not created.
Result<> writeTextFile(const std::string& path, std::string_view contents);

// Stores one piece of a text being written, or says why it could not.
using ChunkWriter = std::function<Result<>(std::string_view chunk)>;
// Makes a text while it is written: hands its pieces, in order, to the writer it is given
// and stops at the writer's first failure, returning it (or a failure of its own).
using TextProducer = std::function<Result<>(const ChunkWriter& write)>;

// writeTextFile for a text made while it is stored, so that it is never held whole: the
// producer runs once, and its pieces go where the whole text would have gone. When the
// producer or a write fails, a replaced file stays as it was and the temporary file is
// removed.
Result<> writeTextFile(const std::string& path, const TextProducer& produce);

// The streams of a command-line tool (standard input and output, by descriptor): read to
// their end and checked as readTextFile does, or written whole.
Result<std::string> readTextFrom(int fd);
Result<> writeTextTo(int fd, std::string_view contents);
Result<> writeTextTo(int fd, const TextProducer& produce);

}  // namespace vellit::files
