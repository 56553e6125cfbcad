// The one frameless window with the interface's web view in it.
#pragma once

#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <memory>

#include "app_state.hpp"
#include "commands.hpp"
#include "window_controls.hpp"

namespace vellit::host {

struct WindowOptions {
  // Under WebKit's WebDriver the view is handed to the automation session.
  bool automation = false;
};

class MainWindow final : public WindowControls {
 public:
  // Builds the window, loads the interface and presents the window maximized.
  MainWindow(GtkApplication* application, WebKitWebContext* context, WebKitNetworkSession* session,
             AppState& state, WindowOptions options);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  void setTitle(const std::string& title) override;
  void focus();

  WebKitWebView* view() const { return view_; }
  GtkWindow* window() const { return window_; }

 private:
  GtkWindow* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  CommandContext commands_;
};

}  // namespace vellit::host
