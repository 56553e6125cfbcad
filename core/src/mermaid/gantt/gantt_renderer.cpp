// Gantt chart layout and drawing: task labels in a column at the left, bars on a day
// axis to the right, one row per task, sections as tinted bands.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "../kind_renderers.hpp"
#include "../toolkit/diagram_title.hpp"
#include "../toolkit/palette.hpp"
#include "../toolkit/svg_builder.hpp"
#include "../toolkit/svg_format.hpp"
#include "../toolkit/text_measure.hpp"
#include "gantt_model.hpp"

namespace vellit::mermaid {

namespace {

constexpr double kTitleBand = 30;
constexpr double kAxisBand = 22;
constexpr double kRowHeight = 26;
constexpr double kRowGap = 8;
constexpr double kSectionHeader = 22;
constexpr double kBarHeight = 20;
constexpr double kMilestoneHalf = 10;
constexpr double kTickSteps[] = {1, 2, 7, 14, 30, 60, 90, 180, 365};
// Steps of charts shorter than a day, in minutes.
constexpr double kTimeTickSteps[] = {1, 2, 5, 10, 15, 30, 60, 120, 180, 360, 720};
constexpr double kMaxTicks = 12;
constexpr double kMinuteInDays = 1.0 / 1440;
constexpr double kAxisLabelGap = 4;       // at least between two axis labels
constexpr double kAxisCharWidth = 6.5;    // the axis text is smaller than other labels
constexpr std::string_view kDayAxisFormat = "%m-%d";
constexpr std::string_view kTimeAxisFormat = "%H:%M";

struct GanttLayout {
  double band = 0;
  bool withinADay = false;   // the whole chart spans less than a day: minutes count
  std::string_view axisFormat;
  double step = 0;           // between ticks, in days
  double firstTick = 0;      // the earliest start, or for a chart of hours the first whole step
  double chartLeft = 0, rowsTop = 0, contentBottom = 0;
  double first = 0, last = 0;  // earliest start and latest end
  double span = 0, scale = 0;
  double width = 0, height = 0;
  std::vector<double> rowTops;

