#include "cli_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>

#include "vellit/text.hpp"

namespace vellit::cli {

namespace {

std::string systemError(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

ReadResult readText(const std::string& path) {
  std::string text;
  if (path == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    if (std::cin.bad()) return {std::nullopt, "cannot read standard input"};
  } else {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {std::nullopt, systemError("cannot open", path)};
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
      ::close(fd);
      return {std::nullopt, "cannot read " + path + ": it is a folder"};
    }
    char buffer[1 << 16];
    ssize_t count;
    while ((count = ::read(fd, buffer, sizeof buffer)) != 0) {
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) {
        const std::string error = systemError("cannot read", path);
        ::close(fd);
        return {std::nullopt, error};
      }
      text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
  }
  if (!isValidUtf8(text)) return {std::nullopt, (path == "-" ? "standard input" : path) + " is not UTF-8 text"};
  return {std::move(text), {}};
}

std::string writeText(const std::string& path, std::string_view text) {
  if (path == "-") {
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout.flush();
    return std::cout ? std::string() : "cannot write standard output";
  }
  // Write beside the target (resolving a symbolic link to the file it names), then rename.
  std::error_code ignored;
  const std::filesystem::path target =
      std::filesystem::is_symlink(path, ignored) ? std::filesystem::canonical(path, ignored) : std::filesystem::path(path);
  std::string temporary = target.string() + ".vellit-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return systemError("cannot write", path);
  struct stat existing {};
  ::fchmod(fd, ::stat(target.c_str(), &existing) == 0 ? existing.st_mode & 07777 : 0644);
  const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
  const std::string error = written ? std::string() : systemError("cannot write", path);
  ::close(fd);
  if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
    const std::string reason = written ? systemError("cannot write", path) : error;
    ::unlink(temporary.c_str());
    return reason;
  }
  return {};
}

int fail(std::string_view message) {
  std::cerr << "vellit: " << message << '\n';
  return 1;
}

}  // namespace vellit::cli
