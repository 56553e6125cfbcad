/*
 * Reads one node reference. An optional trailing ":::class" is split off first, then the id is
 * taken from the leading id characters. What follows the id decides the label and shape: either an
 * "@{...}" attribute list, or one bracket form that must span the rest exactly. Bracket labels are
 * unquoted, read as markdown and stripped of icons, while attribute labels are used as written.
 */
#include "node_reference.hpp"

#include <utility>
#include <vector>

#include "../toolkit/source_text.hpp"
#include "markdown_label.hpp"

namespace vellit::mermaid {

namespace {

// Aliases for an attribute form's shape value, compared after lowercasing.
constexpr std::pair<std::string_view, Shape> kShapeNames[] = {
    {"rect", Shape::Rect}, {"rectangle", Shape::Rect}, {"process", Shape::Rect}, {"proc", Shape::Rect},
    {"rounded", Shape::Round}, {"rounded-rectangle", Shape::Round}, {"event", Shape::Round},
    {"stadium", Shape::Stadium}, {"pill", Shape::Stadium}, {"terminal", Shape::Stadium}, {"term", Shape::Stadium},
    {"subprocess", Shape::Subroutine}, {"subroutine", Shape::Subroutine}, {"framed-rectangle", Shape::Subroutine},
    {"subproc", Shape::Subroutine}, {"fr-rect", Shape::Subroutine},
    {"cylinder", Shape::Cylinder}, {"cyl", Shape::Cylinder}, {"database", Shape::Cylinder}, {"db", Shape::Cylinder},
    {"lin-cyl", Shape::Cylinder},
    {"diamond", Shape::Diamond}, {"decision", Shape::Diamond}, {"question", Shape::Diamond}, {"diam", Shape::Diamond},
    {"rhombus", Shape::Diamond},
    {"hexagon", Shape::Hexagon}, {"hex", Shape::Hexagon}, {"prepare", Shape::Hexagon},
    {"circle", Shape::Circle}, {"circ", Shape::Circle},
    {"double-circle", Shape::DoubleCircle}, {"dbl-circ", Shape::DoubleCircle},
    {"lean-r", Shape::Parallelogram}, {"lean-l", Shape::Parallelogram}, {"lean-right", Shape::Parallelogram},
    {"lean-left", Shape::Parallelogram}, {"parallelogram", Shape::Parallelogram}, {"in-out", Shape::Parallelogram},
    {"out-in", Shape::Parallelogram},
    {"paper-tape", Shape::PaperTape}, {"flag", Shape::PaperTape}, {"document", Shape::PaperTape},
    {"doc", Shape::PaperTape}, {"notch-rect", Shape::PaperTape},
};

// In the table below, each two-character pair comes before its one-character prefix. This makes
// "((x))" a circle labelled "x" rather than a round node labelled "(x)".
struct BracketForm {
  std::string_view open;
  std::string_view close;
  Shape shape;
};

// Tried in this order; the whole rest of the reference must be one of them.
constexpr BracketForm kBracketForms[] = {
    {"((", "))", Shape::Circle},     {"([", "])", Shape::Stadium},      {"{{", "}}", Shape::Hexagon},
    {"[[", "]]", Shape::Subroutine}, {"[(", ")]", Shape::Cylinder},     {"[/", "/]", Shape::Parallelogram},
    {"[", "]", Shape::Rect},         {"(", ")", Shape::Round},          {"{", "}", Shape::Diamond},
    {">", "]", Shape::Rect},
};

// An id scan stops at the first character outside word characters, "." and "-", such as a space, a
// bracket or "@".
bool isIdChar(char c) { return isWordChar(c) || c == '.' || c == '-'; }

// The pieces of an attribute list split at commas outside single or double quotes.
std::vector<std::string_view> splitAttributes(std::string_view inner) {
  std::vector<std::string_view> pieces;
  // Holds the open quote character, or 0. Only the same character closes it, and commas split
  // pieces only while it is 0.
  char quote = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < inner.size(); ++i) {
    const char c = inner[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ',') {
      pieces.push_back(inner.substr(start, i - start));
      start = i + 1;
    }
  }
  // The last piece is always pushed, so "shape: db, label: 'x, y'" gives two pieces and an empty
  // list gives one empty piece.
  pieces.push_back(inner.substr(start));
  return pieces;
}

void readAttributes(std::string_view inner, NodeReference& ref) {
  std::optional<std::string_view> shape, label, title;
  for (const auto piece : splitAttributes(inner)) {
    const std::size_t colon = piece.find(':');
    // Pieces without a colon are skipped. The key ends at the first colon, so "label: a:b" gives
    // the value "a:b", and a repeated key keeps its last value.
    if (colon == std::string_view::npos) continue;
    const std::string key = toLowerAscii(stripQuotes(piece.substr(0, colon)));
    const std::string_view value = stripQuotes(piece.substr(colon + 1));
    if (key == "shape") shape = value;
    else if (key == "label") label = value;
    else if (key == "title") title = value;
  }
  // A missing shape key means rect. The label comes from label, else title, else the id.
  ref.shape = shape ? shapeNamed(*shape) : Shape::Rect;
  ref.label = label ? *label : (title ? *title : ref.id);
}

// Icon names ("fa:fa-car Car", "fab:fa-github") are not drawn: the text beside them is.
std::string withoutIcons(std::string label) {
  // Example: in "fa:fa-car Car", ":fa-" is found at 2, start moves back over "fa" to 0, and end
  // moves over "car" to 9 and past the space to 10. Erasing [0, 10) leaves "Car"; the search then
  // resumes at 0.
  for (std::size_t at = label.find(":fa-"); at != std::string::npos; at = label.find(":fa-", at)) {
    std::size_t start = at;
    while (start > 0 && isWordChar(label[start - 1])) --start;
    std::size_t end = at + 4;
    while (end < label.size() && (isWordChar(label[end]) || label[end] == '-')) ++end;
    if (end < label.size() && label[end] == ' ') ++end;
    label.erase(start, end - start);
    at = start;
  }
  return label;
}

}  // namespace

