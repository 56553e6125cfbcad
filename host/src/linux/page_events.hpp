#pragma once

#include <webkit/webkit.h>

#include "platform/event_sink.hpp"

namespace vellit::host {

// Delivers events to the page in `view` by calling the marker's delivery function with
// the event's name and its payload as JSON text. The channel opens when the page says it
// is ready and closes whenever a new page starts loading.
class PageEvents final : public EventSink {
 public:
  explicit PageEvents(WebKitWebView* view);
  PageEvents(const PageEvents&) = delete;
  PageEvents& operator=(const PageEvents&) = delete;

  void emit(std::string_view event, const Json& payload) override;
  void pageReady() override { ready_ = true; }

  // The view is gone; nothing is delivered any more.
  void forgetView() { view_ = nullptr; }

 private:
  static void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self);

  WebKitWebView* view_;
  bool ready_ = false;
};

}  // namespace vellit::host
