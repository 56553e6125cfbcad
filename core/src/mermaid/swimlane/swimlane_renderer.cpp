// Swimlanes: horizontal lanes, one step per column in source order, arrows from each
// step to the next across lanes.
#include <algorithm>
#include <cmath>
#include <limits>

#include "../kind_renderers.hpp"
#include "../layered/graph_writer.hpp"
#include "../toolkit/diagram_title.hpp"
#include "../toolkit/indented_lines.hpp"
#include "../toolkit/marker_counter.hpp"
#include "../toolkit/source_text.hpp"
#include "../toolkit/svg_builder.hpp"
#include "../toolkit/text_measure.hpp"
#include "swimlane_model.hpp"

namespace vellit::mermaid {

namespace {

constexpr double kLabelColumn = 116;  // at least; a longer lane name widens it
constexpr double kLaneNameCharWidth = 7.5;  // lane names are set in bold
constexpr double kLaneNamePadding = 20;     // 10 on either side

// The width of the lane name column: wide enough for the longest name.
double labelColumn(const SwimlaneModel& model) {
  double column = kLabelColumn;
  for (const auto lane : model.lanes)
    column = std::max(column, static_cast<double>(labelWidth(lane)) * kLaneNameCharWidth + kLaneNamePadding);
  return column;
}
// Each step column is 156 wide. Its 124-wide box starts 16 in from the column's left, which leaves
// 16 on the right too.
constexpr double kStepPitch = 156;
constexpr double kStepWidth = 124;
constexpr double kTitleBand = 28;

// A step's box, held as its centre and full width and height, which is the form exitPoint and
// writeConnector need.
struct StepBox {
  Point centre;
  double w = 0, h = 0;
};

// Where the ray from the box's centre towards `p` leaves the box.
Point exitPoint(const StepBox& box, Point p) {
  const double dx = p.x - box.centre.x, dy = p.y - box.centre.y;
  const double inf = std::numeric_limits<double>::infinity();
  // These are the scale factors that would carry the ray to a vertical or a horizontal side, and
  // the smaller one is the side it meets first. Example: a 124×38 box at (0, 0) aimed towards
  // (156, 10) gives sx ≈ 0.40 and sy = 1.9, so the exit is (62, ≈4).
  const double sx = dx == 0 ? inf : (box.w / 2) / std::abs(dx);
  const double sy = dy == 0 ? inf : (box.h / 2) / std::abs(dy);
  const double s = std::min(sx, sy);
  // Both factors are infinite only when `p` is the centre itself, and the centre is returned then.
  if (!std::isfinite(s)) return box.centre;
  return {box.centre.x + dx * s, box.centre.y + dy * s};
}

void writeConnector(std::string& out, const StepBox& from, const StepBox& to, const std::string& markerUrl) {
  const Point a = exitPoint(from, to.centre);
  Point b = exitPoint(to, from.centre);
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  // The end is pulled back by kArrowGap along the line, leaving that gap before the target's edge.
  // A line no longer than the gap is left whole, which also avoids dividing by zero.
  if (length > kArrowGap) {
    b.x -= (b.x - a.x) / length * kArrowGap;
    b.y -= (b.y - a.y) / length * kArrowGap;
  }
  Tag(out, "line").attr("class", "tm-mermaid__edge").num("x1", a.x).num("y1", a.y).num("x2", b.x).num("y2", b.y)
      .attr("marker-end", markerUrl).close();
}

std::string draw(const SwimlaneModel& model) {
  const double band = model.title.empty() ? 0 : kTitleBand;
  const double x0 = kMargin + labelColumn(model);
  std::vector<double> heights;
  double tallest = 0;
  for (const auto& step : model.steps) {
    // Steps are at least 38 tall. Every lane takes the tallest step's height plus 28, so all lanes
    // are equal.
    heights.push_back(std::max(38.0, static_cast<double>(step.lines.size()) * kLineHeight + 14));
    tallest = std::max(tallest, heights.back());
  }
  const double laneHeight = tallest + 28;
  const double lanesTop = kMargin + band;
  const double width = x0 + static_cast<double>(model.steps.size()) * kStepPitch + kMargin;
  const double height = lanesTop + static_cast<double>(model.lanes.size()) * laneHeight + kMargin;
  std::vector<StepBox> boxes;
  for (std::size_t s = 0; s < model.steps.size(); ++s) {
    const double laneTop = lanesTop + static_cast<double>(model.steps[s].lane) * laneHeight;
    // Step s sits in column s whatever its lane, centred 16 + 62 into the column and halfway down
    // its lane.
    boxes.push_back({{x0 + static_cast<double>(s) * kStepPitch + 16 + kStepWidth / 2, laneTop + laneHeight / 2}, kStepWidth, heights[s]});
  }

  std::string out;
  openEnvelope(out, width, height);
  const std::string markerId = nextMarkerId("tm-mmd-sl-");
  out += "<defs>";
  writeArrowMarker(out, markerId);
  out += "</defs>";
  if (!model.title.empty()) writeTitle(out, width, model.title);
  for (std::size_t k = 0; k < model.lanes.size(); ++k) {
    const double top = lanesTop + static_cast<double>(k) * laneHeight;
    // Lanes alternate their class by index, and the lane names are drawn at a fixed x of 34.
    Tag(out, "rect").attr("class", k % 2 == 0 ? "tm-mermaid__lane" : "tm-mermaid__lane-alt").num("x", kMargin).num("y", top)
        .num("width", width - 2 * kMargin).num("height", laneHeight).close();
    Tag(out, "text").attr("class", "tm-mermaid__lane-label").num("x", 34).num("y", top + laneHeight / 2)
        .attr("dominant-baseline", "central").lines(model.lanes[k], 34, Tag::Stack::Centred);
  }
  Tag(out, "line").attr("class", "tm-mermaid__lane-divider").num("x1", x0).num("y1", lanesTop).num("x2", x0)
      .num("y2", lanesTop + static_cast<double>(model.lanes.size()) * laneHeight).close();
  const std::string markerUrl = "url(#" + markerId + ")";
  // Connectors join each step to the next, giving n − 1 arrows for n steps. They are drawn before
  // the boxes so the boxes paint over them.
  for (std::size_t s = 1; s < boxes.size(); ++s) writeConnector(out, boxes[s - 1], boxes[s], markerUrl);
  for (std::size_t s = 0; s < boxes.size(); ++s) {
    const StepBox& box = boxes[s];
    Tag(out, "rect").attr("class", "tm-mermaid__step").num("x", box.centre.x - box.w / 2).num("y", box.centre.y - box.h / 2)
        .num("width", box.w).num("height", box.h).attr("rx", "5").close();
    const auto& lines = model.steps[s].lines;
    // The lines are centred on the box: with three lines, the first sits one line height above the
    // centre.
    const double first = box.centre.y - static_cast<double>(lines.size() - 1) * kLineHeight / 2;
    for (std::size_t i = 0; i < lines.size(); ++i)
      Tag(out, "text").attr("class", "tm-mermaid__step-text").num("x", box.centre.x).num("y", first + static_cast<double>(i) * kLineHeight)
          .attr("text-anchor", "middle").attr("dominant-baseline", "central").text(lines[i]);
  }
  closeEnvelope(out);
  return out;
}

}  // namespace

RenderResult renderSwimlane(const DiagramSource& source, const MermaidOptions&) {
  const SwimlaneModel model = parseSwimlane(contentLines(source.strippedText()));
  // A title alone, or lanes with no step under them, is a failure. The options are not read.
  if (model.lanes.empty() || model.steps.empty()) return RenderResult::failure("No lanes or steps found in swimlane.");
  return RenderResult::success(draw(model));
}

}  // namespace vellit::mermaid
