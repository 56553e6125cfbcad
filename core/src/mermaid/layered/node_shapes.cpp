/*
 * Writes a laid-out node as SVG from its x, y, w and h, so positions must be set first.
 * writeOutline picks the outline by shape from small element helpers, each of which ends in
 * closeStyled. writeNode then adds the label through writeNodeLabel only when the outline reports
 * that its shape carries text. The node's fill and stroke become an inline style on the outline,
 * while state markers keep their own classes and no node colours.
 */
#include "node_shapes.hpp"

#include <algorithm>

#include "../toolkit/svg_builder.hpp"
#include "../toolkit/text_measure.hpp"

namespace vellit::mermaid {

namespace {

constexpr std::string_view kShapeClass = "tm-mermaid__node-shape";

// Closes an outline element, first giving it the node's own colours as an inline style
// (which wins over the class's colours).
void closeStyled(Tag& tag, std::string_view style) {
  if (!style.empty()) tag.escaped("style", style);
  tag.close();
}

// withRy repeats rx as ry; Subroutine and Fork pass false and leave ry out.
void rect(std::string& out, std::string_view cls, const GraphNode& n, double rx, bool withRy, std::string_view style = {}) {
  Tag tag(out, "rect");
  tag.attr("class", cls).num("x", n.x).num("y", n.y).num("width", n.w).num("height", n.h).num("rx", rx);
  if (withRy) tag.num("ry", rx);
  closeStyled(tag, style);
}

void circle(std::string& out, std::string_view cls, double cx, double cy, double r, std::string_view style = {}) {
  Tag tag(out, "circle");
  tag.attr("class", cls).num("cx", cx).num("cy", cy).num("r", r);
  closeStyled(tag, style);
}

void polygon(std::string& out, std::string_view cls, std::initializer_list<Point> points, std::string_view style = {}) {
  Tag tag(out, "polygon");
  tag.attr("class", cls).attr("points", polygonPoints(points));
  closeStyled(tag, style);
}

// Used for the two inner bars of Subroutine, 7 units in from each side.
void line(std::string& out, Point a, Point b, std::string_view style) {
  Tag tag(out, "line");
  tag.attr("class", kShapeClass).num("x1", a.x).num("y1", a.y).num("x2", b.x).num("y2", b.y);
  closeStyled(tag, style);
}

// A rhombus through the midpoints of the node's four sides.
void diamond(std::string& out, std::string_view cls, const GraphNode& n, std::string_view style = {}) {
  const double cx = n.x + n.w / 2, cy = n.y + n.h / 2;
  polygon(out, cls, {{cx, n.y}, {n.x + n.w, cy}, {cx, n.y + n.h}, {n.x, cy}}, style);
}

// Top and bottom are waves of two quadratic curves each. Every curve's control point lies 8 units
// from its ends, so it reaches 4 units beyond them. Example: the first top curve runs from y + 4
// through control y − 4, and its peak lands at y, the box's edge. Sizing adds 10 to the height for
// this shape.
void paperTape(std::string& out, const GraphNode& n, std::string_view style) {
  const double x = n.x, y = n.y, w = n.w, h = n.h;
  PathData d;
  d.move({x, y + 4})
      .quad({x + 0.25 * w, y - 4}, {x + 0.5 * w, y + 4})
      .quad({x + 0.75 * w, y + 12}, {x + w, y + 4})
      .line({x + w, y + h - 4})
      .quad({x + 0.75 * w, y + h + 4}, {x + 0.5 * w, y + h - 4})
      .quad({x + 0.25 * w, y + h - 12}, {x, y + h - 4})
      .close();
  Tag tag(out, "path");
  tag.attr("class", kShapeClass).attr("d", d.str());
  closeStyled(tag, style);
}

// The body runs between two arcs of radii w/2 and 7 set 7 units inside the top and bottom. A full
// ellipse then redraws the top rim, so the 14 units that sizing adds to the height hold both caps.
void cylinder(std::string& out, const GraphNode& n, std::string_view style) {
  const double x = n.x, y = n.y, w = n.w, h = n.h;
  PathData d;
  d.move({x, y + 7}).line({x, y + h - 7}).arc(w / 2, 7, {x + w, y + h - 7}).line({x + w, y + 7}).arc(w / 2, 7, {x, y + 7}).close();
  Tag body(out, "path");
  body.attr("class", kShapeClass).attr("d", d.str());
  closeStyled(body, style);
  Tag top(out, "ellipse");
  top.attr("class", kShapeClass).num("cx", x + w / 2).num("cy", y + 7).num("rx", w / 2).attr("ry", "7");
  closeStyled(top, style);
}

// Writes the outline; false for the state markers, which carry no text.
bool writeOutline(std::string& out, const GraphNode& n) {
  // Example: the fill "#fff" and the stroke "#000" give "fill:#fff;stroke:#000;". With both empty
  // the style stays empty and closeStyled writes no style attribute.
  const double cx = n.x + n.w / 2, cy = n.y + n.h / 2;
  std::string style;
  if (!n.colours.fill.empty()) style += "fill:" + n.colours.fill + ";";
  if (!n.colours.stroke.empty()) style += "stroke:" + n.colours.stroke + ";";
  switch (n.shape) {
    case Shape::Rect: rect(out, kShapeClass, n, 4, true, style); return true;
    case Shape::Round: rect(out, kShapeClass, n, 8, true, style); return true;
    // A corner radius of half the height turns the short sides into semicircles.
    case Shape::Stadium: rect(out, kShapeClass, n, n.h / 2, true, style); return true;
    case Shape::Circle: {
      Tag tag(out, "ellipse");
      tag.attr("class", kShapeClass).num("cx", cx).num("cy", cy).num("rx", n.w / 2).num("ry", n.h / 2);
      closeStyled(tag, style);
      return true;
    }
    // The inner ring is 4 units smaller; sizing makes w equal h, so both rings fit the box.
    case Shape::DoubleCircle:
      circle(out, kShapeClass, cx, cy, n.w / 2, style);
      circle(out, kShapeClass, cx, cy, n.w / 2 - 4, style);
      return true;
    case Shape::Diamond: diamond(out, kShapeClass, n, style); return true;
    case Shape::Hexagon: {
      // The points cut in by a quarter of the width, at most 18. Example: w = 112 gives 18, and w
      // = 64 gives 16.
      const double a = std::min(18.0, n.w / 4);
      polygon(out, kShapeClass,
              {{n.x + a, n.y}, {n.x + n.w - a, n.y}, {n.x + n.w, cy}, {n.x + n.w - a, n.y + n.h}, {n.x + a, n.y + n.h}, {n.x, cy}}, style);
      return true;
    }
    case Shape::Parallelogram:
      // The slant is 16 units at each end; sizing adds 28 to the width for this shape.
      polygon(out, kShapeClass, {{n.x + 16, n.y}, {n.x + n.w, n.y}, {n.x + n.w - 16, n.y + n.h}, {n.x, n.y + n.h}}, style);
      return true;
    case Shape::PaperTape: paperTape(out, n, style); return true;
    case Shape::Subroutine:
      rect(out, kShapeClass, n, 2, false, style);
      line(out, {n.x + 7, n.y}, {n.x + 7, n.y + n.h}, style);
      line(out, {n.x + n.w - 7, n.y}, {n.x + n.w - 7, n.y + n.h}, style);
      return true;
    case Shape::Cylinder: cylinder(out, n, style); return true;
    // State markers use their own classes, take no node colours and return false, so writeNode
    // draws no label for them.
    case Shape::Point: circle(out, "tm-mermaid__state-start", cx, cy, n.w / 2); return false;
    case Shape::StateEnd:
      circle(out, "tm-mermaid__state-end-outer", cx, cy, n.w / 2);
      circle(out, "tm-mermaid__state-end-inner", cx, cy, n.w / 2 - 4);
      return false;
    case Shape::Choice: diamond(out, "tm-mermaid__state-choice", n); return false;
    case Shape::Fork: rect(out, "tm-mermaid__state-fork", n, 2, false); return false;
  }
  // A shape with no case above writes nothing and gets no label.
  return false;
}

}  // namespace

void writeNodeLabel(std::string& out, const GraphNode& n) {
  const double cx = n.x + n.w / 2, cy = n.y + n.h / 2;
  const auto lines = splitLabelLines(n.label);
  // The lines are centred as a block on cy. Example: three lines put the first at cy −
  // kLineHeight, the second at cy and the third at cy + kLineHeight.
  const double top = cy - static_cast<double>(lines.size() - 1) * kLineHeight / 2;
  Tag text(out, "text");
  text.attr("class", "tm-mermaid__node-text").attr("text-anchor", "middle").attr("dominant-baseline", "central");
  // The text colour becomes the fill of the text element, so every tspan inherits it.
  if (!n.colours.text.empty()) text.escaped("style", "fill:" + n.colours.text);
  text.open();
  for (std::size_t i = 0; i < lines.size(); ++i)
    Tag(out, "tspan").num("x", cx).num("y", top + static_cast<double>(i) * kLineHeight).text(lines[i]);
  end(out, "text");
}

void writeNode(std::string& out, const GraphNode& node) {
  if (writeOutline(out, node)) writeNodeLabel(out, node);
}

}  // namespace vellit::mermaid
