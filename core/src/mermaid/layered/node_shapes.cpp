#include "node_shapes.hpp"

#include <algorithm>

#include "../toolkit/svg_builder.hpp"
#include "../toolkit/text_measure.hpp"

namespace vellit::mermaid {

namespace {

constexpr std::string_view kShapeClass = "tm-mermaid__node-shape";

void rect(std::string& out, std::string_view cls, const GraphNode& n, double rx, bool withRy) {
  Tag tag(out, "rect");
  tag.attr("class", cls).num("x", n.x).num("y", n.y).num("width", n.w).num("height", n.h).num("rx", rx);
  if (withRy) tag.num("ry", rx);
  tag.close();
}

void circle(std::string& out, std::string_view cls, double cx, double cy, double r) {
  Tag(out, "circle").attr("class", cls).num("cx", cx).num("cy", cy).num("r", r).close();
}

void polygon(std::string& out, std::string_view cls, std::initializer_list<Point> points) {
  Tag(out, "polygon").attr("class", cls).attr("points", polygonPoints(points)).close();
}

void line(std::string& out, Point a, Point b) {
  Tag(out, "line").attr("class", kShapeClass).num("x1", a.x).num("y1", a.y).num("x2", b.x).num("y2", b.y).close();
}

void diamond(std::string& out, std::string_view cls, const GraphNode& n) {
  const double cx = n.x + n.w / 2, cy = n.y + n.h / 2;
  polygon(out, cls, {{cx, n.y}, {n.x + n.w, cy}, {cx, n.y + n.h}, {n.x, cy}});
}

void paperTape(std::string& out, const GraphNode& n) {
  const double x = n.x, y = n.y, w = n.w, h = n.h;
  PathData d;
  d.move({x, y + 4})
      .quad({x + 0.25 * w, y - 4}, {x + 0.5 * w, y + 4})
      .quad({x + 0.75 * w, y + 12}, {x + w, y + 4})
      .line({x + w, y + h - 4})
      .quad({x + 0.75 * w, y + h + 4}, {x + 0.5 * w, y + h - 4})
      .quad({x + 0.25 * w, y + h - 12}, {x, y + h - 4})
      .close();
  Tag(out, "path").attr("class", kShapeClass).attr("d", d.str()).close();
}

void cylinder(std::string& out, const GraphNode& n) {
  const double x = n.x, y = n.y, w = n.w, h = n.h;
  PathData d;
  d.move({x, y + 7}).line({x, y + h - 7}).arc(w / 2, 7, {x + w, y + h - 7}).line({x + w, y + 7}).arc(w / 2, 7, {x, y + 7}).close();
  Tag(out, "path").attr("class", kShapeClass).attr("d", d.str()).close();
  Tag(out, "ellipse").attr("class", kShapeClass).num("cx", x + w / 2).num("cy", y + 7).num("rx", w / 2).attr("ry", "7").close();
}

// Writes the outline; false for the state markers, which carry no text.
bool writeOutline(std::string& out, const GraphNode& n) {
  const double cx = n.x + n.w / 2, cy = n.y + n.h / 2;
  switch (n.shape) {
    case Shape::Rect: rect(out, kShapeClass, n, 4, true); return true;
    case Shape::Round: rect(out, kShapeClass, n, 8, true); return true;
    case Shape::Stadium: rect(out, kShapeClass, n, n.h / 2, true); return true;
    case Shape::Circle:
      Tag(out, "ellipse").attr("class", kShapeClass).num("cx", cx).num("cy", cy).num("rx", n.w / 2).num("ry", n.h / 2).close();
      return true;
    case Shape::DoubleCircle:
      circle(out, kShapeClass, cx, cy, n.w / 2);
      circle(out, kShapeClass, cx, cy, n.w / 2 - 4);
      return true;
    case Shape::Diamond: diamond(out, kShapeClass, n); return true;
    case Shape::Hexagon: {
      const double a = std::min(18.0, n.w / 4);
      polygon(out, kShapeClass,
              {{n.x + a, n.y}, {n.x + n.w - a, n.y}, {n.x + n.w, cy}, {n.x + n.w - a, n.y + n.h}, {n.x + a, n.y + n.h}, {n.x, cy}});
      return true;
    }
    case Shape::Parallelogram:
      polygon(out, kShapeClass, {{n.x + 16, n.y}, {n.x + n.w, n.y}, {n.x + n.w - 16, n.y + n.h}, {n.x, n.y + n.h}});
      return true;
    case Shape::PaperTape: paperTape(out, n); return true;
    case Shape::Subroutine:
      rect(out, kShapeClass, n, 2, false);
      line(out, {n.x + 7, n.y}, {n.x + 7, n.y + n.h});
      line(out, {n.x + n.w - 7, n.y}, {n.x + n.w - 7, n.y + n.h});
      return true;
    case Shape::Cylinder: cylinder(out, n); return true;
    case Shape::Point: circle(out, "tm-mermaid__state-start", cx, cy, n.w / 2); return false;
    case Shape::StateEnd:
      circle(out, "tm-mermaid__state-end-outer", cx, cy, n.w / 2);
      circle(out, "tm-mermaid__state-end-inner", cx, cy, n.w / 2 - 4);
      return false;
    case Shape::Choice: diamond(out, "tm-mermaid__state-choice", n); return false;
    case Shape::Fork: rect(out, "tm-mermaid__state-fork", n, 2, false); return false;
  }
  return false;
}

}  // namespace

void writeNodeLabel(std::string& out, const GraphNode& n) {
  const double cx = n.x + n.w / 2, cy = n.y + n.h / 2;
  const auto lines = splitLabelLines(n.label);
  const double top = cy - static_cast<double>(lines.size() - 1) * kLineHeight / 2;
  Tag(out, "text").attr("class", "tm-mermaid__node-text").attr("text-anchor", "middle").attr("dominant-baseline", "central").open();
  for (std::size_t i = 0; i < lines.size(); ++i)
    Tag(out, "tspan").num("x", cx).num("y", top + static_cast<double>(i) * kLineHeight).text(lines[i]);
  end(out, "text");
}

void writeNode(std::string& out, const GraphNode& node) {
  if (writeOutline(out, node)) writeNodeLabel(out, node);
}

}  // namespace vellit::mermaid
