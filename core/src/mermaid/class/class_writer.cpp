/*
 * Writes a laid-out class diagram as SVG. The drawing order decides what covers what: namespace
 * boxes first, then the relation routes, then the class boxes over the edge ends, and the notes
 * last. The marker definitions get an id prefix from nextMarkerId, and each relation refers to its
 * end shapes by URL under that prefix. The routes come from routeRelations, one per relation in
 * relation order, and are read by the same index as model.relations.
 */
#include "../layered/edge_routing.hpp"
#include "../toolkit/marker_counter.hpp"
#include "../toolkit/svg_builder.hpp"
#include "../toolkit/svg_format.hpp"
#include "../toolkit/text_measure.hpp"
#include "class_box.hpp"
#include "class_edges.hpp"
#include "class_model.hpp"

namespace vellit::mermaid {

namespace {

// One marker shape per drawn relation end; RelationEnd::None has no entry.
struct RelationMarker {
  RelationEnd end;
  std::string_view suffix;
  std::string_view viewBox;
  std::string_view refX, refY, width, height;
  std::string_view path;
  std::string_view pathClass;
};

// Each viewBox frames its path, and refX and refY pick the point of the shape that sits on the
// line's end.
constexpr RelationMarker kRelationMarkers[] = {
    {RelationEnd::Arrow, "-arrow", "0 0 10 10", "9", "5", "8", "8", "M0,0 L10,5 L0,10 z", "tm-mermaid__arrow"},
    {RelationEnd::Triangle, "-tri", "0 0 12 12", "11", "6", "12", "12", "M0,0 L12,6 L0,12 z", "tm-mermaid__marker-hollow"},
    {RelationEnd::FilledDiamond, "-dia-f", "0 0 18 10", "17", "5", "15", "9", "M0,5 L9,0 L18,5 L9,10 z", "tm-mermaid__marker-fill"},
    {RelationEnd::HollowDiamond, "-dia-h", "0 0 18 10", "17", "5", "15", "9", "M0,5 L9,0 L18,5 L9,10 z", "tm-mermaid__marker-hollow"},
};

std::string markerUrl(const std::string& base, RelationEnd end) {
  for (const auto& marker : kRelationMarkers)
    if (marker.end == end) return "url(#" + base + std::string(marker.suffix) + ")";
  return {};
}

// All four markers are written whether or not any relation uses them.
void writeMarkers(std::string& out, const std::string& base) {
  out += "<defs>";
  for (const auto& m : kRelationMarkers) {
    Tag(out, "marker").attr("id", base + std::string(m.suffix)).attr("viewBox", m.viewBox).attr("refX", m.refX)
        .attr("refY", m.refY).attr("markerWidth", m.width).attr("markerHeight", m.height)
        .attr("orient", "auto-start-reverse").open();
    Tag(out, "path").attr("d", m.path).attr("class", m.pathClass).close();
    end(out, "marker");
  }
  out += "</defs>";
}

void divider(std::string& out, const GraphNode& box, double y) {
  Tag(out, "line").attr("class", "tm-mermaid__class-divider").num("x1", box.x).num("y1", y).num("x2", box.x + box.w)
      .num("y2", y).close();
}

// Line i has its baseline at top + 6 + (i + 1) line heights - 5, so the first baseline sits one
// line height plus 1 below the band's top.
void memberLines(std::string& out, const GraphNode& box, double top, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    Tag(out, "text").attr("class", "tm-mermaid__class-member").num("x", box.x + 10)
        .num("y", top + 6 + static_cast<double>(i + 1) * kLineHeight - 5).text(lines[i]);
}

void writeClassBox(std::string& out, const GraphNode& box, const ClassMembers& members) {
  const double cx = box.x + box.w / 2;
  Tag(out, "rect").attr("class", "tm-mermaid__class-box").num("x", box.x).num("y", box.y).num("width", box.w)
      .num("height", box.h).attr("rx", "4").close();
  // With an annotation, «annotation» takes the header's first line at y + 13 and the name moves
  // down to y + 28. Without one, the name is centred on y + 13.
  if (!members.annotation.empty()) {
    Tag annotation(out, "text");
    annotation.attr("class", "tm-mermaid__class-annotation").num("x", cx).num("y", box.y + 13).attr("text-anchor", "middle").open();
    out += "\u00AB";
    appendEscaped(out, members.annotation);
    out += "\u00BB</text>";
    Tag(out, "text").attr("class", "tm-mermaid__class-name").num("x", cx).num("y", box.y + 28)
        .attr("text-anchor", "middle").lines(box.label, cx, Tag::Stack::Centred);
  } else {
    Tag(out, "text").attr("class", "tm-mermaid__class-name").num("x", cx).num("y", box.y + 13)
        .attr("text-anchor", "middle").attr("dominant-baseline", "central").lines(box.label, cx, Tag::Stack::Centred);
  }
  // Boxes with neither attributes nor methods get no dividers.
  if (!members.hasMembers()) return;
  // The bands are computed the same way as in sizeClassBox, so the text falls within the height
  // the layout reserved. Both dividers are drawn even when one of the two lists is empty.
  const ClassBoxBands bands = classBoxBands(members);
  const double attributesTop = box.y + bands.header;
  const double methodsTop = attributesTop + bands.attributes;
  divider(out, box, attributesTop);
  memberLines(out, box, attributesTop, members.attributes);
  divider(out, box, methodsTop);
  memberLines(out, box, methodsTop, members.methods);
}

void writeNote(std::string& out, const ClassNote& note, const ClassModel& model) {
  const Box& b = note.box;
  const int target = note.target ? model.classes.find(*note.target) : -1;
  if (target >= 0) {
    const GraphNode& box = model.classes.nodes()[static_cast<std::size_t>(target)];
    // A dashed link runs from the note's bottom middle to the top middle of its class. It is drawn
    // before the note's rectangle, which covers its start. A target that names no class gets no
    // link.
    Tag(out, "line").attr("class", "tm-mermaid__class-note-link").num("x1", b.x + b.w / 2).num("y1", b.y + b.h)
        .num("x2", box.x + box.w / 2).num("y2", box.y).attr("stroke-dasharray", "4 3").close();
  }
  Tag(out, "rect").attr("class", "tm-mermaid__class-note").num("x", b.x).num("y", b.y).num("width", b.w)
      .num("height", b.h).attr("rx", "3").close();
  for (std::size_t i = 0; i < note.lines.size(); ++i)
    Tag(out, "text").attr("class", "tm-mermaid__class-note-text").num("x", b.x + b.w / 2)
        .num("y", b.y + 7 + static_cast<double>(i + 1) * kLineHeight - 5).attr("text-anchor", "middle").text(note.lines[i]);
}

void writeNamespace(std::string& out, const ClassNamespace& space) {
  const Box& b = space.box;
  Tag(out, "rect").attr("class", "tm-mermaid__subgraph").num("x", b.x).num("y", b.y).num("width", b.w).num("height", b.h)
      .attr("rx", "6").attr("ry", "6").close();
  const double cx = b.x + b.w / 2;
  // The title's first line sits 21 below the box's top, with further lines stacked downward.
  Tag(out, "text").attr("class", "tm-mermaid__subgraph-title").num("x", cx).num("y", b.y + 21).attr("text-anchor", "middle")
      .lines(space.name, cx, Tag::Stack::Downward);
}

}  // namespace

std::string writeClassDiagram(const ClassModel& model, LayoutSize size, EdgeStyle style) {
  const auto& boxes = model.classes.nodes();
  std::string out;
  // The reserve is only an estimate by element count; the string grows past it as needed.
  out.reserve(1024 + boxes.size() * 600 + model.relations.size() * 200);
  openEnvelope(out, wholeSize(size.w), wholeSize(size.h));
  const std::string base = nextMarkerId("tm-mmd-cls-");
  writeMarkers(out, base);
  for (const auto& space : model.namespaces)
    if (!space.members.empty()) writeNamespace(out, space);
  const std::vector<EdgeRoute> routes = routeRelations(model, style);
  for (std::size_t i = 0; i < model.relations.size(); ++i) {
    const Relation& relation = model.relations[i];
    Attributes extra;
    if (relation.dashed) extra.emplace_back("stroke-dasharray", "5 4");
    if (relation.tail != RelationEnd::None) extra.emplace_back("marker-start", markerUrl(base, relation.tail));
    if (relation.head != RelationEnd::None) extra.emplace_back("marker-end", markerUrl(base, relation.head));
    // The dash and the end markers come from the relation itself, and the route supplies the
    // geometry.
    writeEdge(out, routes[i], extra, relation.label, nullptr);
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) writeClassBox(out, boxes[i], model.members[i]);
  for (const auto& note : model.notes) writeNote(out, note, model);
  closeEnvelope(out);
  return out;
}

}  // namespace vellit::mermaid
