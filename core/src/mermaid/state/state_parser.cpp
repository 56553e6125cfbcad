#include <optional>

#include "../toolkit/source_text.hpp"
#include "state_model.hpp"

namespace vellit::mermaid {

namespace {

struct MarkerShape {
  std::string_view name;
  Shape shape;
};

constexpr MarkerShape kMarkerShapes[] = {
    {"<<choice>>", Shape::Choice}, {"<<fork>>", Shape::Fork}, {"<<join>>", Shape::Fork},
};

constexpr std::string_view kPseudoState = "[*]";

class StateParser {
 public:
  void statement(std::string_view s) {
    if (startsWithKeyword(s, "note") || startsWithKeyword(s, "direction") || s.starts_with('}')) return;
    const auto afterState = afterKeywordAndSpace(s, "state");
    if (afterState && markerState(*afterState)) return;
    if (afterState && aliasedState(*afterState)) return;
    if (transition(s)) return;
    if (description(s)) return;
    if (afterState) declaredState(*afterState);
  }

  NodeList& nodes() { return nodes_; }
  std::vector<GraphEdge>& edges() { return edges_; }

 private:
  // "state <id> <<choice>>", "<<fork>>" or "<<join>>".
  bool markerState(std::string_view rest) {
    const std::size_t idEnd = findSpace(rest, 0);
    const std::string_view kind = trimSpace(rest.substr(idEnd));
    for (const auto& marker : kMarkerShapes) {
      if (!equalsIgnoringCase(kind, marker.name)) continue;
      GraphNode& node = nodes_[state(rest.substr(0, idEnd), std::nullopt)];
      node.shape = marker.shape;
      node.label.clear();
      return true;
    }
    return false;
  }

  // `state "<label>" as <id>`, optionally opening a composite state with "{".
  bool aliasedState(std::string_view rest) {
    if (!rest.starts_with('"')) return false;
    const std::size_t close = rest.find('"', 1);
    if (close == std::string_view::npos || !isSpaceAt(rest, close + 1)) return false;
    const std::size_t as = skipSpace(rest, close + 1);
    if (!startsWithIgnoringCase(rest.substr(as), "as") || !isSpaceAt(rest, as + 2)) return false;
    const auto id = declaredId(rest.substr(as + 2));
    if (!id) return false;
    state(*id, rest.substr(1, close - 1));
    return true;
  }

  // "<from> --> <to>" with an optional ": <label>".
  bool transition(std::string_view s) {
    const std::size_t arrow = s.find("-->");
    if (arrow == std::string_view::npos) return false;
    const std::string_view left = trimSpace(s.substr(0, arrow));
    std::string_view right = s.substr(arrow + 3);
    std::string_view label;
    if (const std::size_t colon = right.find(':'); colon != std::string_view::npos) {
      label = trimSpace(right.substr(colon + 1));
      right = right.substr(0, colon);
    }
    right = trimSpace(right);
    if (left.empty() || right.empty()) return false;
    const int from = left == kPseudoState ? start() : state(left, std::nullopt);
    const int to = right == kPseudoState ? finish() : state(right, std::nullopt);
    edges_.push_back({from, to, std::string(label), true, LineStyle::Solid});
    return true;
  }

  // "<id> : <text>" relabels the state.
  bool description(std::string_view s) {
    const std::size_t colon = s.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view id = trimSpace(s.substr(0, colon));
    if (id.empty() || id == kPseudoState || findSpace(id, 0) != id.size()) return false;
    const std::string_view text = trimSpace(s.substr(colon + 1));
    state(id, text.empty() ? std::nullopt : std::optional(text));
    return true;
  }

  // "state <id>", optionally followed by "{".
  void declaredState(std::string_view rest) {
    if (const auto id = declaredId(rest)) state(*id, std::nullopt);
  }

  // The id of "<id>" or "<id> {"; none when anything else follows.
  static std::optional<std::string_view> declaredId(std::string_view text) {
    text = trimSpace(text);
    std::size_t end = 0;
    while (end < text.size() && text[end] != '{' && !isSpaceAt(text, end)) ++end;
    const std::string_view after = trimSpace(text.substr(end));
    if (end == 0 || !(after.empty() || after == "{")) return std::nullopt;
    return text.substr(0, end);
  }

  int state(std::string_view id, std::optional<std::string_view> label) {
    bool created = false;
    const int index = nodes_.intern(id, &created);
    GraphNode& node = nodes_[index];
    if (created) node.shape = Shape::Round;
    if (label) node.label = *label;
    return index;
  }

  // The one start dot and the one end ring of the diagram, created at their first use.
  int start() { return marker(startNode_, "__start", Shape::Point); }
  int finish() { return marker(endNode_, "__end", Shape::StateEnd); }

  int marker(std::optional<int>& slot, std::string_view id, Shape shape) {
    if (!slot) {
      GraphNode node;
      node.id = id;
      node.shape = shape;
      slot = nodes_.addUnnamed(std::move(node));
    }
    return *slot;
  }

  NodeList nodes_;
  std::vector<GraphEdge> edges_;
  std::optional<int> startNode_, endNode_;
};

}  // namespace

StateGraph parseStateDiagram(const std::vector<std::string_view>& statements) {
  StateParser parser;
  for (std::size_t i = 1; i < statements.size(); ++i) parser.statement(statements[i]);
  return {std::move(parser.nodes()), std::move(parser.edges())};
}

}  // namespace vellit::mermaid
