#include "linux/page_events.hpp"

#include <string>

namespace vellit::host {

namespace {

// Runs in the page's own world, where the marker lives (marker_script.hpp).
constexpr const char* kDeliverCall = "window.__TAMSEL_HOST__.__deliver(name, payload);";

}  // namespace

PageEvents::PageEvents(WebKitWebView* view) : view_(view) {
  g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), this);
}

void PageEvents::onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
  // A new document has no listeners until its own page says it is ready.
  if (event == WEBKIT_LOAD_STARTED) static_cast<PageEvents*>(self)->ready_ = false;
}

void PageEvents::emit(std::string_view event, const Json& payload) {
  if (view_ == nullptr || !ready_) return;
  const std::string name(event);
  const std::string json = payload.dump(-1, ' ', false, Json::error_handler_t::replace);
  GVariantDict arguments;
  g_variant_dict_init(&arguments, nullptr);
  g_variant_dict_insert(&arguments, "name", "s", name.c_str());
  g_variant_dict_insert(&arguments, "payload", "s", json.c_str());
  // Delivery failures are ignored: an event nobody can receive is lost.
  webkit_web_view_call_async_javascript_function(view_, kDeliverCall, -1, g_variant_dict_end(&arguments), nullptr,
                                                 nullptr, nullptr, nullptr, nullptr);
}

}  // namespace vellit::host
