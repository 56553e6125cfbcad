/*
 * Finds the renderer for a diagram from its header line and words the message for a header that
 * matches none. findDiagramKind walks the table in order and returns the first kind whose header
 * keyword opens the header; unknownKindMessage tells kinds that are known but not drawn apart from
 * unrecognised text.
 */
#include "diagram_kinds.hpp"

#include <string>

#include "kind_renderers.hpp"
#include "toolkit/source_text.hpp"

namespace vellit::mermaid {

namespace {

// In the order the headers are tested.
constexpr DiagramKind kDiagramKinds[] = {
    {"flowchart", {"graph", "flowchart"}, renderFlowchart},
    {"pie", {"pie", {}}, renderPieChart},
    {"sequence", {"sequenceDiagram", {}}, renderSequenceDiagram},
    {"class", {"classDiagram", {}}, renderClassDiagram},
    {"state", {"stateDiagram", "stateDiagram-v2"}, renderStateDiagram},
    {"kanban", {"kanban", {}}, renderKanbanBoard},
    {"mindmap", {"mindmap", {}}, renderMindmap},
    {"timeline", {"timeline", {}}, renderTimeline},
    {"ER", {"erDiagram", {}}, renderErDiagram},
    {"gitGraph", {"gitGraph", {}}, renderGitGraph},
    {"gantt", {"gantt", {}}, renderGanttChart},
    {"quadrant", {"quadrantChart", {}}, renderQuadrantChart},
    {"venn", {"venn", {}}, renderVennDiagram},
    {"treeview", {"treeview", {}}, renderTreeview},
    {"swimlane", {"swimlane", {}}, renderSwimlane},
};

// Kinds recognised by their header (a plain, case-sensitive prefix) but not drawn.
constexpr std::string_view kUnsupportedHeaders[] = {
    "journey", "requirementDiagram", "C4Context", "sankey-beta", "block-beta", "xychart-beta",
};

// This list is text of its own and is not built from kDiagramKinds.
constexpr std::string_view kSupportedList =
    "flowchart, pie, sequence, class, state, ER, kanban, mindmap, timeline, gitGraph, gantt, quadrant, venn, "
    "treeview, swimlane";

constexpr std::string_view kUnrecognizedMessage =
    "Unrecognized diagram. Start with a supported keyword (e.g. \"graph TD\", \"sequenceDiagram\", \"gitGraph\", "
    "\"quadrantChart\", \"venn\", \"treeview\", \"swimlane\").";

}  // namespace

const DiagramKind* findDiagramKind(std::string_view header) {
  for (const auto& kind : kDiagramKinds)
    for (const auto keyword : kind.headers)
      if (!keyword.empty() && startsWithKeyword(header, keyword)) return &kind;
  return nullptr;
}

std::string unknownKindMessage(std::string_view header) {
  for (const auto keyword : kUnsupportedHeaders)
    if (header.starts_with(keyword))
      return "Unsupported diagram type: " + std::string(keyword) + ". Supported: " + std::string(kSupportedList) + ".";
  return std::string(kUnrecognizedMessage);
}

}  // namespace vellit::mermaid
