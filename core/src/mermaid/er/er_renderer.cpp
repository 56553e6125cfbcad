#include <algorithm>

#include "../kind_renderers.hpp"
#include "../layered/layered_layout.hpp"
#include "../toolkit/text_measure.hpp"
#include "er_model.hpp"

namespace vellit::mermaid {

namespace {

constexpr double kErRankGap = 120;

void sizeEntity(GraphNode& box, const std::vector<std::string>& attributes) {
  std::size_t widest = labelWidth(box.label) + 2;
  for (const auto& line : attributes) widest = std::max(widest, textLength(line));
  box.w = std::max(110.0, static_cast<double>(widest) * kCharWidth + 20);
  box.h = 28 + (attributes.empty() ? 0 : static_cast<double>(attributes.size()) * kLineHeight + 8);
}

}  // namespace

RenderResult renderErDiagram(const DiagramSource& source, const MermaidOptions& options) {
  ErModel model = parseErDiagram(source.statements());
  if (model.entities.empty()) return RenderResult::failure("No entities found in ER diagram.");
  auto& boxes = model.entities.nodes();
  for (std::size_t i = 0; i < boxes.size(); ++i) sizeEntity(boxes[i], model.attributes[i]);
  std::vector<GraphEdge> edges;
  edges.reserve(model.relations.size());
  for (const auto& r : model.relations) edges.push_back({r.from, r.to, r.label, false, LineStyle::Solid});
  const LayoutSize size = layoutGraph(boxes, edges, Direction::TB, kErRankGap);
  return RenderResult::success(writeErDiagram(model, size, options.edgeStyle.value_or(EdgeStyle::Curve)));
}

}  // namespace vellit::mermaid
