// Mindmap drawing: the laid-out nodes (mindmap_layout.cpp) moved into the margin, the
// edges from each node to its parent, then the nodes.
#include <algorithm>

#include "../kind_renderers.hpp"
#include "../layered/node_shapes.hpp"
#include "../toolkit/svg_builder.hpp"
#include "../toolkit/svg_format.hpp"
#include "../toolkit/text_measure.hpp"
#include "mindmap_model.hpp"

namespace vellit::mermaid {

namespace {

// The edge leaves the parent from the side that faces the child and enters the child from its
// facing side. When both have the same cx, rightward is false and the left sides are used.
void writeEdge(std::string& out, const MindmapNode& parent, const MindmapNode& child) {
  const bool rightward = child.cx > parent.cx;
  const Point start{rightward ? parent.cx + parent.box.w / 2 : parent.cx - parent.box.w / 2, parent.cy};
  const Point end{rightward ? child.cx - child.box.w / 2 : child.cx + child.box.w / 2, child.cy};
  const double dx = end.x - start.x;
  PathData d;
  // Control points at 0.4 and 0.6 of dx keep the curve horizontal where it leaves the parent and
  // where it meets the child, giving an S shape between the two heights.
  d.move(start).cubic({start.x + 0.4 * dx, start.y}, {start.x + 0.6 * dx, end.y}, end);
  // Edges into depth-1 nodes are drawn thicker than deeper ones. Each edge takes the child's
  // colour, so a branch keeps one colour.
  Tag(out, "path").attr("d", d.str()).attr("stroke", child.colour).attr("stroke-width", child.depth == 1 ? "2" : "1.2")
      .attr("fill", "none").close();
}

void writeNode(std::string& out, const MindmapNode& node) {
  const GraphNode& n = node.box;
  // Sets the stroke and translucent fill that all shapes share and returns the still-open Tag, so
  // each case adds its own geometry and then closes it.
  const auto outline = [&](std::string_view name) {
    Tag tag(out, name);
    tag.attr("stroke", node.colour).attr("fill", node.colour).attr("fill-opacity", "0.12").attr("stroke-width", "1.5");
    return tag;
  };
  switch (n.shape) {
    case Shape::Circle:
      outline("ellipse").num("cx", node.cx).num("cy", node.cy).num("rx", n.w / 2).num("ry", n.h / 2).close();
      break;
    case Shape::Hexagon: {
      // The hexagon's side points are inset by a quarter of the width, capped at 18. For example,
      // w = 40 gives a = 10, and w = 200 gives a = 18.
      const double a = std::min(18.0, n.w / 4);
      outline("polygon")
          .attr("points", polygonPoints({{n.x + a, n.y}, {n.x + n.w - a, n.y}, {n.x + n.w, node.cy}, {n.x + n.w - a, n.y + n.h},
                                         {n.x + a, n.y + n.h}, {n.x, node.cy}}))
          .close();
      break;
    }
    default: {
      // The corner radius is 4 for Rect, half the height for Stadium (fully round ends), and 8 for
      // every other shape this switch falls through to.
      const double r = n.shape == Shape::Rect ? 4 : n.shape == Shape::Stadium ? n.h / 2 : 8;
      outline("rect").num("x", n.x).num("y", n.y).num("width", n.w).num("height", n.h).num("rx", r).num("ry", r).close();
    }
  }
  writeNodeLabel(out, n);
}

}  // namespace

RenderResult renderMindmap(const DiagramSource& source, const MermaidOptions&) {
  std::vector<MindmapNode> nodes = parseMindmap(contentLines(source.strippedText()));
  if (nodes.empty()) return RenderResult::failure("No nodes found in mindmap.");
  const MindmapBounds bounds = layOutMindmap(nodes);
  // Shifts the drawing so that the laid-out extent's top-left corner lands at (kMargin, kMargin).
  // For example, minX = -120 gives dx = kMargin + 120.
  const double dx = kMargin - bounds.minX, dy = kMargin - bounds.minY;
  for (auto& node : nodes) {
    node.cx += dx;
    node.cy += dy;
    // The box corner is recomputed from the moved centre, because shapes and labels are drawn from
    // box.x and box.y.
    node.box.x = node.cx - node.box.w / 2;
    node.box.y = node.cy - node.box.h / 2;
  }
  std::string out;
  const double width = wholeSize(bounds.maxX - bounds.minX + 2 * kMargin);
  const double height = wholeSize(bounds.maxY - bounds.minY + 2 * kMargin);
  openEnvelope(out, width, height);
  // A negative parent marks a node without a parent, which gets no edge. All edges are written
  // before any node, so node shapes paint over the edge ends.
  for (const auto& node : nodes)
    if (node.parent >= 0) writeEdge(out, nodes[static_cast<std::size_t>(node.parent)], node);
  for (const auto& node : nodes) writeNode(out, node);
  closeEnvelope(out);
  return RenderResult::success(std::move(out));
}

}  // namespace vellit::mermaid
