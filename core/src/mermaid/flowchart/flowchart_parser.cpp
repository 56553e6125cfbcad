#include <optional>
#include <unordered_map>
#include <utility>
#include <unordered_set>

#include "../toolkit/source_text.hpp"
#include "edge_forms.hpp"
#include "flowchart_model.hpp"
#include "label_wrapping.hpp"
#include "node_reference.hpp"
#include "node_styles.hpp"

namespace vellit::mermaid {

namespace {

constexpr std::pair<std::string_view, Direction> kDirections[] = {
    {"TB", Direction::TB}, {"TD", Direction::TB}, {"BT", Direction::BT}, {"RL", Direction::RL}, {"LR", Direction::LR},
};

// Statements that link nodes or style edges, which the drawing ignores, and a `direction`
// line outside every subgraph.
constexpr std::string_view kIgnoredKeywords[] = {"direction", "click", "linkStyle"};

// The direction named by the two characters at `at`, if any.
std::optional<Direction> directionAt(std::string_view text, std::size_t at) {
  const std::string_view token = text.substr(skipSpace(text, at)).substr(0, 2);
  for (const auto& [name, direction] : kDirections)
    if (equalsIgnoringCase(token, name)) return direction;
  return std::nullopt;
}

Direction headerDirection(std::string_view header) {
  const std::size_t keyword = startsWithKeyword(header, "graph") ? 5 : 9;  // "flowchart"
  return directionAt(header, keyword).value_or(Direction::TB);
}

// Where the statement starting at `start` ends: the next ";" outside double quotes, or
// the end of the line.
std::size_t statementEnd(std::string_view line, std::size_t start) {
  bool quoted = false;
  for (std::size_t i = start; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    else if (line[i] == ';' && !quoted) return i;
  }
  return line.size();
}

class FlowchartParser {
 public:
  void statement(std::string_view text) {
    if (startsWithIgnoringCase(text, "subgraph") && isSpaceAt(text, 8)) return openSubgraph(trimSpace(text.substr(8)));
    if (equalsIgnoringCase(text, "end")) {
      if (!open_.empty()) closeSubgraph();
      return;
    }
    if (startsWithKeyword(text, "direction") && !open_.empty()) {
      model_.subgraphs[static_cast<std::size_t>(open_.back())].direction = directionAt(text, 9);
      return;
    }
    for (const auto keyword : kIgnoredKeywords)
      if (startsWithKeyword(text, keyword)) return;
    if (styles_.statement(text)) return;
    if (!edgeChain(text)) reference(text);
  }

  FlowchartModel finish(Direction direction) {
    dropNodesNamingSubgraphs();
    model_.direction = direction;
    styles_.apply(model_.nodes);
    return std::move(model_);
  }

 private:
  void openSubgraph(std::string_view rest) {
    Subgraph subgraph;
    subgraph.parent = open_.empty() ? -1 : open_.back();
    const std::size_t bracket = rest.find_first_of("[({");
    if (bracket != std::string_view::npos) {
      subgraph.id = trimSpace(rest.substr(0, bracket));
      const std::size_t labelStart = bracket + 1;
      subgraph.label = stripQuotes(rest.substr(labelStart, rest.size() - 1 > labelStart ? rest.size() - 1 - labelStart : 0));
    } else {
      subgraph.id = subgraph.label = stripQuotes(rest);
    }
    open_.push_back(static_cast<int>(model_.subgraphs.size()));
    subgraphIndex_.try_emplace(subgraph.id, static_cast<int>(model_.subgraphs.size()));
    model_.subgraphs.push_back(std::move(subgraph));
    memberSets_.emplace_back();
    reach_.push_back({-1, -1});
  }

  // The closing subgraph's nodes are inside its parent too.
  void closeSubgraph() {
    const auto [first, last] = reach_[static_cast<std::size_t>(open_.back())];
    open_.pop_back();
    if (open_.empty() || first < 0) return;
    auto& parent = reach_[static_cast<std::size_t>(open_.back())];
    if (parent.first < 0) parent.first = first;
    parent.second = last;
  }

  // Registers a node reference; the node's index, or none when the text names no node.
  std::optional<int> reference(std::string_view text) {
    auto ref = parseNodeReference(text);
    if (!ref) return std::nullopt;
    if (!ref->className.empty()) styles_.assignClass(ref->id, ref->className);
    bool created = false;
    const int index = model_.nodes.intern(ref->id, &created);
    if (created) explicit_.push_back(0);
    if (ref->explicitForm) explicit_[static_cast<std::size_t>(index)] = 1;
    if (created || ref->explicitForm) {
      GraphNode& node = model_.nodes[index];
      node.label = wrapNodeLabel(std::move(ref->label));
      node.shape = ref->shape;
    }
    if (!open_.empty()) {  // the innermost subgraph reaches it; its parents when it closes
      auto& [first, last] = reach_[static_cast<std::size_t>(open_.back())];
      if (first < 0) first = index;
      last = index;
    }
    if (!open_.empty()) {
      const auto innermost = static_cast<std::size_t>(open_.back());
      if (memberSets_[innermost].insert(index).second) model_.subgraphs[innermost].members.push_back(index);
    }
    return index;
  }

