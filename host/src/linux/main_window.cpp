#include "linux/main_window.hpp"

#include <string>

#include "linux/command_bridge.hpp"
#include "linux/context_menu.hpp"
#include "linux/marker_script.hpp"
#include "policy/host_identity.hpp"
#include "policy/navigation_rules.hpp"

namespace vellit::host {

namespace {

constexpr int kRestoredWidth = 1100;
constexpr int kRestoredHeight = 800;
constexpr int kMinimumWidth = 800;
constexpr int kMinimumHeight = 600;

GtkWindow* createWindow(GtkApplication* application) {
  GtkWindow* window = GTK_WINDOW(gtk_application_window_new(application));
  gtk_window_set_title(window, std::string(kProductName).c_str());
  gtk_window_set_decorated(window, FALSE);
  gtk_window_set_default_size(window, kRestoredWidth, kRestoredHeight);
  gtk_widget_set_size_request(GTK_WIDGET(window), kMinimumWidth, kMinimumHeight);
  return window;
}

// The view shows the interface and nothing else: it never navigates away from it and
// opens no second view. A link the user follows out of the interface (a web address in a
// link block, say) goes to the system's handler instead, and a file dropped on the
// window does not replace the page.
gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string_view target = uri != nullptr ? uri : "";
  // "about:" documents are the page's own empty frames.
  const bool staysInInterface = isInterfaceUri(target) || target.starts_with("about:");
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && staysInInterface) {
    webkit_policy_decision_use(decision);
    return TRUE;
  }
  if (webkit_navigation_action_is_user_gesture(action) && opensOutside(target))
    g_app_info_launch_default_for_uri(uri, nullptr, nullptr);  // no handler: nothing happens
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

WebKitWebView* createView(WebKitWebContext* context, WebKitNetworkSession* session, bool automation) {
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "network-session", session,
                                            "is-controlled-by-automation", automation, nullptr));
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  webkit_settings_set_enable_write_console_messages_to_stdout(settings, automation);
  webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);

  WebKitUserContentManager* contents = webkit_web_view_get_user_content_manager(view);
  const char* const interfaceOnly[] = {kInterfaceUriPattern, nullptr};
  WebKitUserScript* marker = webkit_user_script_new(kMarkerScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, interfaceOnly, nullptr);
  webkit_user_content_manager_add_script(contents, marker);
  webkit_user_script_unref(marker);
  g_signal_connect(view, "decide-policy", G_CALLBACK(onDecidePolicy), nullptr);
  useEditingContextMenu(view);
  return view;
}

// Runs a window operation from the main loop, never inside the view's own signal that
// delivered the command: closing may destroy the view.
void later(GtkWindow* window, void (*operation)(GtkWindow*)) {
  struct Pending {
    GWeakRef window;
    void (*operation)(GtkWindow*);
  };
  auto* pending = new Pending{{}, operation};
  g_weak_ref_init(&pending->window, window);
  g_idle_add_once(
      [](gpointer data) {
        auto* pending = static_cast<Pending*>(data);
        if (GObject* window = static_cast<GObject*>(g_weak_ref_get(&pending->window))) {
          pending->operation(GTK_WINDOW(window));
          g_object_unref(window);
        }
        g_weak_ref_clear(&pending->window);
        delete pending;
      },
      pending);
}

}  // namespace

MainWindow::MainWindow(GtkApplication* application, WebKitWebContext* context, WebKitNetworkSession* session,
                       HostServices services, WindowOptions options)
    : state_(services.state),
      window_(createWindow(application)),
      view_(createView(context, session, options.automation)),
      dialogs_(window_),
      printer_(view_),
      events_(view_),
      press_(window_),
      commands_{services.state, *this, dialogs_, events_, services.processes, services.secrets, services.tasks, services.recent,
                printer_} {
  connectCommandBridge(view_, commands_);
  gtk_window_set_child(window_, GTK_WIDGET(view_));
  g_signal_connect(window_, "close-request", G_CALLBACK(onCloseRequest), this);
  g_signal_connect(window_, "destroy", G_CALLBACK(onDestroy), this);
  g_signal_connect(window_, "realize", G_CALLBACK(onRealize), this);
  g_signal_connect(window_, "notify::maximized", G_CALLBACK(onGeometryChanged), this);
  g_signal_connect(view_, "load-changed", G_CALLBACK(onLoadChanged), this);
  g_signal_connect(view_, "web-process-terminated", G_CALLBACK(onPageGone), this);
  if (options.automation) {
    // The driver ends a session by closing the view.
    g_signal_connect_swapped(view_, "close", G_CALLBACK(gtk_window_destroy), window_);
  }

  webkit_web_view_load_uri(view_, kInterfaceUri);
  gtk_window_maximize(window_);
  gtk_window_present(window_);
}

