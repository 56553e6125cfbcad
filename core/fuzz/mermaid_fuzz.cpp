// Any bytes as a diagram source: rendering must not crash, hang or read out of bounds,
// and must give either SVG or a message.
//
// The first byte picks the edge style and, so that every kind's parser is reached often,
// a header line to put before the rest (or none, to exercise kind detection itself).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "vellit/mermaid.hpp"

namespace {

constexpr std::string_view kHeaders[] = {
    "", "graph TD\n", "flowchart LR\n", "graph BT\n", "flowchart RL\n", "sequenceDiagram\n",
    "classDiagram\n", "stateDiagram-v2\n", "erDiagram\n",
    "pie showData title T\n", "gantt\n", "quadrantChart\n", "timeline\n", "gitGraph\n", "venn\n",
    "mindmap\n", "kanban\n", "treeview\n", "swimlane\n",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t control = data[0];
  vellit::MermaidOptions options;
  if (control & 1) options.edgeStyle = (control & 2) ? vellit::EdgeStyle::Ortho : vellit::EdgeStyle::Curve;
  std::string source(kHeaders[(control >> 2) % std::size(kHeaders)]);
  source.append(reinterpret_cast<const char*>(data + 1), size - 1);
  const vellit::RenderResult result = vellit::renderMermaid(source, options);
  // Exactly one of the two shapes.
  if (result.ok() == result.value.empty()) std::abort();
  if (result.ok() && !result.value.starts_with("<svg ")) std::abort();
  return 0;
}
