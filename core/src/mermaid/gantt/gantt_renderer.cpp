// Gantt chart layout and drawing: task labels in a column at the left, bars on a day
// axis to the right, one row per task, sections as tinted bands.
#include <algorithm>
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
constexpr double kMaxTicks = 12;

struct GanttLayout {
  double band = 0;
  double chartLeft = 0, rowsTop = 0, contentBottom = 0;
  double first = 0, last = 0;  // earliest start and latest end
  double span = 0, scale = 0;
  double width = 0, height = 0;
  std::vector<double> rowTops;

  double xOf(double day) const { return chartLeft + (day - first) * scale; }
};

double roundHalfUp(double v) { return std::floor(v + 0.5); }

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
  layout.span = std::max(1.0, layout.last - layout.first);
  layout.scale = std::min(40.0, std::max(6.0, 640 / layout.span));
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
  layout.width = layout.chartLeft + chartWidth + kMargin;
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

double tickStep(double span) {
  for (const double step : kTickSteps)
    if (span / step <= kMaxTicks) return step;
  return std::ceil(span / kMaxTicks);
}

void writeAxis(std::string& out, const GanttLayout& layout) {
  const double step = tickStep(layout.span);
  // At most 13 ticks by the choice of step; the bound only guards against rounding.
  for (int k = 0; k <= 2 * kMaxTicks; ++k) {
    const double day = layout.first + k * step;
    if (!(day <= layout.last + 0.001)) break;
    const double x = layout.xOf(day);
    Tag(out, "line").attr("class", "tm-mermaid__gantt-grid").num("x1", x).num("y1", layout.rowsTop - 6).num("x2", x)
        .num("y2", layout.contentBottom).close();
    // Days this far out have no calendar date worth showing; keep the arithmetic in range.
    const double whole = std::clamp(roundHalfUp(day), -1e12, 1e12);
    Tag(out, "text").attr("class", "tm-mermaid__gantt-axis").num("x", x).num("y", kMargin + layout.band + 12)
        .attr("text-anchor", "middle").text(monthAndDay(static_cast<long long>(whole)));
  }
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
  closeEnvelope(out);
  return RenderResult::success(std::move(out));
}

}  // namespace vellit::mermaid