Shape shapeNamed(std::string_view name) {
  const std::string lower = toLowerAscii(name);
  for (const auto& [alias, shape] : kShapeNames)
    if (lower == alias) return shape;
  return Shape::Rect;
}

namespace {

// Splits a trailing ":::name" (names of word characters, "-" and ",") off a reference.
std::string_view takeClassName(std::string_view& text) {
  // The last ":::" counts. An empty name, or one holding any other character, splits nothing off.
  // "A[x]:::warn" becomes "A[x]" with the name "warn", while "a,b" stays one name that assignClass
  // later splits.
  const std::size_t at = text.rfind(":::");
  if (at == std::string_view::npos || at + 3 >= text.size()) return {};
  const std::string_view name = text.substr(at + 3);
  for (const char c : name)
    if (!isWordChar(c) && c != '-' && c != ',') return {};
  text = trimSpace(text.substr(0, at));
  return name;
}

}  // namespace

std::optional<NodeReference> parseNodeReference(std::string_view text) {
  text = trimSpace(text);
  // The class is removed first so that the bracket forms below see their closing token as the last
  // character.
  const std::string_view className = takeClassName(text);
  std::size_t idEnd = 0;
  while (idEnd < text.size() && isIdChar(text[idEnd])) ++idEnd;
  if (idEnd == 0) return std::nullopt;
  NodeReference ref;
  ref.className = className;
  ref.id = text.substr(0, idEnd);
  ref.label = ref.id;
  const std::string_view rest = text.substr(skipSpace(text, idEnd));
  if (rest.size() >= 3 && rest.starts_with("@{") && rest.ends_with("}")) {
    readAttributes(rest.substr(2, rest.size() - 3), ref);
    ref.explicitForm = true;
    return ref;
  }
  for (const auto& form : kBracketForms) {
    // The size check stops open and close from sharing characters. For example, "[/]" fails "[/"
    // "/]" and is read by "[" "]" as a rect labelled "/".
    if (rest.size() < form.open.size() + form.close.size() || !rest.starts_with(form.open) || !rest.ends_with(form.close))
      continue;
    ref.label = withoutIcons(markdownLabel(stripQuotes(rest.substr(form.open.size(), rest.size() - form.open.size() - form.close.size()))));
    ref.shape = form.shape;
    ref.explicitForm = true;
    return ref;
  }
  return ref;  // anything else after the id is not part of the reference
}

}  // namespace vellit::mermaid
