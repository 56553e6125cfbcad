/*
 * Builds the single application window: a frameless GTK window whose only child is a web view that
 * uses the given web context and network session. The marker script is injected and the command
 * bridge is connected before the interface is loaded. The command context is built in the
 * initializer list with a reference to this window, so the commands it serves can act on the
 * window. Under automation, the view also writes console messages to stdout, and closing the view
 * destroys the window.
 */
#include "main_window.hpp"

#include <string>

#include "command_bridge.hpp"
#include "host_identity.hpp"
#include "marker_script.hpp"

namespace vellit::host {

namespace {

constexpr int kRestoredWidth = 1100;
constexpr int kRestoredHeight = 800;
constexpr int kMinimumWidth = 800;
constexpr int kMinimumHeight = 600;

// The marker is injected into the top frame at document start with no allow or block lists, so
// every top-level page has the host object before its own scripts run. The local reference to the
// script is dropped once it has been added.
WebKitWebView* createView(WebKitWebContext* context, WebKitNetworkSession* session, bool automation) {
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "network-session", session,
                                            "is-controlled-by-automation", automation, nullptr));
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  webkit_settings_set_enable_write_console_messages_to_stdout(settings, automation);
  webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);

  WebKitUserContentManager* contents = webkit_web_view_get_user_content_manager(view);
  WebKitUserScript* marker = webkit_user_script_new(kMarkerScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(contents, marker);
  webkit_user_script_unref(marker);
  return view;
}

}  // namespace

MainWindow::MainWindow(GtkApplication* application, WebKitWebContext* context, WebKitNetworkSession* session,
                       AppState& state, WindowOptions options)
    : commands_{state, *this} {
  // kProductName is a string_view, so it is copied into a std::string to get the terminated C
  // string GTK needs.
  window_ = GTK_WINDOW(gtk_application_window_new(application));
  gtk_window_set_title(window_, std::string(kProductName).c_str());
  gtk_window_set_decorated(window_, FALSE);
  // The default size of 1100x800 is what the window takes when unmaximized, and the size request
  // of 800x600 sets how small the user can shrink it.
  gtk_window_set_default_size(window_, kRestoredWidth, kRestoredHeight);
  gtk_widget_set_size_request(GTK_WIDGET(window_), kMinimumWidth, kMinimumHeight);

  view_ = createView(context, session, options.automation);
  // The bridge is connected before the first load, so messages the page posts while loading
  // already have a handler.
  connectCommandBridge(view_, commands_);
  gtk_window_set_child(window_, GTK_WIDGET(view_));
  if (options.automation) {
    // The driver ends a session by closing the view.
    g_signal_connect_swapped(view_, "close", G_CALLBACK(gtk_window_destroy), window_);
  }

  // The interface starts loading before the window is maximized and shown, so the page loads while
  // the window is being set up.
  webkit_web_view_load_uri(view_, kInterfaceUri);
  gtk_window_maximize(window_);
  gtk_window_present(window_);
}

void MainWindow::setTitle(const std::string& title) { gtk_window_set_title(window_, title.c_str()); }

void MainWindow::focus() { gtk_window_present(window_); }

}  // namespace vellit::host
