/*
 * Serves pictures beside the open document. serveDocumentImage checks the path prefix on the
 * still-encoded address, percent-decodes the rest as the relative path and takes the folder from
 * the decoded query. It then leaves the reading to readDocumentImage. For
 * "/document-image/a%20b.png?folder=%2Fdocs" it asks for "a b.png" in "/docs". Both 200 and 404
 * answers carry the image policy.
 */
#include "linux/document_image_scheme.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "files/document_images.hpp"
#include "linux/interface_scheme.hpp"

namespace vellit::host {

namespace {

constexpr std::string_view kDocumentImagePrefix = "/document-image/";
// A picture is shown, never run: an SVG opened on its own gets no scripts and no origin.
constexpr std::string_view kImagePolicy = "default-src 'none'; img-src data:; style-src 'unsafe-inline'; sandbox";

struct GFreeDeleter {
  void operator()(char* text) const { g_free(text); }
};
using GText = std::unique_ptr<char, GFreeDeleter>;

// The decoded value of `name` in a query, or nothing.
std::optional<std::string> queryValue(const char* query, const char* name) {
  if (query == nullptr) return std::nullopt;
  // g_uri_parse_params decodes each value; an unparseable query gives nothing.
  GHashTable* params = g_uri_parse_params(query, -1, "&", G_URI_PARAMS_NONE, nullptr);
  if (params == nullptr) return std::nullopt;
  const auto* value = static_cast<const char*>(g_hash_table_lookup(params, name));
  std::optional<std::string> result = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
  g_hash_table_unref(params);
  return result;
}

}  // namespace

bool serveDocumentImage(WebKitURISchemeRequest* request) {
  // Parsed with G_URI_FLAGS_ENCODED so the path is still percent-encoded when the prefix is
  // checked.
  GUri* uri = g_uri_parse(webkit_uri_scheme_request_get_uri(request), G_URI_FLAGS_ENCODED, nullptr);
  if (uri == nullptr) return false;
  const std::string_view encodedPath = g_uri_get_path(uri);
  if (!encodedPath.starts_with(kDocumentImagePrefix)) {
    g_uri_unref(uri);
    return false;
  }
  const std::string relative(encodedPath.substr(kDocumentImagePrefix.size()));
  GText decoded(g_uri_unescape_string(relative.c_str(), nullptr));
  const auto folder = queryValue(g_uri_get_query(uri), "folder");
  g_uri_unref(uri);

  // A relative path that does not decode, or a missing folder, ends in 404; true is returned
  // because the request has been answered.
  auto image = decoded && folder ? readDocumentImage(*folder, decoded.get()) : std::nullopt;
  if (image) {
    finishSchemeRequest(request, 200, image->mimeType, std::move(image->bytes), kImagePolicy);
  } else {
    finishSchemeRequest(request, 404, "text/plain; charset=utf-8", "not found", kImagePolicy);
  }
  return true;
}

}  // namespace vellit::host
