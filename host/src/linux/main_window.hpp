// The one frameless window with the interface's web view in it: its configuration, the
// close protocol, the window operations the interface may call, and the notification of
// size and maximized changes.
#pragma once

#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <optional>

#include "commands/app_state.hpp"
#include "commands/commands.hpp"
#include "linux/gtk_dialogs.hpp"
#include "linux/gtk_print_to_pdf.hpp"
#include "linux/page_events.hpp"
#include "linux/pointer_press.hpp"
#include "platform/window_controls.hpp"

namespace vellit::host {

struct WindowOptions {
  // Under WebKit's WebDriver the view is handed to the automation session.
  bool automation = false;
};

// The services commands use besides the window; they outlive it.
struct HostServices {
  AppState& state;
  const ProcessRunner& processes;
  const SecretStore& secrets;
  TaskQueues& tasks;
  RecentDocuments& recent;
};

class MainWindow final : public WindowControls {
 public:
  // Builds the window, loads the interface and presents the window maximized. The
  // object must live as long as the process: commands in flight on worker threads
  // answer through it.
  MainWindow(GtkApplication* application, WebKitWebContext* context, WebKitNetworkSession* session,
             HostServices services, WindowOptions options);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  void setTitle(const std::string& title) override;
  void minimize() override;
  void maximize() override;
  void unmaximize() override;
  void toggleMaximize() override;
  bool isMaximized() const override;
  bool startDragging() override;
  void close() override;
  void destroy() override;
  void focus() override;

  EventSink& events() { return events_; }
  WebKitWebView* view() const { return view_; }

 private:
  static gboolean onCloseRequest(GtkWindow* window, gpointer self);
  static void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
  static void onPageGone(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer self);
  static void onDestroy(GtkWidget* window, gpointer self);
  static void onRealize(GtkWidget* window, gpointer self);
  static void onGeometryChanged(GObject* object, GParamSpec* property, gpointer self);
  static gboolean reportGeometry(gpointer self);

  AppState& state_;
  GtkWindow* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  GtkDialogs dialogs_;
  GtkPrintToPdf printer_;
  PageEvents events_;
  PointerPress press_;
  CommandContext commands_;
  bool geometryReportPending_ = false;
};

}  // namespace vellit::host
