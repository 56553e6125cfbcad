// The menu a right click in the window shows: the editing commands, never the view's
// navigation (Back, Forward, Stop, Reload) or link and media items.
#pragma once

#include <webkit/webkit.h>

namespace vellit::host {

// Replaces the view's context menu with Cut, Copy, Paste, Paste as plain text and
// Select all, after the spelling suggestions WebKit offers when spell checking is on.
// WebKitGTK binds no reload keys of its own, so with this menu the user has no way to
// reload the page.
void useEditingContextMenu(WebKitWebView* view);

}  // namespace vellit::host
