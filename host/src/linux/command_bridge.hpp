#pragma once

#include <webkit/webkit.h>

#include "commands/commands.hpp"

namespace vellit::host {

// Receives the page's command calls ({command, args} as JSON text) and answers each
// with the command's JSON result or its error text, when the command is done. Calls
// from any page but the interface are refused. `context` must outlive every call in
// flight.
void connectCommandBridge(WebKitWebView* view, CommandContext& context);

}  // namespace vellit::host
