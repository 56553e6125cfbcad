/*
 * Serves the interface files built into the program. The query and fragment are cut from a request
 * path, and an empty path or the root becomes /index.html. The result is matched exactly against
 * the embedded file list. The matching file is Brotli-decompressed into a buffer of its recorded
 * original size, and its MIME type is chosen by extension.
 */
#include "assets/embedded_assets.hpp"

#include <brotli/decode.h>

#include <array>

namespace vellit::host {

namespace {

struct MimeType {
  std::string_view extension;
  std::string_view type;
};

constexpr std::array<MimeType, 14> kMimeTypes = {{
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".json", "application/json"},
    {".wasm", "application/wasm"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".ico", "image/x-icon"},
    {".woff2", "font/woff2"},
    {".woff", "font/woff"},
    {".ttf", "font/ttf"},
    {".txt", "text/plain; charset=utf-8"},
    {".map", "application/json"},
}};

std::string_view withoutQuery(std::string_view path) {
  const auto cut = path.find_first_of("?#");
  return cut == std::string_view::npos ? path : path.substr(0, cut);
}

}  // namespace

// The type is chosen from the path's ending alone. Any extension not in the table falls back to a
// generic binary type.
std::string_view mimeTypeFor(std::string_view path) {
  for (const auto& mime : kMimeTypes)
    if (path.ends_with(mime.extension)) return mime.type;
  return "application/octet-stream";
}

std::optional<Asset> findAsset(std::string_view requestPath) {
  std::string_view path = withoutQuery(requestPath);
  if (path.empty() || path == "/") path = "/index.html";
  for (const auto& file : embeddedFiles()) {
    if (file.path != path) continue;
    Asset asset{std::string(mimeTypeFor(path)), std::string(file.originalSize, '\0')};
    std::size_t size = asset.body.size();
    const auto status = BrotliDecoderDecompress(file.compressedSize, file.compressed, &size,
                                                reinterpret_cast<uint8_t*>(asset.body.data()));
    // A decode failure, or a decoded size other than the recorded one, makes the asset count as
    // missing rather than serving a partial body.
    if (status != BROTLI_DECODER_RESULT_SUCCESS || size != file.originalSize) return std::nullopt;
    return asset;
  }
  return std::nullopt;
}

}  // namespace vellit::host
