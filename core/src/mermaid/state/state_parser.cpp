#include <map>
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

struct NoteSideWord {
  std::string_view words;
  NoteSide side;
};

constexpr NoteSideWord kNoteSides[] = {{"left of", NoteSide::Left}, {"right of", NoteSide::Right}};

constexpr std::string_view kPseudoState = "[*]";
constexpr std::string_view kRegionBreak = "--";

class StateParser {
 public:
  explicit StateParser(const std::vector<std::string_view>& statements) : statements_(statements) {}

  StateGraph parse() {
    for (next_ = 1; next_ < statements_.size();) statement(statements_[next_++]);
    // A note names a state without declaring it: one on a state that never appears is dropped.
    for (auto& note : pendingNotes_)
      if (const int target = graph_.nodes.find(note.target); target >= 0)
        graph_.notes.push_back({target, note.side, std::move(note.text), {}});
    return std::move(graph_);
  }

 private:
  void statement(std::string_view s) {
    if (startsWithKeyword(s, "direction")) return;
    if (s.starts_with('}')) return closeComposite();
    if (s == kRegionBreak) return breakRegion();
    if (const auto rest = afterKeywordAndSpace(s, "note")) return note(*rest);
    const auto afterState = afterKeywordAndSpace(s, "state");
    if (afterState && markerState(*afterState)) return;
    if (afterState && aliasedState(*afterState)) return;
    if (transition(s)) return;
    if (description(s)) return;
    if (afterState) declaredState(*afterState);
  }

  // "state <id> <<choice>>", "<<fork>>" or "<<join>>".
  bool markerState(std::string_view rest) {
    const std::size_t idEnd = findSpace(rest, 0);
    const std::string_view kind = trimSpace(rest.substr(idEnd));
    for (const auto& marker : kMarkerShapes) {
      if (!equalsIgnoringCase(kind, marker.name)) continue;
      GraphNode& node = graph_.nodes[state(rest.substr(0, idEnd), std::nullopt)];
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
    const int index = state(id->name, rest.substr(1, close - 1));
    if (id->opens) openComposite(index);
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
    const int from = left == kPseudoState ? pseudoState(starts_, "__start", Shape::Point) : state(left, std::nullopt);
    const int to = right == kPseudoState ? pseudoState(ends_, "__end", Shape::StateEnd) : state(right, std::nullopt);
    graph_.edges.push_back({from, to, std::string(label), true, LineStyle::Solid});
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
    const auto id = declaredId(rest);
    if (!id) return;
    const int index = state(id->name, std::nullopt);
    if (id->opens) openComposite(index);
  }

  // "left of <id> : <text>", "right of <id> : <text>", or the same without the text, whose
  // lines then follow up to "end note". Floating notes ("note \"…\" as N") are skipped.
  void note(std::string_view rest) {
    for (const auto& side : kNoteSides) {
      if (!startsWithIgnoringCase(rest, side.words) || !isSpaceAt(rest, side.words.size())) continue;
      std::string_view target = rest.substr(side.words.size());
      std::string text;
      if (const std::size_t colon = target.find(':'); colon != std::string_view::npos) {
        text = trimSpace(target.substr(colon + 1));
        target = target.substr(0, colon);
      } else {
        text = noteBody();
      }
      target = trimSpace(target);
      if (target.empty() || findSpace(target, 0) != target.size() || target == kPseudoState) return;
      pendingNotes_.push_back({target, side.side, std::move(text)});
      return;
    }
  }

  // The lines of a multi-line note up to "end note" (consumed), joined by line breaks.
  std::string noteBody() {
    std::string text;
    while (next_ < statements_.size()) {
      const std::string_view line = statements_[next_++];
      const auto afterEnd = afterKeywordAndSpace(line, "end");
      if (afterEnd && equalsIgnoringCase(*afterEnd, "note")) break;
      if (!text.empty()) text += "<br>";
      text += line;
    }
    return text;
  }

  struct DeclaredId {
    std::string_view name;
    bool opens = false;  // followed by "{"
  };

  // The id of "<id>" or "<id> {"; none when anything else follows.
  static std::optional<DeclaredId> declaredId(std::string_view text) {
    text = trimSpace(text);
    std::size_t end = 0;
    while (end < text.size() && text[end] != '{' && !isSpaceAt(text, end)) ++end;
    const std::string_view after = trimSpace(text.substr(end));
    if (end == 0 || !(after.empty() || after == "{")) return std::nullopt;
    return DeclaredId{text.substr(0, end), after == "{"};
  }

  // Statements up to the matching "}" are inside `index`. Beyond the nesting limit the
  // braces are still counted, but the states stay in the deepest composite.
  void openComposite(int index) {
    if (open_.size() >= static_cast<std::size_t>(kMaxStateNesting)) {
      ++ignoredOpens_;
      return;
    }
    graph_.scopes[static_cast<std::size_t>(index)].composite = true;
    open_.push_back({index, 0});
  }

  void closeComposite() {
    if (ignoredOpens_ > 0) {
      --ignoredOpens_;
    } else if (!open_.empty()) {
      open_.pop_back();
    }
  }

  // "--" starts the next concurrent region of the composite being read.
  void breakRegion() {
    StateScope& scope = open_.empty() ? graph_.root : graph_.scopes[static_cast<std::size_t>(open_.back().parent)];
    StatePlace& current = open_.empty() ? rootPlace_ : open_.back();
    current.region = scope.regions++;
  }

  StatePlace here() const { return open_.empty() ? rootPlace_ : open_.back(); }

  // Registers a state where the statement stands, at its first mention.
  int state(std::string_view id, std::optional<std::string_view> label) {
    bool created = false;
    const int index = graph_.nodes.intern(id, &created);
    if (created) registered(index, Shape::Round);
    if (label) graph_.nodes[index].label = *label;
    return index;
  }

  void registered(int index, Shape shape) {
    graph_.nodes[index].shape = shape;
    graph_.places.push_back(here());
    graph_.scopes.emplace_back();
  }

  // The start dot or end ring of the region being read, created at its first use.
  int pseudoState(std::map<std::pair<int, int>, int>& slots, std::string_view id, Shape shape) {
    const StatePlace place = here();
    const auto [slot, created] = slots.try_emplace({place.parent, place.region}, 0);
    if (created) {
      GraphNode node;
      node.id = id;
      slot->second = graph_.nodes.addUnnamed(std::move(node));
      registered(slot->second, shape);
    }
    return slot->second;
  }

  struct PendingNote {
    std::string_view target;
    NoteSide side;
    std::string text;
  };

  const std::vector<std::string_view>& statements_;
  std::size_t next_ = 1;
  std::vector<PendingNote> pendingNotes_;
  StateGraph graph_;
  std::vector<StatePlace> open_;  // composites being read, innermost last, each with its current region
  StatePlace rootPlace_;
  int ignoredOpens_ = 0;
  std::map<std::pair<int, int>, int> starts_, ends_;
};

}  // namespace

StateGraph parseStateDiagram(const std::vector<std::string_view>& statements) {
  return StateParser(statements).parse();
}

}  // namespace vellit::mermaid
