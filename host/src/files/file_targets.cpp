/*
 * Decides how a path should be written. writeTargetOf classifies what sits at the path and
 * resolves the file a write would land in. The remaining helpers split paths, recognise folders
 * that refuse new files, give a finished replacement the old file's mode and owner, and flush a
 * folder after a rename.
 */
#include "files/file_targets.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "files/unique_fd.hpp"

namespace vellit::files {

namespace {

// The most symbolic links followed before giving up, as the kernel does.
constexpr int kMaxLinkHops = 40;

// The file a write to a path that does not exist lands in.
std::string followDanglingLinks(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    char target[PATH_MAX];
    const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
    // A failed readlink (not a link, or nothing there) ends the walk at the current path. A result
    // that fills the whole buffer may be truncated, so it is not followed.
    if (length < 0 || static_cast<std::size_t>(length) == sizeof target) return current;
    const std::string link(target, static_cast<std::size_t>(length));
    // A relative link counts from the link's own folder: "/a/b" holding "c/d" continues at
    // "/a/c/d".
    current = link.starts_with('/') ? link : folderOf(current) + "/" + link;
  }
  return current;  // a loop: opening it reports the system's error
}

// The real path of an existing file, links (including /proc's) resolved.
std::string realPathOf(const std::string& path) {
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return path;
  std::string copy = resolved;
  std::free(resolved);
  return copy;
}

}  // namespace

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  // "notes.md" gives ".", "/notes.md" gives "/", and "/a/b.md" gives "/a".
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

WriteTarget writeTargetOf(const std::string& path) {
  WriteTarget target{TargetKind::New, path, {}, 0};
  if (::stat(path.c_str(), &target.existing) != 0) {
    // stat follows links, so ENOENT also covers a dangling link, whose end is then traced. Any
    // other error is kept for the caller.
    if (errno != ENOENT) return {TargetKind::Unreachable, path, {}, errno};
    target.path = followDanglingLinks(path);
    return target;
  }
  if (!S_ISREG(target.existing.st_mode)) {
    target.kind = TargetKind::NotRegular;
    return target;
  }
  // AT_EACCESS checks with the effective IDs, as the later open would.
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return {TargetKind::NotWritable, path, {}, errno};
  target.kind = target.existing.st_nlink > 1 ? TargetKind::HardLinked : TargetKind::Replaceable;
  target.path = realPathOf(path);
  return target;
}

bool refusesNewFiles(int error) { return error == EACCES || error == EPERM || error == EROFS; }

int takeOverModeAndOwner(int fd, const struct stat& replaced) {
  // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
  if (::fchmod(fd, replaced.st_mode & 07777) != 0) return errno;
  if (replaced.st_uid != ::geteuid() || replaced.st_gid != ::getegid()) {
    // A refused chown is ignored; the writer then keeps owning the file.
    [[maybe_unused]] const int ignored = ::fchown(fd, replaced.st_uid, replaced.st_gid);
  }
  return 0;
}

void syncFolder(const std::string& folder) {
  UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) ::fsync(fd.get());
}

}  // namespace vellit::files