  double xOf(double day) const { return chartLeft + (day - first) * scale; }
};

double roundHalfUp(double v) { return std::floor(v + 0.5); }

// How far past the latest end a tick may still stand (rounding of the day numbers).
double tickTolerance(const GanttLayout& layout) { return 0.001 * std::min(1.0, layout.step); }

// The text of the tick at `day`. With the chart's own day format the tick shows its day
// rounded to a whole day.
std::string axisLabel(const GanttLayout& layout, double day) {
  // Days this far out have no calendar date worth showing; keep the arithmetic in range.
  day = std::clamp(day, -1e12, 1e12);
  if (layout.axisFormat == kDayAxisFormat) return monthAndDay(static_cast<long long>(roundHalfUp(day)));
  return formatAxisDate(day, layout.axisFormat);
}

// The width of the widest label the axis format can give (a sample of long names).
double widestAxisLabel(const GanttLayout& layout) {
  constexpr double kWednesdaySeptember = 20'710.5;  // 2026-09-30 12:00, long day and month names
  return static_cast<double>(textLength(formatAxisDate(kWednesdaySeptember, layout.axisFormat))) * kAxisCharWidth;
}

// The first step that keeps the axis to about twelve ticks; further steps while the
// labels would touch.
double tickStep(const GanttLayout& layout, double labelWidth) {
  const auto fits = [&](double step) {
    return layout.span / step <= kMaxTicks && step * layout.scale >= labelWidth + kAxisLabelGap;
  };
  if (layout.withinADay) {
    for (const double minutes : kTimeTickSteps)
      if (fits(minutes * kMinuteInDays)) return minutes * kMinuteInDays;
    return 1;
  }
  for (const double step : kTickSteps)
    if (fits(step)) return step;
  const double fewest = std::ceil(layout.span / kMaxTicks);
  return std::max(fewest, std::ceil((labelWidth + kAxisLabelGap) / layout.scale));
}

GanttLayout layOut(const GanttModel& model) {
  GanttLayout layout;
  layout.band = model.title.empty() ? 0 : kTitleBand;
  std::size_t longestLabel = 0;
  layout.first = model.tasks[0].start;
  layout.last = model.tasks[0].end;
  for (const auto& task : model.tasks) {
    longestLabel = std::max(longestLabel, labelWidth(task.label));
    layout.first = std::min(layout.first, task.start);
    layout.last = std::max(layout.last, task.end);
  }
  const double labelColumn = std::max(120.0, static_cast<double>(longestLabel) * kCharWidth + 20);
  // A chart of hours and minutes gets the full width for its span; a chart of days keeps
  // between 6 and 40 units a day.
  layout.withinADay = layout.last - layout.first < 1 &&
                      (layout.first != std::floor(layout.first) || layout.last != std::floor(layout.last));
  if (layout.withinADay) {
    layout.span = std::max(kMinuteInDays, layout.last - layout.first);
    layout.scale = 640 / layout.span;
  } else {
    layout.span = std::max(1.0, layout.last - layout.first);
    layout.scale = std::min(40.0, std::max(6.0, 640 / layout.span));
  }
  layout.axisFormat = !model.axisFormat.empty() ? model.axisFormat : layout.withinADay ? kTimeAxisFormat : kDayAxisFormat;
  layout.step = tickStep(layout, widestAxisLabel(layout));
  const double chartWidth = roundHalfUp(layout.span * layout.scale);
  layout.chartLeft = kMargin + labelColumn;
  layout.rowsTop = kMargin + layout.band + kAxisBand;
  double cursor = layout.rowsTop;
  int previousSection = -1;
  for (const auto& task : model.tasks) {
    if (task.section != previousSection && task.section >= 0) cursor += kSectionHeader;
    previousSection = task.section;
    layout.rowTops.push_back(cursor);
    cursor += kRowHeight + kRowGap;
  }
  layout.contentBottom = cursor - kRowGap;
  layout.firstTick = layout.withinADay ? std::ceil(layout.first / layout.step - 1e-9) * layout.step : layout.first;
  // The last axis label may reach beyond the chart.
  const double lastTick =
      layout.firstTick + std::floor((layout.last - layout.firstTick) / layout.step + tickTolerance(layout) / layout.step) * layout.step;
  const double labelReach = static_cast<double>(textLength(axisLabel(layout, lastTick))) * kCharWidth / 2;  // the checkers' wider measure
  layout.width = std::max(layout.chartLeft + chartWidth, layout.xOf(lastTick) + labelReach) + kMargin;
  layout.height = layout.contentBottom + kMargin;
  return layout;
}

std::string_view sectionColour(int section) { return paletteColor(static_cast<std::size_t>(std::max(0, section))); }

void writeSectionBands(std::string& out, const GanttModel& model, const GanttLayout& layout) {
  const auto& tasks = model.tasks;
  for (std::size_t first = 0; first < tasks.size();) {
    std::size_t last = first;
    while (last + 1 < tasks.size() && tasks[last + 1].section == tasks[first].section) ++last;
    const int section = tasks[first].section;
    if (section >= 0) {
      const double top = layout.rowTops[first] - kSectionHeader;
      const double bottom = layout.rowTops[last] + kRowHeight + 4;
      Tag(out, "rect").attr("class", "tm-mermaid__gantt-section").num("x", kMargin).num("y", top)
          .num("width", layout.width - 2 * kMargin).num("height", bottom - top).attr("rx", "4")
          .attr("fill", sectionColour(section)).attr("fill-opacity", "0.07").close();
      Tag(out, "text").attr("class", "tm-mermaid__gantt-section-label").num("x", 32).num("y", top + 15)
          .lines(model.sections[static_cast<std::size_t>(section)], 32, Tag::Stack::Centred);
    }
    first = last + 1;
  }
}

void writeAxis(std::string& out, const GanttLayout& layout) {
  // At most 13 ticks by the choice of step; the bound only guards against rounding.
  for (int k = 0; k <= 2 * kMaxTicks; ++k) {
    const double day = layout.firstTick + k * layout.step;
    if (!(day <= layout.last + tickTolerance(layout))) break;
    const double x = layout.xOf(day);
    Tag(out, "line").attr("class", "tm-mermaid__gantt-grid").num("x1", x).num("y1", layout.rowsTop - 6).num("x2", x)
        .num("y2", layout.contentBottom).close();
    Tag(out, "text").attr("class", "tm-mermaid__gantt-axis").num("x", x).num("y", kMargin + layout.band + 12)
        .attr("text-anchor", "middle").text(axisLabel(layout, day));
  }
}

// The current day as a day number (fraction for the time of day), from the system clock.
double today() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count() / 86'400;
}

// A vertical line at the current time, when it falls within the chart.
void writeTodayMarker(std::string& out, const GanttModel& model, const GanttLayout& layout) {
  if (model.todayMarker == TodayMarker::Off) return;
  const double now = today();
  if (now < layout.first || now > layout.last) return;
  const double x = layout.xOf(now);
  Tag line(out, "line");
  line.attr("class", "tm-mermaid__gantt-today").num("x1", x).num("y1", layout.rowsTop - 6).num("x2", x)
      .num("y2", layout.contentBottom);
  if (!model.todayColour.empty()) line.escaped("stroke", model.todayColour);
  line.close();
}

void writeTask(std::string& out, const GanttTask& task, double rowTop, const GanttLayout& layout) {
  Tag(out, "text").attr("class", "tm-mermaid__gantt-task-label").num("x", 32).num("y", rowTop + 13)
      .attr("dominant-baseline", "central").lines(task.label, 32, Tag::Stack::Centred);
  const std::string_view colour = sectionColour(task.section);
  const double x = layout.xOf(task.start);
  if (task.milestone) {
    const double cy = rowTop + 13;
    Tag(out, "polygon").attr("class", "tm-mermaid__gantt-milestone")
        .attr("points", polygonPoints({{x, cy - kMilestoneHalf}, {x + kMilestoneHalf, cy}, {x, cy + kMilestoneHalf}, {x - kMilestoneHalf, cy}}))
        .attr("fill", colour).close();
    return;
  }
  Tag(out, "rect").attr("class", "tm-mermaid__gantt-bar").num("x", x).num("y", rowTop + 3)
      .num("width", std::max(3.0, (task.end - task.start) * layout.scale)).num("height", kBarHeight).attr("rx", "4")
      .attr("fill", colour).attr("fill-opacity", task.done ? "0.4" : task.active ? "0.95" : "0.8")
      .attr("stroke", task.crit ? "#ef4444" : colour).attr("stroke-width", task.crit ? "2" : "1").close();
}

}  // namespace

RenderResult renderGanttChart(const DiagramSource& source, const MermaidOptions&) {
  const GanttModel model = parseGantt(source.statements());
  if (model.tasks.empty()) return RenderResult::failure("No tasks found in gantt diagram.");
  const GanttLayout layout = layOut(model);
  std::string out;
  openEnvelope(out, layout.width, layout.height);
  if (!model.title.empty()) writeTitle(out, layout.width, model.title);
  writeSectionBands(out, model, layout);
  writeAxis(out, layout);
  for (std::size_t i = 0; i < model.tasks.size(); ++i) writeTask(out, model.tasks[i], layout.rowTops[i], layout);
  writeTodayMarker(out, model, layout);
  closeEnvelope(out);
  return RenderResult::success(std::move(out));
}

}  // namespace vellit::mermaid
