// The diagram engine: Mermaid source text in, one self-contained SVG document out.
//
// Everything runs synchronously on the caller's thread, measures no real text (widths are
// estimated from character counts) and reads no fonts, files or network. A render never
// fails by crashing or throwing: every input gives either SVG markup or a one-line
// message for the user.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vellit/result.hpp"

namespace vellit {

// How the graph kinds (flowchart, state, class, ER) draw their edges.
enum class EdgeStyle {
  Curve,  // one cubic Bézier curve per edge
  Ortho,  // horizontal and vertical runs joined by rounded elbows
};

struct MermaidOptions {
  // Absent: flowcharts and ER diagrams curve, state and class diagrams go orthogonal.
  std::optional<EdgeStyle> edgeStyle;
};

// The SVG markup of a diagram as the value, or why it cannot be drawn.
using RenderResult = Result<std::string>;

// Renders one diagram. The first non-comment line names the kind ("graph TD",
// "sequenceDiagram", "classDiagram", "stateDiagram-v2", "erDiagram" …).
//
// Pure apart from the process-wide marker counter: diagrams that define SVG markers take
// the next number for their marker ids, so several diagrams on one page never share an
// id. Two renders of the same source and options differ only in those ids.
//
// Example: renderMermaid("graph TD\nA --> B").svg starts with
// `<svg xmlns="http://www.w3.org/2000/svg" class="tm-mermaid__svg" role="img" viewBox="0 0 112 308"`;
// renderMermaid("").error == "Empty diagram.".
RenderResult renderMermaid(std::string_view source, const MermaidOptions& options = {});

// "curve" and "ortho" name the two edge styles; any other text names none.
std::optional<EdgeStyle> edgeStyleNamed(std::string_view name);

}  // namespace vellit
