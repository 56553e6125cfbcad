#include "state_layout.hpp"

#include <algorithm>

#include "../layered/layered_layout.hpp"
#include "../layered/node_sizing.hpp"
#include "../toolkit/svg_builder.hpp"
#include "../toolkit/text_measure.hpp"

namespace vellit::mermaid {

namespace {

constexpr double kTitlePadding = 8;     // above and below a composite's name
constexpr double kTitleSidePadding = 16;
constexpr double kNoteStackGap = 8;     // between notes on one side of a state
constexpr std::size_t kNoteWrap = 28;   // characters per note line

// Edges grouped by the region whose layout places them, as pairs of that region's members.
struct RegionEdge {
  int from, to;  // node indices of the members the real ends lie in
  int edge;      // index in the graph's edges
};

class StateLayout {
 public:
  explicit StateLayout(StateGraph& graph)
      : graph_(graph), nodes_(graph.nodes.nodes()), count_(static_cast<int>(nodes_.size())) {}

  LayoutSize run() {
    collectMembers();
    sizeNotes();
    liftEdges();
    for (int n = count_ - 1; n >= 0; --n)
      if (isComposite(n)) layOutComposite(n);
    const LayoutSize size = layOutRegions(-1, 0);
    makeAbsolute();
    return size;
  }

 private:
  StateScope& scope(int owner) { return owner < 0 ? graph_.root : graph_.scopes[static_cast<std::size_t>(owner)]; }
  const StatePlace& place(int n) const { return graph_.places[static_cast<std::size_t>(n)]; }
  bool isComposite(int n) { return graph_.scopes[static_cast<std::size_t>(n)].composite; }

  // Slot of the member list of region `region` of `owner` (-1: the diagram).
  std::vector<int>& members(int owner, int region) {
    return regionMembers_[static_cast<std::size_t>(owner + 1)][static_cast<std::size_t>(region)];
  }

  void collectMembers() {
    regionMembers_.resize(static_cast<std::size_t>(count_ + 1));
    regionMembers_[0].resize(static_cast<std::size_t>(graph_.root.regions));
    // Only composites hold members: the others keep no lists at all.
    for (int n = 0; n < count_; ++n)
      if (isComposite(n))
        regionMembers_[static_cast<std::size_t>(n + 1)].resize(static_cast<std::size_t>(graph_.scopes[static_cast<std::size_t>(n)].regions));
    depth_.assign(static_cast<std::size_t>(count_), 0);
    unitIndex_.assign(static_cast<std::size_t>(count_), 0);
    for (int n = 0; n < count_; ++n) {
      const StatePlace& p = place(n);
      members(p.parent, p.region).push_back(n);
      if (p.parent >= 0) depth_[static_cast<std::size_t>(n)] = depth_[static_cast<std::size_t>(p.parent)] + 1;
    }
    // A composite with nothing inside is drawn as a plain state.
    for (int n = 0; n < count_; ++n) {
      StateScope& s = graph_.scopes[static_cast<std::size_t>(n)];
      if (!s.composite) continue;
      bool any = false;
      for (const auto& region : regionMembers_[static_cast<std::size_t>(n + 1)]) any = any || !region.empty();
      s.composite = any;
    }
    for (int n = 0; n < count_; ++n)
      if (!isComposite(n)) sizeNode(nodes_[static_cast<std::size_t>(n)]);
  }

  void sizeNotes() {
    notesOf_.resize(static_cast<std::size_t>(count_));
    for (std::size_t i = 0; i < graph_.notes.size(); ++i) {
      StateNote& note = graph_.notes[i];
      const auto lines = wrapLabel(note.text, kNoteWrap);
      std::size_t longest = 0;
      for (const auto& line : lines) longest = std::max(longest, textLength(line));
      note.box.w = std::max(80.0, static_cast<double>(longest) * kCharWidth + 20);
      note.box.h = static_cast<double>(lines.size()) * kLineHeight + 14;
      notesOf_[static_cast<std::size_t>(note.target)].push_back(static_cast<int>(i));
    }
  }

