// Serving the pictures beside the open document under the interface scheme:
// "tamsel://app/document-image/<relative path>?folder=<the document's folder>".
#pragma once

#include <webkit/webkit.h>

namespace vellit::host {

// Answers the request when it asks for a document picture (an image file under the
// folder, or 404); false for every other address, which the caller serves.
bool serveDocumentImage(WebKitURISchemeRequest* request);

}  // namespace vellit::host
