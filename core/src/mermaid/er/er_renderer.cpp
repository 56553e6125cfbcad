#include <algorithm>

#include "../kind_renderers.hpp"
#include "../layered/layered_layout.hpp"
#include "../toolkit/text_measure.hpp"
#include "er_model.hpp"

namespace vellit::mermaid {

namespace {

constexpr double kErRankGap = 120;
// Attribute lines are set in a 12px monospace face, about 7.2 units a character, so they
// are measured wider than the name: a long attribute line stays inside its box.
constexpr double kAttributeCharWidth = 7.5;

void sizeEntity(GraphNode& box, const std::vector<std::string>& attributes) {
  std::size_t widestAttribute = 0;
  for (const auto& line : attributes) widestAttribute = std::max(widestAttribute, textLength(line));
  box.w = std::max({110.0, static_cast<double>(labelWidth(box.label) + 2) * kCharWidth + 20,
                    static_cast<double>(widestAttribute) * kAttributeCharWidth + 20});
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
