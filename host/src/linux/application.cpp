// The GTK application: one instance per user (a later launch hands its arguments to the
// running one and ends), one window, the web context serving the interface.
#include "linux/application.hpp"

#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "linux/glib_task_queues.hpp"
#include "linux/gtk_recent_documents.hpp"
#include "policy/host_identity.hpp"
#include "policy/initial_file.hpp"
#include "linux/libsecret_store.hpp"
#include "linux/main_window.hpp"
#include "linux/posix_process_runner.hpp"
#include "linux/web_context.hpp"

namespace vellit::host {

namespace {

struct Application {
  GtkApplication* gtk = nullptr;
  WebKitWebContext* context = nullptr;
  WebKitNetworkSession* session = nullptr;
  bool automation = false;
  std::unique_ptr<AppState> state;
  PosixProcessRunner processes;
  LibsecretStore secrets;
  GtkRecentDocuments recent;
  GlibTaskQueues tasks;
  std::unique_ptr<MainWindow> window;
};

// WebKit's WebDriver starts the program with this variable set.
bool underAutomation() { return std::getenv("WEBKIT_INSPECTOR_SERVER") != nullptr; }

std::vector<std::string> argumentsOf(GApplicationCommandLine* commandLine) {
  int argc = 0;
  gchar** argv = g_application_command_line_get_arguments(commandLine, &argc);
  std::vector<std::string> arguments(argv, argv + argc);
  g_strfreev(argv);
  return arguments;
}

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

// Builds what only the running instance needs: the web context serving the interface,
// the state and the window.
void startFirstInstance(Application& app, const std::vector<std::string>& arguments) {
  app.context = createInterfaceContext();
  // Under automation WebKit gives the view a fresh, ephemeral session of its own instead.
  app.session = createPersistentSession();
  if (app.automation) {
    webkit_web_context_set_automation_allowed(app.context, TRUE);
    g_signal_connect(app.context, "automation-started", G_CALLBACK(onAutomationStarted), &app);
  }
  app.state = std::make_unique<AppState>(pickInitialFile(arguments, pathExists));
  app.window = std::make_unique<MainWindow>(app.gtk, app.context, app.session,
                                            HostServices{*app.state, app.processes, app.secrets, app.tasks, app.recent},
                                            WindowOptions{.automation = app.automation});
  enableSpellCheckingAfterFirstLoad(app.context, app.window->view());
}

// The first launch builds the window; a later one (its arguments arrive here over the
// session bus) forwards the document it names and brings the window to the front.
int onCommandLine(GApplication*, GApplicationCommandLine* commandLine, gpointer data) {
  auto& app = *static_cast<Application*>(data);
  const auto arguments = argumentsOf(commandLine);
  if (app.window) {
    if (const auto path = pickForwardedFile(arguments)) app.window->events().emit("open-file", *path);
    app.window->focus();
    return 0;
  }
  startFirstInstance(app, arguments);
  return 0;
}

}  // namespace

int runApplication(int argc, char** argv) {
  // Commands on worker threads may still wait for a program when the window is gone;
  // the process ends without waiting for them, so what they use is never freed.
  auto* app = new Application;
  app->automation = underAutomation();
  app->gtk = gtk_application_new(kApplicationId, G_APPLICATION_HANDLES_COMMAND_LINE);
  g_signal_connect(app->gtk, "command-line", G_CALLBACK(onCommandLine), app);
  const int status = g_application_run(G_APPLICATION(app->gtk), argc, argv);
  app->tasks.finishOrderedWork();
  return status;
}

}  // namespace vellit::host