  struct Endpoint {
    int node;
    int cluster = -1;  // the subgraph meant, when the edge is written to one
  };

  // An edge's end. A plain id that names an earlier subgraph holding nodes (its own or
  // its nested subgraphs') means the subgraph: the first node mentioned inside it stands
  // for it as a target and the last one as a source, and no node of that name is made.
  std::optional<Endpoint> endpoint(std::string_view text, bool isTarget) {
    const std::string_view id = trimSpace(text);
    if (const auto it = subgraphIndex_.find(std::string(id)); it != subgraphIndex_.end()) {
      const auto [first, last] = reach_[static_cast<std::size_t>(it->second)];
      if (first >= 0 && model_.nodes.find(id) < 0) return Endpoint{isTarget ? first : last, it->second};
    }
    if (const auto node = reference(text)) return Endpoint{*node};
    return std::nullopt;
  }

  // "A --> B --> C": each edge's right text, when it is itself an edge, gives its left
  // end to the edge before. False when the statement is no edge at all.
  bool edgeChain(std::string_view text) {
    if (text.find_first_of("-=") == std::string_view::npos) return false;  // every operator has one
    const EdgeScanner scanner(text);
    auto first = scanner.edgeAt(0);
    if (!first) return false;
    std::vector<EdgeParts> chain{*first};
    while (static_cast<int>(chain.size()) < kMaxChainEdges) {
      const std::string_view right = chain.back().right;
      auto next = scanner.edgeAt(static_cast<std::size_t>(right.data() - text.data()));
      if (!next) break;
      chain.back().right = next->left;
      chain.push_back(*next);
    }
    for (const auto& part : chain) {
      const auto from = endpoint(part.left, /*isTarget=*/false);
      const auto to = endpoint(part.right, /*isTarget=*/true);
      if (from && to)
        model_.edges.push_back(
            {from->node, to->node, edgeLabel(part.label), part.directed, part.style, from->cluster, to->cluster});
    }
    return true;
  }

  // An edge written before the subgraph it names made a plain node of that name: the
  // edge now meets the subgraph (as one written after it does) and the node goes, unless
  // it has a label or shape of its own or lies in a subgraph.
  void dropNodesNamingSubgraphs() {
    if (subgraphIndex_.empty()) return;
    auto& nodes = model_.nodes.nodes();
    std::vector<int> meant(nodes.size(), -1);  // per node: the subgraph its name means
    bool any = false;
    for (std::size_t n = 0; n < nodes.size(); ++n) {
      const auto it = subgraphIndex_.find(nodes[n].id);
      if (it == subgraphIndex_.end() || explicit_[n] || reach_[static_cast<std::size_t>(it->second)].first < 0) continue;
      meant[n] = it->second;
      any = true;
    }
    if (!any) return;
    for (const auto& subgraph : model_.subgraphs)
      for (const int member : subgraph.members) meant[static_cast<std::size_t>(member)] = -1;
    NodeList kept;
    std::vector<int> index(nodes.size(), -1);
    for (std::size_t n = 0; n < nodes.size(); ++n) {
      if (meant[n] >= 0) continue;
      index[n] = kept.intern(nodes[n].id);
      kept[index[n]] = std::move(nodes[n]);
    }
    const auto end = [&](int& node, int& cluster, bool isTarget) {
      const int subgraph = meant[static_cast<std::size_t>(node)];
      if (subgraph >= 0) {
        const auto [first, last] = reach_[static_cast<std::size_t>(subgraph)];
        node = isTarget ? first : last;
        cluster = subgraph;
      }
      node = index[static_cast<std::size_t>(node)];
    };
    for (auto& edge : model_.edges) {
      end(edge.from, edge.fromCluster, /*isTarget=*/false);
      end(edge.to, edge.toCluster, /*isTarget=*/true);
    }
    for (auto& subgraph : model_.subgraphs)
      for (int& member : subgraph.members) member = index[static_cast<std::size_t>(member)];
    model_.nodes = std::move(kept);
  }

  FlowchartModel model_;
  std::vector<char> explicit_;  // per node: a label or shape was given
  NodeStyles styles_;
  std::vector<int> open_;  // indices of the open subgraphs, innermost last
  std::unordered_map<std::string, int> subgraphIndex_;  // first subgraph of each id
  std::vector<std::pair<int, int>> reach_;  // per subgraph: first and last node inside it, nested ones too
  std::vector<std::unordered_set<int>> memberSets_;
};

}  // namespace

FlowchartModel parseFlowchart(const std::vector<std::string_view>& statements) {
  FlowchartParser parser;
  for (std::size_t i = 1; i < statements.size(); ++i) {
    const std::string_view line = statements[i];
    for (std::size_t start = 0; start <= line.size();) {
      const std::size_t end = statementEnd(line, start);
      const std::string_view piece = trimSpace(line.substr(start, end - start));
      if (!piece.empty()) parser.statement(piece);
      start = end + 1;
    }
  }
  return parser.finish(headerDirection(statements.front()));
}

}  // namespace vellit::mermaid
