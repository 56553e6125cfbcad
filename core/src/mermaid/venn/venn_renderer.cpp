// Venn diagram drawing: the circles where the layout (venn_layout.cpp) put them, the set
// names, then each region's items.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "../kind_renderers.hpp"
#include "../toolkit/diagram_title.hpp"
#include "../toolkit/palette.hpp"
#include "../toolkit/source_text.hpp"
#include "../toolkit/svg_builder.hpp"
#include "../toolkit/text_measure.hpp"
#include "venn_model.hpp"

namespace vellit::mermaid {

namespace {

// Vertical distance between stacked region lines. The block is centred on the region point: three
// lines at y go to y - 14, y and y + 14.
constexpr double kRegionLinePitch = 14;

void writeRegionLine(std::string& out, Point at, std::string_view text) {
  Tag(out, "text").attr("class", "tm-mermaid__venn-label").num("x", at.x).num("y", at.y).attr("text-anchor", "middle")
      .attr("dominant-baseline", "central").attr("font-size", "11px").attr("font-weight", "500").attr("fill", "currentColor")
      .attr("opacity", "0.85").lines(text, at.x, Tag::Stack::Centred);
}

void writeRegion(std::string& out, const VennRegion& region, const std::vector<std::size_t>& sets, const VennLayout& layout) {
  // An empty list means the region named no known set, so nothing is drawn for it.
  if (sets.empty()) return;
  const Point at = vennRegionPoint(sets, layout);
  std::vector<std::string> lines;
  // A label shows alone and is then followed by any items. With neither label nor items, the set
  // names are joined with the intersection sign, for union regions too: [A, B] gives "A ∩ B".
  if (!region.label.empty()) {
    lines.emplace_back(region.label);
  } else if (region.items.empty()) {
    std::string joined;
    for (const auto name : region.setNames) joined += (joined.empty() ? "" : " \u2229 ") + std::string(name);
    lines.push_back(std::move(joined));
  }
  for (const auto item : region.items) lines.emplace_back(item);
  const double first = at.y - static_cast<double>(lines.size() - 1) * kRegionLinePitch / 2;
  for (std::size_t i = 0; i < lines.size(); ++i) writeRegionLine(out, {at.x, first + static_cast<double>(i) * kRegionLinePitch}, lines[i]);
}

}  // namespace

RenderResult renderVennDiagram(const DiagramSource& source, const MermaidOptions&) {
  const VennModel model = parseVenn(source.statements());
  // A diagram with regions but no sets still fails here, before resolving or layout.
  if (model.sets.empty()) return RenderResult::failure("No sets found in venn diagram.");
  const ResolvedVenn venn = resolveVenn(model);
  const VennLayout layout = layOutVenn(venn, !model.title.empty());
  std::string out;
  openEnvelope(out, layout.width, layout.height);
  if (!model.title.empty()) writeTitle(out, layout.width, model.title);
  // Each circle takes its palette colour by set index, for both fill and stroke. The fill at 0.22
  // opacity lets overlaps show through.
  for (std::size_t i = 0; i < venn.sets.size(); ++i) {
    const std::string_view colour = paletteColor(i);
    Tag(out, "circle").attr("class", "tm-mermaid__venn-circle").num("cx", layout.centres[i].x).num("cy", layout.centres[i].y)
        .attr("r", "82").attr("fill", colour).attr("fill-opacity", "0.22").attr("stroke", colour).close();
  }
  // Names are written after every circle, and region text after every name, so that later SVG
  // elements paint over the fills.
  for (std::size_t i = 0; i < venn.sets.size(); ++i) {
    const VennSet& set = venn.sets[i];
    std::string text(set.label);
    // A set with items shows its count: "Fruit" with three items reads "Fruit (3)".
    if (!set.items.empty()) text += " (" + std::to_string(set.items.size()) + ")";
    const Point at = vennLabelPoint(layout.centres[i], layout.centroids[i]);
    Tag(out, "text").attr("class", "tm-mermaid__venn-label").num("x", at.x).num("y", at.y).attr("text-anchor", "middle")
        .attr("dominant-baseline", "central").lines(text, at.x, Tag::Stack::Centred);
  }
  // venn.regionSets runs parallel to model.regions, one entry per region in the same order.
  for (std::size_t r = 0; r < model.regions.size(); ++r) writeRegion(out, model.regions[r], venn.regionSets[r], layout);
  closeEnvelope(out);
  return RenderResult::success(std::move(out));
}

}  // namespace vellit::mermaid
