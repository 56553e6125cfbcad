#pragma once

#include <webkit/webkit.h>

namespace vellit::host {

// The web context every view of the interface lives in: it serves the embedded files
// under the interface scheme.
WebKitWebContext* createInterfaceContext();

// Checks the spelling of text areas against the system's dictionaries in the user's
// languages, from a moment after `view` has finished loading its first page.
void enableSpellCheckingAfterFirstLoad(WebKitWebContext* context, WebKitWebView* view);

// A network session that keeps the page's data (local storage, the working copy among
// it) in the user's data folder and its cache in the cache folder (XDG), so both outlive
// the program.
WebKitNetworkSession* createPersistentSession();

}  // namespace vellit::host
