// Timelines: periods side by side as columns, each with its events stacked below it,
// optionally grouped in sections shown as strips above the periods.
#include <algorithm>

#include "../kind_renderers.hpp"
#include "../toolkit/diagram_title.hpp"
#include "../toolkit/palette.hpp"
#include "../toolkit/source_text.hpp"
#include "../toolkit/svg_builder.hpp"
#include "../toolkit/text_measure.hpp"
#include "timeline_model.hpp"

namespace vellit::mermaid {

namespace {

constexpr double kMinColumnWidth = 130;
constexpr double kColumnGap = 16;
constexpr double kTitleBand = 30;
constexpr double kSectionBand = 26;
constexpr double kStripHeight = 22;
constexpr double kPeriodHeight = 30;
constexpr double kEventsOffset = 14;  // between a period's box and its first event
constexpr double kEventGap = 8;

// An event box is as tall as its wrapped lines plus 10.
double eventHeight(const std::vector<std::string>& lines) { return static_cast<double>(lines.size()) * kLineHeight + 10; }

// Every period column shares one width, the widest that any label or event needs. The tops are
// fixed once in layOut and read by the writers.
struct TimelineLayout {
  double columnWidth = kMinColumnWidth;
  double titleBand = 0, periodTop = 0, eventsTop = 0;
  double width = 0, height = 0;

  // Columns are columnWidth apart plus a 16 gap. Example: with a width of 130, column 2 starts at
  // kMargin + 292.
  double columnX(std::size_t i) const { return kMargin + static_cast<double>(i) * (columnWidth + kColumnGap); }
};

TimelineLayout layOut(const TimelineModel& model) {
  TimelineLayout layout;
  double tallestColumn = 0;
  for (const auto& period : model.periods) {
    // A period label needs its width plus 16, and each event line needs its length plus 20. The
    // column width is the largest of these and 130.
    layout.columnWidth = std::max(layout.columnWidth, static_cast<double>(labelWidth(period.label)) * kCharWidth + 16);
    double column = 0;
    for (const auto& lines : period.events) {
      std::size_t longest = 0;
      for (const auto& line : lines) longest = std::max(longest, textLength(line));
      layout.columnWidth = std::max(layout.columnWidth, static_cast<double>(longest) * kCharWidth + 20);
      // Each event adds its height and a gap of 8, the last one included, so the tallest column
      // sets the height of the events area.
      column += eventHeight(lines) + kEventGap;
    }
    tallestColumn = std::max(tallestColumn, column);
  }
  const double n = static_cast<double>(model.periods.size());
  layout.titleBand = model.title.empty() ? 0 : kTitleBand;
  // The section band is reserved whenever the timeline declares sections, even if no period falls
  // in one.
  layout.periodTop = kMargin + layout.titleBand + (model.sections.empty() ? 0 : kSectionBand);
  layout.eventsTop = layout.periodTop + kPeriodHeight + kEventsOffset;
  // This is n columns with n − 1 gaps between them. renderTimeline calls it only with at least one
  // period.
  layout.width = 2 * kMargin + n * layout.columnWidth + (n - 1) * kColumnGap;
  layout.height = layout.eventsTop + tallestColumn + kMargin;
  return layout;
}

void writeSectionStrips(std::string& out, const TimelineModel& model, const TimelineLayout& layout) {
  const auto& periods = model.periods;
  const double y = kMargin + layout.titleBand;
  for (std::size_t first = 0; first < periods.size();) {
    std::size_t last = first;
    while (last + 1 < periods.size() && periods[last + 1].section == periods[first].section) ++last;
    if (const int section = periods[first].section; section >= 0) {
      const double left = layout.columnX(first), right = layout.columnX(last) + layout.columnWidth;
      // A strip's colour is its section's palette entry, matching the colour renderTimeline gives
      // that section's periods.
      const std::string_view colour = paletteColor(static_cast<std::size_t>(section));
      Tag(out, "rect").num("x", left).num("y", y).num("width", right - left).num("height", kStripHeight).attr("rx", "4")
          .attr("fill", colour).attr("fill-opacity", "0.18").close();
      Tag(out, "text").attr("class", "tm-mermaid__timeline-section").num("x", (left + right) / 2).num("y", y + kStripHeight / 2)
          .attr("text-anchor", "middle").attr("dominant-baseline", "central").lines(model.sections[static_cast<std::size_t>(section)], (left + right) / 2, Tag::Stack::Centred);
    }
    first = last + 1;
  }
}

void writeColumn(std::string& out, const TimelinePeriod& period, double x, std::string_view colour, const TimelineLayout& layout) {
  const double w = layout.columnWidth, centre = x + w / 2;
  Tag(out, "rect").attr("class", "tm-mermaid__timeline-period").num("x", x).num("y", layout.periodTop).num("width", w)
      .num("height", kPeriodHeight).attr("rx", "6").attr("fill", colour).attr("fill-opacity", "0.2").attr("stroke", colour).close();
  Tag(out, "text").attr("class", "tm-mermaid__timeline-period-text").num("x", centre).num("y", layout.periodTop + kPeriodHeight / 2)
      .attr("text-anchor", "middle").attr("dominant-baseline", "central").lines(period.label, centre, Tag::Stack::Centred);
  // A period without events is just its box and label, with no connector.
  if (period.events.empty()) return;
  Tag(out, "line").attr("class", "tm-mermaid__timeline-connector").num("x1", centre).num("y1", layout.periodTop + kPeriodHeight)
      .num("x2", centre).num("y2", layout.eventsTop).attr("stroke", colour).close();
  double y = layout.eventsTop;
  for (const auto& lines : period.events) {
    const double h = eventHeight(lines);
    // Event boxes are inset 8 from each column edge and stacked 8 apart from eventsTop down.
    Tag(out, "rect").attr("class", "tm-mermaid__timeline-event").num("x", x + 8).num("y", y).num("width", w - 16).num("height", h)
        .attr("rx", "4").attr("fill", colour).attr("fill-opacity", "0.12").attr("stroke", colour).attr("stroke-opacity", "0.5").close();
    // The baseline of line i is (i + 1) line heights below the event box's top.
    for (std::size_t i = 0; i < lines.size(); ++i)
      Tag(out, "text").attr("class", "tm-mermaid__timeline-event-text").num("x", centre)
          .num("y", y + 5 + static_cast<double>(i + 1) * kLineHeight - 5).attr("text-anchor", "middle").text(lines[i]);
    y += h + kEventGap;
  }
}

}  // namespace

RenderResult renderTimeline(const DiagramSource& source, const MermaidOptions&) {
  // parseTimeline skips statement 0 as the header. The options are not read.
  const TimelineModel model = parseTimeline(source.statements());
  if (model.periods.empty()) return RenderResult::failure("No time periods found in timeline.");
  const TimelineLayout layout = layOut(model);
  std::string out;
  openEnvelope(out, layout.width, layout.height);
  if (!model.title.empty()) writeTitle(out, layout.width, model.title);
  if (!model.sections.empty()) writeSectionStrips(out, model, layout);
  for (std::size_t i = 0; i < model.periods.size(); ++i) {
    const TimelinePeriod& period = model.periods[i];
    // Without sections, each period takes palette colour i. With them, it takes its section's
    // colour, and periods before the first section (section −1) take the first section's colour.
    const std::size_t colour = model.sections.empty() ? i : static_cast<std::size_t>(std::max(0, period.section));
    writeColumn(out, period, layout.columnX(i), paletteColor(colour), layout);
  }
  closeEnvelope(out);
  return RenderResult::success(std::move(out));
}

}  // namespace vellit::mermaid
