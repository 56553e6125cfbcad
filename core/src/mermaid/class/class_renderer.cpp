/*
 * Renders a class diagram: it parses, fails when no class was mentioned, lays out, then writes SVG
 * with orthogonal edges unless the options name a style.
 */
#include "../kind_renderers.hpp"
#include "class_model.hpp"

namespace vellit::mermaid {

RenderResult renderClassDiagram(const DiagramSource& source, const MermaidOptions& options) {
  ClassModel model = parseClassDiagram(source.statements());
  if (model.classes.empty()) return RenderResult::failure("No classes found in class diagram.");
  const LayoutSize size = layoutClassDiagram(model);
  return RenderResult::success(writeClassDiagram(model, size, options.edgeStyle.value_or(EdgeStyle::Ortho)));
}

}  // namespace vellit::mermaid
