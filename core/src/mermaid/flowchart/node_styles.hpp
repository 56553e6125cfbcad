// The colours a flowchart gives its nodes: "classDef name props", "class ids name",
// "style id props" and "id:::name". Only plain fill, stroke and text colours are kept;
// every other property (widths, dashes, fonts) is read and left aside.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "../layered/graph.hpp"

namespace vellit::mermaid {

// Merges "fill:#f96,stroke:#333,color:#fff" into `colours`. A value that is not a plain
// colour (letters, digits, "#", "(", ")", ",", ".", "%", spaces; no "url") is dropped, so
// that source text never reaches the style attribute unchecked.
void readColourProperties(std::string_view properties, NodeColours& colours);

class NodeStyles {
 public:
  // Reads a classDef, class or style statement; false for any other statement.
  bool statement(std::string_view text);
  // Records "id:::name".
  void assignClass(std::string_view id, std::string_view className);
  // Colours every node: the "default" class, then its classes in order, then its style lines.
  void apply(NodeList& nodes) const;

 private:
  std::unordered_map<std::string, NodeColours> classes_;
  std::vector<std::pair<std::string, std::string>> assigned_;   // node id, class name
  std::vector<std::pair<std::string, NodeColours>> styled_;     // node id, its own colours
};

}  // namespace vellit::mermaid
