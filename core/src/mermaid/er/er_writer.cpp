/*
 * Draws an already laid-out ER model as SVG. writeErDiagram opens the envelope and defines one
 * marker per cardinality under a prefix from nextMarkerId. It routes and writes each relation with
 * its end markers, draws the entities over the edges, and writes the relation labels last so they
 * stay on top. Box sizes and positions come from the layout; this code only reads them.
 */
#include "../layered/edge_labels.hpp"
#include "../layered/edge_routing.hpp"
#include "../toolkit/marker_counter.hpp"
#include "../toolkit/svg_builder.hpp"
#include "../toolkit/svg_format.hpp"
#include "../toolkit/text_measure.hpp"
#include "er_model.hpp"

namespace vellit::mermaid {

namespace {

// Height of the name band; the divider and attribute rows start below it.
constexpr double kHeaderHeight = 28;

// The suffix is added to the drawing's marker prefix to form the id, and the path is drawn in the
// marker's 18×16 view box.
struct CardinalityMarker {
  Cardinality cardinality;
  std::string_view suffix;
  std::string_view path;
  double circleX;  // 0: no circle
};

// One entry per Cardinality; markerUrl and writeMarkers both look entries up here.
constexpr CardinalityMarker kCardinalityMarkers[] = {
    {Cardinality::One, "-one", "M0,8 L5,8 M5,2 L5,14 M9,2 L9,14 M9,8 L18,8", 0},
    {Cardinality::ZeroOrOne, "-zeroone", "M0,8 L2,8 M8,8 L18,8 M11,2 L11,14", 5},
    {Cardinality::OneOrMany, "-onemany", "M0,8 L9,8 M5,2 L5,14 M9,8 L18,2 M9,8 L18,14", 0},
    {Cardinality::ZeroOrMany, "-zeromany", "M0,8 L1,8 M7,8 L18,8 M9,8 L18,2 M9,8 L18,14", 4},
};

// Builds "url(#<base><suffix>)", matching the ids writeMarkers gives, and an empty string for a
// value not in the table.
std::string markerUrl(const std::string& base, Cardinality cardinality) {
  for (const auto& marker : kCardinalityMarkers)
    if (marker.cardinality == cardinality) return "url(#" + base + std::string(marker.suffix) + ")";
  return {};
}

void writeMarkers(std::string& out, const std::string& base) {
  out += "<defs>";
  for (const auto& m : kCardinalityMarkers) {
    // refX 17 and refY 8 put the point at (17, 8) on the edge's end point. With auto-start-reverse
    // the start marker is turned to face the other way, so one definition serves both ends.
    Tag(out, "marker").attr("id", base + std::string(m.suffix)).attr("class", "tm-mermaid__er-marker")
        .attr("viewBox", "0 0 18 16").attr("refX", "17").attr("refY", "8").attr("markerWidth", "18")
        .attr("markerHeight", "16").attr("orient", "auto-start-reverse").open();
    // Blanks the edge line under the symbol.
    Tag(out, "rect").attr("class", "tm-mermaid__er-marker-mask").attr("x", "0").attr("y", "0").attr("width", "18")
        .attr("height", "16").close();
    Tag(out, "path").attr("d", m.path).close();
    // A circle is drawn only for entries with a non-zero circleX.
    if (m.circleX > 0) Tag(out, "circle").num("cx", m.circleX).attr("cy", "8").attr("r", "3").attr("fill", "none").close();
    end(out, "marker");
  }
  out += "</defs>";
}

// Draws the full box, then the header band over its top, the centred name, and, with attributes, a
// divider and one row per attribute.
void writeEntity(std::string& out, const GraphNode& box, const std::vector<std::string>& attributes) {
  Tag(out, "rect").attr("class", "tm-mermaid__class-box").num("x", box.x).num("y", box.y).num("width", box.w)
      .num("height", box.h).attr("rx", "4").close();
  Tag(out, "rect").attr("class", "tm-mermaid__er-header").num("x", box.x).num("y", box.y).num("width", box.w)
      .num("height", kHeaderHeight).attr("rx", "4").close();
  Tag(out, "text").attr("class", "tm-mermaid__class-name").num("x", box.x + box.w / 2).num("y", box.y + 14)
      .attr("text-anchor", "middle").attr("dominant-baseline", "central").lines(box.label, box.x + box.w / 2, Tag::Stack::Centred);
  if (attributes.empty()) return;
  const double top = box.y + kHeaderHeight;
  Tag(out, "line").attr("class", "tm-mermaid__class-divider").num("x1", box.x).num("y1", top).num("x2", box.x + box.w)
      .num("y2", top).close();
  // Row i's baseline is top + 4 + (i+1)·kLineHeight − 5, so the first row sits one line height
  // below the divider, less 1.
  for (std::size_t i = 0; i < attributes.size(); ++i)
    Tag(out, "text").attr("class", "tm-mermaid__class-member").num("x", box.x + 10)
        .num("y", top + 4 + static_cast<double>(i + 1) * kLineHeight - 5).text(attributes[i]);
}

}  // namespace

std::string writeErDiagram(const ErModel& model, LayoutSize size, EdgeStyle style) {
  const auto& boxes = model.entities.nodes();
  std::string out;
  out.reserve(1024 + boxes.size() * 400 + model.relations.size() * 200);
  openEnvelope(out, wholeSize(size.w), wholeSize(size.h));
  const std::string base = nextMarkerId("tm-mmd-er-");
  writeMarkers(out, base);
  std::vector<EdgeLabel> labels;
  for (const auto& relation : model.relations) {
    Attributes extra;
    if (relation.dashed) extra.emplace_back("stroke-dasharray", "5 4");
    // The left end's symbol goes at `from`, as marker-start; the right end's goes at `to`.
    extra.emplace_back("marker-start", markerUrl(base, relation.left));
    extra.emplace_back("marker-end", markerUrl(base, relation.right));
    const GraphNode& from = boxes[static_cast<std::size_t>(relation.from)];
    const GraphNode& to = boxes[static_cast<std::size_t>(relation.to)];
    // Labels are gathered into `labels` instead of written now, so they can be pushed apart and
    // drawn after the entities.
    writeEdge(out, routeEdge(from, to, true, style), extra, relation.label, &labels);
  }
  // Labels go on top of the entities, pushed apart where relations meet at one entity.
  separateLabels(labels);
  // Entities are drawn after the edges, so the boxes cover the edges' ends.
  for (std::size_t i = 0; i < boxes.size(); ++i) writeEntity(out, boxes[i], model.attributes[i]);
  for (const auto& label : labels) writeEdgeLabel(out, label);
  closeEnvelope(out);
  return out;
}

}  // namespace vellit::mermaid
