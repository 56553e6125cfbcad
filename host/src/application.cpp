// The GTK application: one instance per user (a later launch hands its arguments to the
// running one and ends), one window, the web context serving the interface.
#include "application.hpp"

#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host_identity.hpp"
#include "initial_file.hpp"
#include "interface_scheme.hpp"
#include "main_window.hpp"

namespace vellit::host {

namespace {

// The state every callback shares, passed to them as signal data by address. runApplication keeps
// it on its stack across g_application_run, so it outlives every signal.
struct Application {
  GtkApplication* gtk = nullptr;
  WebKitWebContext* context = nullptr;
  WebKitNetworkSession* session = nullptr;
  bool automation = false;
  // Created only by the first command line and only before the window, which is handed it by
  // reference.
  std::unique_ptr<AppState> state;
  std::unique_ptr<MainWindow> window;
};

// WebKit's WebDriver starts the program with this variable set.
bool underAutomation() { return std::getenv("WEBKIT_INSPECTOR_SERVER") != nullptr; }

std::vector<std::string> argumentsOf(GApplicationCommandLine* commandLine) {
  int argc = 0;
  gchar** argv = g_application_command_line_get_arguments(commandLine, &argc);
  // The vector copies each argument before the GLib array is freed.
  std::vector<std::string> arguments(argv, argv + argc);
  g_strfreev(argv);
  return arguments;
}

WebKitNetworkSession* createNetworkSession() {
  // Local storage persists only with a persistent session.
  gchar* data = g_build_filename(g_get_user_data_dir(), "tamsel-vellit-lite", nullptr);
  gchar* cache = g_build_filename(g_get_user_cache_dir(), "tamsel-vellit-lite", nullptr);
  WebKitNetworkSession* session = webkit_network_session_new(data, cache);
  g_free(data);
  g_free(cache);
  return session;
}

void openWindow(Application& app) {
  app.window = std::make_unique<MainWindow>(app.gtk, app.context, app.session, *app.state,
                                            WindowOptions{.automation = app.automation});
}

// Every create-web-view request gets the one window's view rather than a new one. Before a window
// exists, the answer is null.
WebKitWebView* viewForAutomation(WebKitAutomationSession*, gpointer data) {
  auto& app = *static_cast<Application*>(data);
  return app.window ? app.window->view() : nullptr;
}

void onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, std::string(kProductName).c_str());
  webkit_application_info_set_version(info, 0, 1, 19);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(viewForAutomation), data);
}

// The first launch builds the state from its arguments and then opens the window. A later launch
// reaching this instance only focuses the existing window; its arguments are not read.
int onCommandLine(GApplication*, GApplicationCommandLine* commandLine, gpointer data) {
  auto& app = *static_cast<Application*>(data);
  if (app.window) {
    app.window->focus();  // a later launch
    return 0;
  }
  app.state = std::make_unique<AppState>(pickInitialFile(argumentsOf(commandLine), pathExists));
  openWindow(app);
  return 0;
}

}  // namespace

int runApplication(int argc, char** argv) {
  Application app;
  app.automation = underAutomation();
  // Under automation the application is non-unique, so each launch runs on its own instead of
  // handing off to a running instance.
  const auto flags = static_cast<GApplicationFlags>(G_APPLICATION_HANDLES_COMMAND_LINE |
                                                    (app.automation ? G_APPLICATION_NON_UNIQUE : 0));
  app.gtk = gtk_application_new(kApplicationId, flags);
  app.context = webkit_web_context_new();
  registerInterfaceScheme(app.context);
  app.session = createNetworkSession();
  if (app.automation) {
    webkit_web_context_set_automation_allowed(app.context, TRUE);
    g_signal_connect(app.context, "automation-started", G_CALLBACK(onAutomationStarted), &app);
  }
  g_signal_connect(app.gtk, "command-line", G_CALLBACK(onCommandLine), &app);

  const int status = g_application_run(G_APPLICATION(app.gtk), argc, argv);
  // The window is destroyed first, while the session, context and application it was built from
  // still exist. These are released after it.
  app.window.reset();
  g_object_unref(app.session);
  g_object_unref(app.context);
  g_object_unref(app.gtk);
  return status;
}

}  // namespace vellit::host
