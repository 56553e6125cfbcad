// The interface's files, packed into the executable at build time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellit::host {

struct EmbeddedFile {
  std::string_view path;  // "/index.html"
  const unsigned char* compressed;
  std::size_t compressedSize;
  std::size_t originalSize;
};

// Every packed file (generated from the interface build).
const std::vector<EmbeddedFile>& embeddedFiles();

struct Asset {
  std::string mimeType;
  std::string body;
};

// The file a request path names, decompressed: "/" means "/index.html"; a query or
// fragment is ignored. Nothing for unknown paths.
std::optional<Asset> findAsset(std::string_view requestPath);

// The MIME type served for a file name, by its extension.
std::string_view mimeTypeFor(std::string_view path);

}  // namespace vellit::host