// The close protocol: with unsaved changes the window stays and the interface is asked
// (it destroys the window once the user agrees); without, it closes.
gboolean MainWindow::onCloseRequest(GtkWindow*, gpointer data) {
  auto& self = *static_cast<MainWindow*>(data);
  if (!self.state_.dirty()) return FALSE;
  self.events_.emit("close-requested", nullptr);
  return TRUE;
}

// A new page has reported nothing yet, and a page whose process ended can no longer be
// asked: either way no unsaved changes may hold the window (it has no close button of
// its own without the page).
void MainWindow::onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  if (event == WEBKIT_LOAD_STARTED) static_cast<MainWindow*>(data)->state_.setDirty(false);
}

void MainWindow::onPageGone(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
  static_cast<MainWindow*>(data)->state_.setDirty(false);
}

void MainWindow::onDestroy(GtkWidget*, gpointer data) {
  auto& self = *static_cast<MainWindow*>(data);
  self.window_ = nullptr;
  self.view_ = nullptr;
  self.dialogs_.forgetParent();
  self.printer_.forgetView();
  self.events_.forgetView();
}

void MainWindow::onRealize(GtkWidget* window, gpointer data) {
  GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(window));
  g_signal_connect(surface, "notify::width", G_CALLBACK(onGeometryChanged), data);
  g_signal_connect(surface, "notify::height", G_CALLBACK(onGeometryChanged), data);
}

// A resize arrives as several changes (width, height, state); the page hears of them once.
void MainWindow::onGeometryChanged(GObject*, GParamSpec*, gpointer data) {
  auto& self = *static_cast<MainWindow*>(data);
  if (self.geometryReportPending_) return;
  self.geometryReportPending_ = true;
  g_idle_add(reportGeometry, data);
}

gboolean MainWindow::reportGeometry(gpointer data) {
  auto& self = *static_cast<MainWindow*>(data);
  self.geometryReportPending_ = false;
  if (self.window_ == nullptr) return G_SOURCE_REMOVE;
  GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(self.window_));
  self.events_.emit("window-resized", Json{{"width", surface != nullptr ? gdk_surface_get_width(surface) : 0},
                                           {"height", surface != nullptr ? gdk_surface_get_height(surface) : 0},
                                           {"maximized", self.isMaximized()}});
  return G_SOURCE_REMOVE;
}

void MainWindow::setTitle(const std::string& title) {
  if (window_ != nullptr) gtk_window_set_title(window_, title.c_str());
}

void MainWindow::minimize() {
  if (window_ != nullptr) gtk_window_minimize(window_);
}

void MainWindow::maximize() {
  if (window_ != nullptr) gtk_window_maximize(window_);
}

void MainWindow::unmaximize() {
  if (window_ != nullptr) gtk_window_unmaximize(window_);
}

void MainWindow::toggleMaximize() { isMaximized() ? unmaximize() : maximize(); }

bool MainWindow::isMaximized() const { return window_ != nullptr && gtk_window_is_maximized(window_); }

bool MainWindow::startDragging() { return window_ != nullptr && press_.beginMove(window_); }

void MainWindow::close() {
  if (window_ != nullptr) later(window_, gtk_window_close);
}

void MainWindow::destroy() {
  if (window_ != nullptr) later(window_, gtk_window_destroy);
}

void MainWindow::focus() {
  if (window_ != nullptr) gtk_window_present(window_);
}

}  // namespace vellit::host
