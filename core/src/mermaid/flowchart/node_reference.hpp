// A node as a flowchart statement mentions it: an id, optionally with a label and shape
// in one of the bracket forms or the attribute form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "../layered/graph.hpp"

namespace vellit::mermaid {

struct NodeReference {
  std::string_view id;
  std::string label;
  Shape shape = Shape::Rect;
  bool explicitForm = false;  // a bracket or attribute form gave label and shape
  std::string_view className;  // from a trailing ":::name", else empty
};

// Reads a node reference; none when the text does not start with an id character
// (A–Z, a–z, 0–9, "_", ".", "-"). Examples: "B{Ok?}" is a diamond labelled "Ok?";
// "A@{ shape: db, label: 'x, y' }" a cylinder labelled "x, y"; "A & B" just "A".
std::optional<NodeReference> parseNodeReference(std::string_view text);

// The shape an attribute form's `shape` value names (any case); rect for unknown names.
Shape shapeNamed(std::string_view name);

}  // namespace vellit::mermaid
