#pragma once

#include <webkit/webkit.h>

namespace vellit::host {

// Serves the embedded interface files under the interface scheme, each response
// carrying its MIME type and the content security policy. Call before any view exists.
void registerInterfaceScheme(WebKitWebContext* context);

}  // namespace vellit::host
