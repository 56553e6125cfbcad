#pragma once

#include <webkit/webkit.h>

#include <string>
#include <string_view>

namespace vellit::host {

// Serves the embedded interface files under the interface scheme, each response
// carrying its MIME type and the content security policy. Call before any view exists.
void registerInterfaceScheme(WebKitWebContext* context);

// Answers a request of the interface scheme with `body`, its MIME type and the given
// content security policy.
void finishSchemeRequest(WebKitURISchemeRequest* request, int status, const std::string& mimeType, std::string body,
                         std::string_view contentSecurityPolicy);

}  // namespace vellit::host
