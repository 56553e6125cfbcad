/*
 * Runs each milestone's script in the page, one after another, once the view's first load
 * finishes, and prints a line per milestone as its script settles. A heap-allocated Report carries
 * the milestone list, the index of the milestone awaited and the load handler's id. Each
 * completion advances the index and starts the next script, and the report deletes itself after
 * the last one.
 */
#include "linux/start_report.hpp"

#include <cstdio>
#include <cstdlib>

namespace vellit::host {

namespace {

struct Report {
  std::span<const StartMilestone> milestones;
  std::size_t next = 0;
  gulong handler = 0;
};

void awaitNext(WebKitWebView* view, Report* report);

void onMilestoneReached(GObject* view, GAsyncResult* result, gpointer data) {
  auto* report = static_cast<Report*>(data);
  GError* error = nullptr;
  if (JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error))
    g_object_unref(value);
  if (error != nullptr) {
    // A failed script still gets a line and still advances, so the benchmark sees every milestone
    // in order.
    std::printf("start: %s failed: %s\n", report->milestones[report->next].name, error->message);
    g_error_free(error);
  } else {
    std::printf("start: %s\n", report->milestones[report->next].name);
  }
  std::fflush(stdout);
  ++report->next;
  awaitNext(WEBKIT_WEB_VIEW(view), report);
}

void awaitNext(WebKitWebView* view, Report* report) {
  if (report->next == report->milestones.size()) {
    delete report;
    return;
  }
  webkit_web_view_call_async_javascript_function(view, report->milestones[report->next].script, -1, nullptr, nullptr,
                                                 nullptr, nullptr, onMilestoneReached, report);
}

void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  auto* report = static_cast<Report*>(data);
  // Disconnecting here limits the report to the first finished load.
  g_signal_handler_disconnect(view, report->handler);
  awaitNext(view, report);
}

}  // namespace

bool startReportRequested() { return std::getenv("VELLIT_REPORT_START") != nullptr; }

void reportStart(WebKitWebView* view, std::span<const StartMilestone> milestones) {
  auto* report = new Report{milestones};
  report->handler = g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), report);
}

}  // namespace vellit::host
