/*
 * Keeps a reference to the last mouse button press that reached the window, so beginMove can hand
 * that press to the window manager as the start of a move. A release, a newer press, a started
 * move or destruction drops the reference through forget, so at most one event is held at a time.
 */
#include "linux/pointer_press.hpp"

namespace vellit::host {

PointerPress::PointerPress(GtkWindow* window) {
  GtkEventController* controller = gtk_event_controller_legacy_new();
  // The capture phase lets the window record the press before the web view inside it handles the
  // same event.
  gtk_event_controller_set_propagation_phase(controller, GTK_PHASE_CAPTURE);
  g_signal_connect(controller, "event", G_CALLBACK(onEvent), this);
  gtk_widget_add_controller(GTK_WIDGET(window), controller);
}

PointerPress::~PointerPress() { forget(); }

void PointerPress::forget() {
  if (press_ != nullptr) gdk_event_unref(press_);
  press_ = nullptr;
}

gboolean PointerPress::onEvent(GtkEventControllerLegacy*, GdkEvent* event, gpointer data) {
  auto& self = *static_cast<PointerPress*>(data);
  const GdkEventType type = gdk_event_get_event_type(event);
  if (type == GDK_BUTTON_PRESS) {
    // Forget first, so the older press's reference is released before it is replaced.
    self.forget();
    self.press_ = gdk_event_ref(event);
  } else if (type == GDK_BUTTON_RELEASE) {
    self.forget();
  }
  return FALSE;  // the page still receives every event
}

bool PointerPress::beginMove(GtkWindow* window) {
  if (press_ == nullptr) return false;
  GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(window));
  double x = 0;
  double y = 0;
  if (surface == nullptr || !GDK_IS_TOPLEVEL(surface) || !gdk_event_get_position(press_, &x, &y)) return false;
  gdk_toplevel_begin_move(GDK_TOPLEVEL(surface), gdk_event_get_device(press_),
                          static_cast<int>(gdk_button_event_get_button(press_)), x, y, gdk_event_get_time(press_));
  // The window manager holds the pointer now; the release may never reach the window.
  forget();
  return true;
}

}  // namespace vellit::host
