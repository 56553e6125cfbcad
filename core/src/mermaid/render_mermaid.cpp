/*
 * Checks and repairs the UTF-8 of the source, separates the preamble from the statements, picks
 * the diagram kind from the first statement, and renders with that kind. Only a successful SVG is
 * decorated with the preamble; failures come back unchanged.
 */
#include <string>
#include <utility>

#include "diagram_kinds.hpp"
#include "diagram_preamble.hpp"
#include "diagram_source.hpp"
#include "vellit/mermaid.hpp"
#include "vellit/text.hpp"

namespace vellit {

RenderResult renderMermaid(std::string_view source, const MermaidOptions& options) {
  std::string repaired;
  if (!isValidUtf8(source)) {
    // Lengths are then counted consistently and the SVG is always well-formed UTF-8.
    repaired = repairUtf8(source);
    // source now views repaired, which stays in scope for the rest of the function.
    source = repaired;
  }
  mermaid::DiagramPreamble preamble;
  const std::string statements = mermaid::readPreamble(source, preamble);
  const mermaid::DiagramSource prepared(statements, std::move(preamble.settings));
  if (prepared.statements().empty()) return RenderResult::failure(std::string(mermaid::kEmptyDiagramMessage));
  const std::string_view header = prepared.statements().front();
  const auto* kind = mermaid::findDiagramKind(header);
  if (!kind) return RenderResult::failure(mermaid::unknownKindMessage(header));
  RenderResult result = kind->render(prepared, options);
  if (result.ok()) result.value = mermaid::decorateSvg(std::move(result.value), preamble);
  return result;
}

std::optional<EdgeStyle> edgeStyleNamed(std::string_view name) {
  if (name == "curve") return EdgeStyle::Curve;
  if (name == "ortho") return EdgeStyle::Ortho;
  return std::nullopt;
}

}  // namespace vellit
