#include "files/text_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "files/file_targets.hpp"
#include "files/os_error.hpp"
#include "files/temporary_files.hpp"
#include "files/unique_fd.hpp"
#include "vellit/text.hpp"

namespace vellit::files {

namespace {

// Bytes handed to one read or write call.
constexpr std::size_t kChunk = std::size_t{1} << 20;

Result<> systemFailure(int code) { return Result<>::failure(osErrorText(code)); }

Result<> writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), std::min(bytes.size(), kChunk));
    if (written < 0) {
      if (errno == EINTR) continue;
      return systemFailure(errno);
    }
    if (written == 0) return Result<>::failure(std::string(kWriteZeroText));
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return Result<>::success();
}

Result<std::string> readAll(int fd, std::size_t expectedSize) {
  std::string bytes;
  bytes.reserve(expectedSize);
  std::string chunk(kChunk, '\0');
  for (;;) {
    const ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      return Result<std::string>::failure(osErrorText(errno));
    }
    if (got == 0) return Result<std::string>::success(std::move(bytes));
    bytes.append(chunk.data(), static_cast<std::size_t>(got));
  }
}

bool noUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// Runs the producer once, its pieces written to `fd`; `size` counts the bytes written.
Result<> writeProduced(int fd, const TextProducer& produce, std::size_t* size = nullptr) {
  return produce([fd, size](std::string_view chunk) {
    if (size != nullptr) *size += chunk.size();
    return writeAll(fd, chunk);
  });
}

// Rewrites the file as a plain write would (truncate, then write).
Result<> writeInPlace(const std::string& path, const TextProducer& produce) {
  UniqueFd file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!file.valid()) return systemFailure(errno);
  if (auto written = writeProduced(file.get(), produce); !written.ok()) return written;
  if (file.close() != 0) return systemFailure(errno);
  return Result<>::success();
}

// A regular file with other hard links: the other names must keep seeing this file, so
// it is rewritten in place, with a copy of its old text on disk beside it until the new
// text is.
Result<> writeHardLinked(const std::string& target, const TextProducer& produce) {
  UniqueFd file(::open(target.c_str(), O_RDWR | O_CLOEXEC));
  // A file the user may write but not read, or a folder that refuses the copy: a plain
  // write is all that is left.
  if (!file.valid() && refusesNewFiles(errno)) return writeInPlace(target, produce);
  if (!file.valid()) return systemFailure(errno);
  auto old = readAll(file.get(), 0);
  if (!old.ok()) return Result<>::failure(old.error);

  Temporary copy;
  const std::string folder = folderOf(target);
  if (const int error = createNamedTemporary(folder, nameOf(target), copy)) {
    if (refusesNewFiles(error)) return writeInPlace(target, produce);
    return systemFailure(error);
  }
  auto saved = writeAll(copy.fd.get(), old.value);
  if (saved.ok() && ::fsync(copy.fd.get()) != 0) saved = systemFailure(errno);
  if (!saved.ok()) {
    ::unlink(copy.path.c_str());
    return saved;
  }

  Result<> written = Result<>::success();
  std::size_t size = 0;
  if (::lseek(file.get(), 0, SEEK_SET) != 0) written = systemFailure(errno);
  if (written.ok()) written = writeProduced(file.get(), produce, &size);
  if (written.ok() && ::ftruncate(file.get(), static_cast<off_t>(size)) != 0) written = systemFailure(errno);
  if (written.ok() && ::fsync(file.get()) != 0) written = systemFailure(errno);
  if (written.ok() && file.close() != 0) written = systemFailure(errno);
  // Kept on failure: it holds the only complete text. The next save removes it.
  if (written.ok()) ::unlink(copy.path.c_str());
  return written;
}

// Fills the temporary, gives it the old file's mode and owner, and renames it over `target`.
Result<> fillAndReplace(Temporary& temporary, const std::string& target, const struct stat* existing,
                        const TextProducer& produce) {
  const std::string folder = folderOf(target);
  if (existing != nullptr) {
    if (const int error = takeOverModeAndOwner(temporary.fd.get(), *existing)) return systemFailure(error);
  }
  if (auto written = writeProduced(temporary.fd.get(), produce); !written.ok()) return written;
  if (::fsync(temporary.fd.get()) != 0) return systemFailure(errno);
  if (temporary.path.empty()) {
    if (const int error = nameTemporary(temporary, folder, nameOf(target))) return systemFailure(error);
  }
  if (::rename(temporary.path.c_str(), target.c_str()) != 0) return systemFailure(errno);
  temporary.path.clear();
  // Closing drops the lock; the file is in place by now.
  if (temporary.fd.close() != 0) return systemFailure(errno);
  syncFolder(folder);
  return Result<>::success();
}

Result<> replaceRegularFile(const std::string& target, const struct stat* existing, const TextProducer& produce) {
  const std::string folder = folderOf(target);
  const std::string name = nameOf(target);
  removeStaleTemporaries(folder, name);

  Temporary temporary;
  int error = createUnnamedTemporary(folder, temporary);
  if (noUnnamedFiles(error)) error = createNamedTemporary(folder, name, temporary);
  if (error != 0) {
    if (refusesNewFiles(error) && existing != nullptr) return writeInPlace(target, produce);
    return systemFailure(error);
  }
  auto replaced = fillAndReplace(temporary, target, existing, produce);
  if (!replaced.ok() && !temporary.path.empty()) ::unlink(temporary.path.c_str());
  return replaced;
}

}  // namespace

Result<std::string> readTextFrom(int fd) {
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  auto read = readAll(fd, regular ? static_cast<std::size_t>(info.st_size) : 0);
  if (read.ok() && !isValidUtf8(read.value)) return Result<std::string>::failure(std::string(kInvalidUtf8Text));
  return read;
}

Result<> writeTextTo(int fd, std::string_view contents) { return writeAll(fd, contents); }

Result<> writeTextTo(int fd, const TextProducer& produce) { return writeProduced(fd, produce); }

Result<std::string> readTextFile(const std::string& path) {
  UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.valid()) return Result<std::string>::failure(osErrorText(errno));
  return readTextFrom(file.get());
}

Result<> writeTextFile(const std::string& path, std::string_view contents) {
  return writeTextFile(path, [contents](const ChunkWriter& write) { return write(contents); });
}

Result<> writeTextFile(const std::string& path, const TextProducer& produce) {
  const WriteTarget target = writeTargetOf(path);
  switch (target.kind) {
    // A missing folder reports itself when the temporary file cannot be made.
    case TargetKind::New: return replaceRegularFile(target.path, nullptr, produce);
    case TargetKind::Replaceable: return replaceRegularFile(target.path, &target.existing, produce);
    case TargetKind::HardLinked: return writeHardLinked(target.path, produce);
    // Writing to them directly gives the system's own answer.
    case TargetKind::NotRegular: return writeInPlace(path, produce);
    case TargetKind::NotWritable:
    case TargetKind::Unreachable: break;
  }
  // A file the user may not change, or a path that cannot be looked at, is refused as a
  // direct write would be.
  return systemFailure(target.error);
}

}  // namespace vellit::files
