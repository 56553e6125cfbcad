// The diagram kinds the engine draws, found by the keyword that opens their header line.
//
// One entry per kind: its header keywords and its renderer. A kind added later takes its
// place in this table and nothing else changes. A header that names a kind the engine
// knows of but does not draw gets the "Unsupported diagram type" message; any other
// header the "Unrecognized diagram" one.
#pragma once

#include <array>
#include <string_view>

#include "diagram_source.hpp"
#include "vellit/mermaid.hpp"

namespace vellit::mermaid {

using Renderer = RenderResult (*)(const DiagramSource& source, const MermaidOptions& options);

struct DiagramKind {
  std::string_view name;
  // Compared without regard to case, each followed by a word boundary.
  std::array<std::string_view, 2> headers;
  Renderer render;
};

// The kind whose keyword opens `header`, or null.
const DiagramKind* findDiagramKind(std::string_view header);

// The message for a header that names no kind the engine draws.
std::string unknownKindMessage(std::string_view header);

inline constexpr std::string_view kEmptyDiagramMessage = "Empty diagram.";

}  // namespace vellit::mermaid
