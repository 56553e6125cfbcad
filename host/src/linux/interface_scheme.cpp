/*
 * Serves the interface's custom scheme. serve lets serveDocumentImage claim a request first, then
 * looks the path up among the embedded assets and answers 404 when neither matches.
 * finishSchemeRequest wraps the body in a memory stream and sets the status, the MIME type and the
 * CSP and no-cache headers on the response. The scheme is registered as secure and CORS-enabled.
 */
#include "linux/interface_scheme.hpp"

#include <string>

#include "policy/content_security_policy.hpp"
#include "assets/embedded_assets.hpp"
#include "linux/document_image_scheme.hpp"
#include "policy/host_identity.hpp"

namespace vellit::host {

void finishSchemeRequest(WebKitURISchemeRequest* request, int status, const std::string& mimeType, std::string body,
                         std::string_view contentSecurityPolicy) {
  const gsize size = body.size();
  GBytes* bytes = g_bytes_new(body.data(), size);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  g_bytes_unref(bytes);

  // The stream's length is the body's byte size.
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(size));
  g_object_unref(stream);
  webkit_uri_scheme_response_set_status(response, status, nullptr);
  webkit_uri_scheme_response_set_content_type(response, mimeType.c_str());
  // fetch() reads the type from the headers, not from set_content_type.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Content-Type", mimeType.c_str());
  soup_message_headers_replace(headers, "Content-Security-Policy", std::string(contentSecurityPolicy).c_str());
  // The response is not reused without asking again.
  soup_message_headers_replace(headers, "Cache-Control", "no-cache");
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
}

namespace {

void serve(WebKitURISchemeRequest* request, gpointer) {
  const char* path = webkit_uri_scheme_request_get_path(request);
  // Document pictures are tried first, so their prefix is never looked up among the assets.
  if (serveDocumentImage(request)) return;
  // A request without a path is looked up as "/".
  if (auto asset = findAsset(path != nullptr ? path : "/")) {
    finishSchemeRequest(request, 200, asset->mimeType, std::move(asset->body), kContentSecurityPolicy);
  } else {
    finishSchemeRequest(request, 404, "text/plain; charset=utf-8", "not found", kContentSecurityPolicy);
  }
}

}  // namespace

void registerInterfaceScheme(WebKitWebContext* context) {
  webkit_web_context_register_uri_scheme(context, kInterfaceScheme, serve, nullptr, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  // Marked secure and CORS-enabled for the engine's security checks.
  webkit_security_manager_register_uri_scheme_as_secure(security, kInterfaceScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kInterfaceScheme);
}

}  // namespace vellit::host
