#pragma once

#include <gtk/gtk.h>

namespace vellit::host {

// Remembers the mouse button press under way on a window, so the page can turn it into
// a window move ("start dragging") after the press has reached it.
class PointerPress {
 public:
  // Watches `window`'s presses before any of its children sees them.
  explicit PointerPress(GtkWindow* window);
  PointerPress(const PointerPress&) = delete;
  PointerPress& operator=(const PointerPress&) = delete;
  ~PointerPress();

  // Hands the press under way to the window manager as the start of a move; false
  // when no button is held down on the window.
  bool beginMove(GtkWindow* window);

 private:
  static gboolean onEvent(GtkEventControllerLegacy* controller, GdkEvent* event, gpointer self);
  void forget();

  GdkEvent* press_ = nullptr;
};

}  // namespace vellit::host