  // Each edge joins, in the layout, the two members of one region that hold its ends: the
  // ends are lifted to the level where they first share a parent. An edge whose ends sit
  // in different regions, or one inside the other, takes no part in the layout.
  void liftEdges() {
    regionEdges_.resize(regionMembers_.size());
    for (std::size_t e = 0; e < graph_.edges.size(); ++e) {
      int a = graph_.edges[e].from, b = graph_.edges[e].to;
      if (a != b) {
        while (depth_[static_cast<std::size_t>(a)] > depth_[static_cast<std::size_t>(b)]) a = place(a).parent;
        while (depth_[static_cast<std::size_t>(b)] > depth_[static_cast<std::size_t>(a)]) b = place(b).parent;
        while (place(a).parent != place(b).parent) {
          a = place(a).parent;
          b = place(b).parent;
        }
        if (a == b || place(a).region != place(b).region) continue;
      }
      regionEdges_[static_cast<std::size_t>(place(a).parent + 1)].push_back({a, b, static_cast<int>(e)});
    }
  }

  // The width taken by the notes on one side of `n`, and their stacked height.
  struct NoteColumn {
    double w = 0, h = 0;
  };

  NoteColumn noteColumn(int n, NoteSide side) {
    NoteColumn column;
    for (const int i : notesOf_[static_cast<std::size_t>(n)]) {
      const StateNote& note = graph_.notes[static_cast<std::size_t>(i)];
      if (note.side != side) continue;
      column.w = std::max(column.w, note.box.w);
      column.h += (column.h > 0 ? kNoteStackGap : 0) + note.box.h;
    }
    return column;
  }

  // Lays out the regions of `owner` side by side and returns their joint size; members are
  // left relative to the owner's top-left corner, `top` below it.
  LayoutSize layOutRegions(int owner, double top) {
    StateScope& s = scope(owner);
    const double rankGap = owner < 0 ? kRankGap : kInnerRankGap;
    std::vector<std::vector<RegionEdge>> edgesByRegion(static_cast<std::size_t>(s.regions));
    for (const auto& edge : regionEdges_[static_cast<std::size_t>(owner + 1)])
      edgesByRegion[static_cast<std::size_t>(place(edge.from).region)].push_back(edge);
    LayoutSize total{0, 0};
    s.dividers.clear();
    for (int r = 0; r < s.regions; ++r) {
      const auto& list = members(owner, r);
      if (list.empty()) continue;
      if (total.w > 0) s.dividers.push_back(total.w);
      const LayoutSize size = layOutRegion(list, edgesByRegion[static_cast<std::size_t>(r)], rankGap, {total.w, top});
      total.w += size.w;
      total.h = std::max(total.h, size.h);
    }
    return total;
  }

  // One layered layout over the members of a region, each a unit of the state and the
  // notes beside it; `origin` is the region's top-left corner within its owner.
  LayoutSize layOutRegion(const std::vector<int>& list, const std::vector<RegionEdge>& edges, double rankGap,
                          Point origin) {
    // A diagram without composites, regions or notes is one plain graph: laid out as it is.
    if (list.size() == nodes_.size() && graph_.notes.empty() && origin.x == 0 && origin.y == 0)
      return layoutGraph(nodes_, graph_.edges, Direction::TB, rankGap);
    std::vector<GraphNode> units(list.size());
    for (std::size_t u = 0; u < list.size(); ++u) {
      const GraphNode& node = nodes_[static_cast<std::size_t>(list[u])];
      const NoteColumn left = noteColumn(list[u], NoteSide::Left), right = noteColumn(list[u], NoteSide::Right);
      units[u].w = node.w + (left.w > 0 ? left.w + kNoteGap : 0) + (right.w > 0 ? right.w + kNoteGap : 0);
      units[u].h = std::max({node.h, left.h, right.h});
      unitIndex_[static_cast<std::size_t>(list[u])] = static_cast<int>(u);
    }
    std::vector<GraphEdge> local;
    local.reserve(edges.size());
    for (const auto& edge : edges)
      local.push_back({unitIndex_[static_cast<std::size_t>(edge.from)], unitIndex_[static_cast<std::size_t>(edge.to)], graph_.edges[static_cast<std::size_t>(edge.edge)].label, true,
                       LineStyle::Solid});
    const LayoutSize size = layoutGraph(units, local, Direction::TB, rankGap);
    for (std::size_t u = 0; u < list.size(); ++u) placeUnit(list[u], units[u], origin);
    return size;
  }

