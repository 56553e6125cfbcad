// Start-up timing for the start benchmark: with VELLIT_REPORT_START set, the program
// prints one line to standard output for each moment of its start, "start: first-paint"
// first. The benchmark times the lines against the moment it launched the program; the
// bare web view it compares with (host/bench/) reports through the same code, so both
// define "first paint" alike.
#pragma once

#include <webkit/webkit.h>

#include <span>

namespace vellit::host {

// A moment of the start: its name and the body of an async script that resolves once
// the page has reached it.
struct StartMilestone {
  const char* name;
  const char* script;
};

// The first frame of the loaded page: the page's load event has fired, then a display
// frame has been drawn (an animation frame and the task after it).
inline constexpr StartMilestone kFirstPaint{
    "first-paint", "await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));"};

// Whether the environment asks for the report.
bool startReportRequested();

// Prints "start: <name>" for each milestone, in order, as the view's first load reaches
// them. `milestones` must outlive the view's first load.
void reportStart(WebKitWebView* view, std::span<const StartMilestone> milestones);

}  // namespace vellit::host
