/*
 * Serves image files that lie under a document's folder. A request is first refused on its text
 * alone. Then the folder and the target are both resolved with realpath, and the target must lie
 * under the resolved folder. Only after that is the extension matched against a fixed table, and
 * the file opened, checked to be a regular file within the size limit and read whole.
 */
#include "files/document_images.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <utility>

#include "files/unique_fd.hpp"

namespace vellit::host {

namespace {

struct ImageType {
  std::string_view extension;
  std::string_view mimeType;
};

// clang-format off
constexpr std::array<ImageType, 10> kImageTypes = {{
  {"png",  "image/png"},
  {"jpg",  "image/jpeg"},
  {"jpeg", "image/jpeg"},
  {"gif",  "image/gif"},
  {"webp", "image/webp"},
  {"avif", "image/avif"},
  {"svg",  "image/svg+xml"},
  {"bmp",  "image/bmp"},
  {"ico",  "image/x-icon"},
  {"apng", "image/apng"},
}};
// clang-format on

constexpr off_t kMaxImageBytes = off_t{64} * 1024 * 1024;

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// A relative path that stays inside its folder by its own steps: not empty, not absolute,
// without NUL and without a ".." step.
bool isPlainRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  // Splits on every slash, with an empty step after a trailing one: "img/../x.png" yields "img"
  // then "..", so it fails, while "a..b/x.png" passes.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> resolvedPath(const std::string& path) {
  char* resolved = realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return std::nullopt;
  std::string result(resolved);
  std::free(resolved);
  return result;
}

std::optional<std::string> readWhole(int fd, off_t size) {
  std::string bytes(static_cast<std::size_t>(size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    // A zero read before the expected size, as when the file shrank after fstat, gives nothing
    // instead of a short image.
    if (got <= 0) return std::nullopt;
    done += static_cast<std::size_t>(got);
  }
  return bytes;
}

}  // namespace

std::optional<std::string_view> imageMimeType(std::string_view fileName) {
  const std::size_t slash = fileName.rfind('/');
  const std::string_view base = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  // The last dot of the part after the last slash decides, so "chart.final.PNG" gives image/png,
  // while "a.b/chart" has no extension and gives nothing.
  const std::size_t dot = base.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  for (const auto& type : kImageTypes)
    if (equalsIgnoringCase(base.substr(dot + 1), type.extension)) return type.mimeType;
  return std::nullopt;
}

std::optional<DocumentImage> readDocumentImage(const std::string& folder, const std::string& relativePath) {
  if (folder.empty() || folder.front() != '/' || !isPlainRelativePath(relativePath)) return std::nullopt;
  const auto root = resolvedPath(folder);
  // realpath needs the path to exist, so a missing image or folder also gives nothing.
  const auto target = resolvedPath(folder + "/" + relativePath);
  if (!root || !target) return std::nullopt;
  // A symbolic link anywhere on the way may lead out of the folder; the resolved path may not.
  const std::string inside = *root == "/" ? *root : *root + "/";
  // The added slash keeps a sibling such as "/docs2/x.png" from passing for "/docs" and refuses
  // the folder itself; a root of "/" keeps its single slash.
  if (!target->starts_with(inside)) return std::nullopt;
  const auto mimeType = imageMimeType(*target);
  if (!mimeType) return std::nullopt;

  // O_NONBLOCK keeps the open from waiting on a FIFO; fstat then refuses anything that is not a
  // regular file.
  files::UniqueFd fd(::open(target->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  struct stat info {};
  if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxImageBytes) return std::nullopt;
  auto bytes = readWhole(fd.get(), info.st_size);
  if (!bytes) return std::nullopt;
  return DocumentImage{std::string(*mimeType), std::move(*bytes)};
}

}  // namespace vellit::host