  // The state in its unit (notes to its left and right, all centred on it vertically),
  // relative to the owner; notes relative to the state.
  void placeUnit(int n, const GraphNode& unit, Point origin) {
    GraphNode& node = nodes_[static_cast<std::size_t>(n)];
    const NoteColumn left = noteColumn(n, NoteSide::Left);
    node.rank = unit.rank;
    node.x = origin.x + unit.x + (left.w > 0 ? left.w + kNoteGap : 0);
    node.y = origin.y + unit.y + (unit.h - node.h) / 2;
    for (const NoteSide side : {NoteSide::Left, NoteSide::Right}) {
      const NoteColumn column = noteColumn(n, side);
      double y = (node.h - column.h) / 2;
      for (const int i : notesOf_[static_cast<std::size_t>(n)]) {
        StateNote& note = graph_.notes[static_cast<std::size_t>(i)];
        if (note.side != side) continue;
        note.box.x = side == NoteSide::Left ? -kNoteGap - note.box.w : node.w + kNoteGap;
        note.box.y = y;
        y += note.box.h + kNoteStackGap;
      }
    }
  }

  // A composite's size: its regions below a band for its name.
  void layOutComposite(int n) {
    GraphNode& node = nodes_[static_cast<std::size_t>(n)];
    StateScope& s = graph_.scopes[static_cast<std::size_t>(n)];
    s.titleBand = static_cast<double>(labelLineCount(node.label)) * kLineHeight + 2 * kTitlePadding;
    const LayoutSize inner = layOutRegions(n, s.titleBand);
    const double titleWidth = static_cast<double>(labelWidth(node.label)) * kCharWidth + 2 * kTitleSidePadding;
    node.w = std::max(inner.w, titleWidth);
    node.h = s.titleBand + inner.h;
    // A name wider than the inside centres the regions under it.
    const double shift = (node.w - inner.w) / 2;
    if (shift <= 0) return;
    for (auto& x : s.dividers) x += shift;
    for (const auto& region : regionMembers_[static_cast<std::size_t>(n + 1)])
      for (const int member : region) nodes_[static_cast<std::size_t>(member)].x += shift;
  }

  // Every parent comes before its members in node order, so one pass in that order turns
  // positions relative to the parent into absolute ones.
  void makeAbsolute() {
    for (int n = 0; n < count_; ++n) {
      const int parent = place(n).parent;
      if (parent < 0) continue;
      GraphNode& node = nodes_[static_cast<std::size_t>(n)];
      const GraphNode& owner = nodes_[static_cast<std::size_t>(parent)];
      node.x += owner.x;
      node.y += owner.y;
    }
    for (auto& note : graph_.notes) {
      const GraphNode& target = nodes_[static_cast<std::size_t>(note.target)];
      note.box.x += target.x;
      note.box.y += target.y;
    }
  }

  StateGraph& graph_;
  std::vector<GraphNode>& nodes_;
  int count_;
  std::vector<std::vector<std::vector<int>>> regionMembers_;  // by owner + 1, then region
  std::vector<std::vector<RegionEdge>> regionEdges_;          // by owner + 1
  std::vector<int> depth_;
  std::vector<std::vector<int>> notesOf_;
  std::vector<int> unitIndex_;  // node → its unit in the region being laid out
};

}  // namespace

LayoutSize layoutStateDiagram(StateGraph& graph) { return StateLayout(graph).run(); }

}  // namespace vellit::mermaid
