// Pictures beside the open document. Markdown files name their images by paths relative
// to their own folder ("img/chart.png"); the interface shows them through the host, which
// hands out image files under that folder and nothing else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellit::host {

// The MIME type of an image file name by its extension (any letter case), or nothing for
// a file that is not one of the picture types the page shows.
std::optional<std::string_view> imageMimeType(std::string_view fileName);

struct DocumentImage {
  std::string mimeType;
  std::string bytes;
};

// The image file at `relativePath` under the absolute folder `folder`, read whole. Nothing
// when the path is empty, absolute or holds a ".." step or a NUL; when the file, once
// every symbolic link is resolved, lies outside the folder, is not a regular file, is not
// an image type by its resolved name, or is larger than 64 MiB; or when it cannot be read.
std::optional<DocumentImage> readDocumentImage(const std::string& folder, const std::string& relativePath);

}  // namespace vellit::host
