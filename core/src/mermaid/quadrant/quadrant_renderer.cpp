// Quadrant charts: named points on a unit square split into four labelled quadrants.
#include <algorithm>
#include <array>
#include <optional>

#include "../kind_renderers.hpp"
#include "../toolkit/decimal_number.hpp"
#include "../toolkit/diagram_title.hpp"
#include "../toolkit/palette.hpp"
#include "../toolkit/source_text.hpp"
#include "../toolkit/svg_builder.hpp"
#include "../toolkit/svg_format.hpp"
#include "../toolkit/text_measure.hpp"
#include "quadrant_model.hpp"

namespace vellit::mermaid {

namespace {

constexpr double kSide = 320;
constexpr double kLeft = 96;
constexpr double kTitleBand = 26;

// Each quadrant by its number: which half of the square it takes and its palette entry.
struct QuadrantPlace {
  bool right, top;
  std::size_t colour;
};

constexpr QuadrantPlace kQuadrants[] = {
    {true, true, 1},    // 1: top right, green
    {false, true, 0},   // 2: top left, blue
    {false, false, 3},  // 3: bottom left, red
    {true, false, 2},   // 4: bottom right, amber
};

constexpr double kPointGap = 8;  // from a point's centre to its name

// A quadrant label wrapped to the width of its quadrant, lines joined with "<br>".
std::string fittedQuadrantLabel(std::string_view label) {
  const auto width = static_cast<std::size_t>((kSide / 2 - 16) / kCharWidth);
  std::string joined;
  for (const auto& line : wrapLabel(label, width)) joined += (joined.empty() ? "" : "<br>") + line;
  return joined;
}

// Where a point's name goes: right of the point, or left of it when it would cross the
// square's right edge and fits inside the square on the left.
struct NamePlace {
  double x;
  bool leftOfPoint;
  double right;  // the name's right end
};

NamePlace placeName(std::string_view name, double pointX) {
  const double length = static_cast<double>(labelWidth(name)) * kCharWidth;
  const bool crossesEdge = pointX + kPointGap + length > kLeft + kSide;
  if (crossesEdge && pointX - kPointGap - length >= kLeft) return {pointX - kPointGap, true, pointX - kPointGap};
  return {pointX + kPointGap, false, pointX + kPointGap + length};
}

bool isEmpty(const QuadrantModel& model) {
  return model.points.empty() && model.xAxis.empty() && model.yAxis.empty() &&
         std::all_of(model.labels.begin(), model.labels.end(), [](std::string_view label) { return label.empty(); });
}

void draw(std::string& out, const QuadrantModel& model) {
  const double top = model.title.empty() ? kMargin : kMargin + kTitleBand;
  // Wide enough for every point's name.
  double width = kLeft + kSide + kMargin;
  for (const auto& p : model.points)
    width = std::max(width, placeName(p.name, kLeft + std::clamp(p.x, 0.0, 1.0) * kSide).right + kMargin);
  const double height = top + kSide + 40;
  const double half = kSide / 2;
  const Point centre{kLeft + half, top + half};
  openEnvelope(out, width, height);
  if (!model.title.empty()) writeTitle(out, width, model.title);
  for (std::size_t q = 0; q < 4; ++q) {
    const QuadrantPlace& place = kQuadrants[q];
    const double x = place.right ? centre.x : kLeft;
    const double y = place.top ? top : centre.y;
    Tag(out, "rect").num("x", x).num("y", y).num("width", half).num("height", half).attr("fill", paletteColor(place.colour))
        .attr("fill-opacity", "0.1").close();
    if (!model.labels[q].empty())
      Tag(out, "text").attr("class", "tm-mermaid__quad-label").num("x", x + half / 2).num("y", y + 16)
          .attr("text-anchor", "middle").lines(fittedQuadrantLabel(model.labels[q]), x + half / 2, Tag::Stack::Downward);
  }
  Tag(out, "rect").attr("class", "tm-mermaid__quad-frame").num("x", kLeft).num("y", top).num("width", kSide).num("height", kSide).close();
  Tag(out, "line").attr("class", "tm-mermaid__quad-axis").num("x1", centre.x).num("y1", top).num("x2", centre.x).num("y2", top + kSide).close();
  Tag(out, "line").attr("class", "tm-mermaid__quad-axis").num("x1", kLeft).num("y1", centre.y).num("x2", kLeft + kSide).num("y2", centre.y).close();
  if (!model.xAxis.empty())
    Tag(out, "text").attr("class", "tm-mermaid__quad-axis-label").num("x", centre.x).num("y", top + kSide + 24)
        .attr("text-anchor", "middle").lines(model.xAxis, centre.x, Tag::Stack::Centred);
  if (!model.yAxis.empty()) {
    const double x = kLeft - 22;
    std::string rotate = "rotate(-90 " + formatCoord(x) + " " + formatCoord(centre.y) + ")";
    Tag(out, "text").attr("class", "tm-mermaid__quad-axis-label").num("x", x).num("y", centre.y).attr("text-anchor", "middle")
        .attr("transform", rotate).text(model.yAxis);
  }
  for (const auto& p : model.points) {
    const double x = kLeft + std::clamp(p.x, 0.0, 1.0) * kSide;
    const double y = top + (1 - std::clamp(p.y, 0.0, 1.0)) * kSide;
    Tag(out, "circle").attr("class", "tm-mermaid__quad-point").num("cx", x).num("cy", y).attr("r", "5").close();
    const NamePlace name = placeName(p.name, x);
    Tag text(out, "text");
    text.attr("class", "tm-mermaid__quad-point-text").num("x", name.x).num("y", y).attr("dominant-baseline", "central");
    if (name.leftOfPoint) text.attr("text-anchor", "end");
    text.lines(p.name, name.x, Tag::Stack::Centred);
  }
  closeEnvelope(out);
}

}  // namespace

RenderResult renderQuadrantChart(const DiagramSource& source, const MermaidOptions&) {
  const QuadrantModel model = parseQuadrant(source.statements());
  if (isEmpty(model)) return RenderResult::failure("Empty quadrant chart.");
  std::string out;
  draw(out, model);
  return RenderResult::success(std::move(out));
}

}  // namespace vellit::mermaid
