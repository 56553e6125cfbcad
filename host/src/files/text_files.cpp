#include "files/text_files.hpp"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "files/os_error.hpp"
#include "files/unique_fd.hpp"
#include "files/utf8_text.hpp"

namespace vellit::host {

namespace {

// The most symbolic links followed before giving up, as the kernel does.
constexpr int kMaxLinkHops = 40;
// Bytes of the target's name kept in the temporary file's name.
constexpr std::size_t kTempNameStemLength = 64;
// Bytes handed to one read or write call.
constexpr std::size_t kChunk = std::size_t{1} << 20;


std::string takeString(gchar* text) {
  std::string copy = text != nullptr ? text : "";
  g_free(text);
  return copy;
}

std::optional<std::string> writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), std::min(bytes.size(), kChunk));
    if (written < 0) {
      if (errno == EINTR) continue;
      return osErrorText(errno);
    }
    if (written == 0) return std::string(kWriteZeroText);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return std::nullopt;
}

// The file a write to `path` lands in: symbolic links are followed to their last target,
// which need not exist yet (the write then creates it, as opening it would).
std::string followLinks(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    gchar* target = g_file_read_link(current.c_str(), nullptr);
    if (target == nullptr) return current;
    const std::string link = takeString(target);
    current = g_path_is_absolute(link.c_str())
                  ? link
                  : takeString(g_build_filename(takeString(g_path_get_dirname(current.c_str())).c_str(),
                                                link.c_str(), nullptr));
  }
  return current;  // a loop: opening it reports the system's error
}

std::optional<std::string> writeInPlace(const std::string& path, std::string_view contents) {
  UniqueFd file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!file.valid()) return osErrorText(errno);
  if (auto failure = writeAll(file.get(), contents)) return failure;
  if (file.close() != 0) return osErrorText(errno);
  return std::nullopt;
}

// A folder that refuses new files may still let an existing file be rewritten.
bool folderRefusesNewFiles(int error) { return error == EACCES || error == EPERM || error == EROFS; }

void syncFolderOf(const std::string& path) {
  UniqueFd folder(::open(takeString(g_path_get_dirname(path.c_str())).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.valid()) ::fsync(folder.get());  // the rename is durable once the folder is; failure changes nothing
}

// Writes the temporary file `temp` completely and puts it in place of `target`.
std::optional<std::string> fillAndReplace(UniqueFd& temp, const std::string& tempPath,
                                          const std::string& target, const struct stat* existing,
                                          std::string_view contents) {
  if (existing != nullptr) {
    if (::fchmod(temp.get(), existing->st_mode & 07777) != 0) return osErrorText(errno);
    if (existing->st_uid != ::geteuid() || existing->st_gid != ::getegid()) {
      // Keeps the owner and group where the system allows it; otherwise the writer owns the file.
      [[maybe_unused]] const int ignored = ::fchown(temp.get(), existing->st_uid, existing->st_gid);
    }
  }
  if (auto failure = writeAll(temp.get(), contents)) return failure;
  if (::fsync(temp.get()) != 0) return osErrorText(errno);
  if (temp.close() != 0) return osErrorText(errno);
  if (::rename(tempPath.c_str(), target.c_str()) != 0) return osErrorText(errno);
  syncFolderOf(target);
  return std::nullopt;
}

}  // namespace

TextFileRead readTextFile(const std::string& path) {
  UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.valid()) return {false, {}, osErrorText(errno)};
  std::string bytes;
  struct stat info {};
  if (::fstat(file.get(), &info) == 0 && S_ISREG(info.st_mode)) bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::string chunk(kChunk, '\0');
  for (;;) {
    const ssize_t got = ::read(file.get(), chunk.data(), chunk.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      return {false, {}, osErrorText(errno)};
    }
    if (got == 0) break;
    bytes.append(chunk.data(), static_cast<std::size_t>(got));
  }
  if (!isValidUtf8(bytes)) return {false, {}, std::string(kInvalidUtf8Text)};
  return {true, std::move(bytes), {}};
}

std::optional<std::string> writeTextFile(const std::string& path, std::string_view contents) {
  const std::string target = followLinks(path);
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  // Folders, devices and pipes are not replaced: writing to them directly gives the
  // system's own answer.
  if (exists && !S_ISREG(existing.st_mode)) return writeInPlace(target, contents);
  // A file the user may not change is not replaced either.
  if (exists && ::access(target.c_str(), W_OK) != 0) return osErrorText(errno);

  // A hidden name beside the target, such as ".notes.md.Ab12Cd".
  std::string tempName = ".";
  tempName.append(takeString(g_path_get_basename(target.c_str())), 0, kTempNameStemLength);
  tempName.append(".XXXXXX");
  const std::string folder = takeString(g_path_get_dirname(target.c_str()));
  std::string tempPath = takeString(g_build_filename(folder.c_str(), tempName.c_str(), nullptr));
  // Created with the mode a new file gets (0666 less the umask) and replaced by the
  // existing file's mode below.
  UniqueFd temp(g_mkstemp_full(tempPath.data(), O_WRONLY | O_CLOEXEC, 0666));
  if (!temp.valid()) {
    const int error = errno;
    if (folderRefusesNewFiles(error)) return writeInPlace(target, contents);
    return osErrorText(error);
  }
  auto failure = fillAndReplace(temp, tempPath, target, exists ? &existing : nullptr, contents);
  if (failure) ::unlink(tempPath.c_str());
  return failure;
}

}  // namespace vellit::host
