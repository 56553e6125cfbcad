#pragma once

#include <webkit/webkit.h>

#include "commands.hpp"

namespace vellit::host {

// Receives the page's command calls ({command, args} as JSON text) and answers each
// with the command's JSON result or its error text. `context` must outlive the view.
void connectCommandBridge(WebKitWebView* view, CommandContext& context);

}  // namespace vellit::host
