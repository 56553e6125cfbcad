#include "../flowchart/markdown_label.hpp"
#include "../layered/node_sizing.hpp"
#include "../toolkit/source_text.hpp"
#include "mindmap_model.hpp"

namespace vellit::mermaid {

namespace {

struct Bracket {
  std::string_view open, close;
  Shape shape;
};

// Tried in this order; the bracket must close the line. The bang "))x((" and the cloud
// ")x(" have no outline of their own here and are drawn round.
constexpr Bracket kBrackets[] = {
    {"((", "))", Shape::Circle}, {"([", "])", Shape::Stadium}, {"{{", "}}", Shape::Hexagon},
    {"[", "]", Shape::Rect},     {"(", ")", Shape::Round},      {"))", "((", Shape::Round},
    {")", "(", Shape::Round},
};

// "::icon(fa fa-book)" and ":::class" lines decorate the node above them; nothing of them is drawn.
bool isDecoration(std::string_view text) { return text.starts_with("::icon(") || text.starts_with(":::"); }

// `text` without a trailing ":::class names" suffix.
std::string_view withoutClasses(std::string_view text) {
  const std::size_t at = text.rfind(":::");
  return at == std::string_view::npos || at == 0 ? text : trimSpace(text.substr(0, at));
}

bool isIdChar(char c) { return isWordChar(c) || c == '-'; }

// "<id><open>label<close>", else a round node labelled with the whole line.
void readLabel(std::string_view text, GraphNode& node) {
  text = withoutClasses(text);
  std::size_t idEnd = 0;
  while (idEnd < text.size() && isIdChar(text[idEnd])) ++idEnd;
  const std::string_view rest = text.substr(idEnd);
  for (const auto& bracket : kBrackets) {
    if (rest.size() < bracket.open.size() + bracket.close.size() || !rest.starts_with(bracket.open) || !rest.ends_with(bracket.close))
      continue;
    node.label = markdownLabel(stripQuotes(rest.substr(bracket.open.size(), rest.size() - bracket.open.size() - bracket.close.size())));
    node.shape = bracket.shape;
    return;
  }
  node.label = text;
  node.shape = Shape::Round;
}

}  // namespace

std::vector<MindmapNode> parseMindmap(const std::vector<IndentedLine>& allLines) {
  std::vector<IndentedLine> lines;
  lines.reserve(allLines.size());
  for (const auto& line : allLines)
    if (!isDecoration(line.text)) lines.push_back(line);
  std::vector<MindmapNode> nodes(lines.size());
  std::vector<std::size_t> stack;  // open ancestors, innermost last
  for (std::size_t i = 0; i < lines.size(); ++i) {
    MindmapNode& node = nodes[i];
    node.box.id = "mm" + std::to_string(i);
    readLabel(lines[i].text, node.box);
    sizeNode(node.box);
    while (!stack.empty() && lines[stack.back()].indent >= lines[i].indent) stack.pop_back();
    if (!stack.empty()) {
      node.parent = static_cast<int>(stack.back());
      node.depth = nodes[stack.back()].depth + 1;
      nodes[stack.back()].children.push_back(i);
    }
    stack.push_back(i);
  }
  return nodes;
}

}  // namespace vellit::mermaid
