#include "files/temporary_files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace vellit::files {

namespace {

// Bytes of the target's name kept in a temporary's name (names are at most 255 bytes).
constexpr std::size_t kStemLength = 64;
constexpr std::string_view kMarker = ".vellit-";
constexpr std::size_t kRandomLength = 8;
constexpr std::string_view kNameAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// The folder naming this process's open files, through which an unnamed file is linked.
constexpr const char* kOwnDescriptors = "/proc/self/fd";
// Fresh names tried before giving up on EEXIST.
constexpr int kNameAttempts = 100;

// ".notes.md.vellit-": every temporary of one target starts with it.
std::string namePrefix(const std::string& targetName) {
  return "." + targetName.substr(0, kStemLength) + std::string(kMarker);
}

std::string randomSuffix() {
  unsigned char bytes[kRandomLength];
  std::size_t filled = 0;
  while (filled < sizeof bytes) {
    const ssize_t got = ::getrandom(bytes + filled, sizeof bytes - filled, 0);
    if (got > 0) filled += static_cast<std::size_t>(got);
  }
  std::string suffix;
  for (const unsigned char byte : bytes) suffix += kNameAlphabet[byte % kNameAlphabet.size()];
  return suffix;
}

bool isTemporaryName(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix) || name.size() != prefix.size() + kRandomLength) return false;
  return name.substr(prefix.size()).find_first_not_of(kNameAlphabet) == std::string_view::npos;
}

int lock(const UniqueFd& fd) { return ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 ? 0 : errno; }

}  // namespace

int createUnnamedTemporary(const std::string& folder, Temporary& out) {
  // An unnamed file gets its name through /proc (nameTemporary); without it, none is made.
  if (::access(kOwnDescriptors, X_OK) != 0) return EOPNOTSUPP;
  UniqueFd fd(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  if (!fd.valid()) return errno;
  if (const int error = lock(fd)) return error;
  out = {std::move(fd), {}};
  return 0;
}

int createNamedTemporary(const std::string& folder, const std::string& targetName, Temporary& out) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string path = folder + "/" + namePrefix(targetName) + randomSuffix();
    UniqueFd fd(::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666));
    if (!fd.valid()) {
      if (errno == EEXIST) continue;
      return errno;
    }
    if (const int error = lock(fd)) {
      ::unlink(path.c_str());
      return error;
    }
    out = {std::move(fd), std::move(path)};
    return 0;
  }
  return EEXIST;
}

int nameTemporary(Temporary& temporary, const std::string& folder, const std::string& targetName) {
  const std::string self = std::string(kOwnDescriptors) + "/" + std::to_string(temporary.fd.get());
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string path = folder + "/" + namePrefix(targetName) + randomSuffix();
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      temporary.path = std::move(path);
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

void removeStaleTemporaries(const std::string& folder, const std::string& targetName) {
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  const std::string prefix = namePrefix(targetName);
  while (const dirent* entry = ::readdir(listing)) {
    if (!isTemporaryName(entry->d_name, prefix)) continue;
    UniqueFd candidate(::openat(::dirfd(listing), entry->d_name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (!candidate.valid() || ::fstat(candidate.get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    // A lock still held means a save that is still writing.
    if (lock(candidate) == 0) ::unlinkat(::dirfd(listing), entry->d_name, 0);
  }
  ::closedir(listing);
}

}  // namespace vellit::files
