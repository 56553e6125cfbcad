#include "state_routes.hpp"

#include <algorithm>

#include "../layered/layered_layout.hpp"
#include "../toolkit/svg_builder.hpp"
#include "../toolkit/text_measure.hpp"

namespace vellit::mermaid {

namespace {

class TransitionRouter {
 public:
  TransitionRouter(const StateGraph& graph, EdgeStyle style)
      : graph_(graph), nodes_(graph.nodes.nodes()), style_(style) {}

  std::vector<EdgeRoute> run() {
    measureRanks();
    std::vector<EdgeRoute> routes;
    routes.reserve(graph_.edges.size());
    for (const auto& edge : graph_.edges) routes.push_back(route(edge));
    return routes;
  }

 private:
  const StatePlace& place(int n) const { return graph_.places[static_cast<std::size_t>(n)]; }

  // Whether composite `owner` holds node `n` at any depth.
  bool holds(int owner, int n) const {
    for (int p = place(n).parent; p >= 0; p = place(p).parent)
      if (p == owner) return true;
    return false;
  }

  EdgeRoute route(const GraphEdge& edge) {
    const GraphNode& from = nodes_[static_cast<std::size_t>(edge.from)];
    const GraphNode& to = nodes_[static_cast<std::size_t>(edge.to)];
    if (edge.from == edge.to) return routeEdge(from, to, true, style_);
    const StatePlace& a = place(edge.from);
    const StatePlace& b = place(edge.to);
    const bool oneRegion = a.parent == b.parent && a.region == b.region;
    const bool adjacent = oneRegion ? to.rank == from.rank + 1 : to.y >= from.y + from.h;
    if (adjacent) {
      if (oneRegion) return betweenRanks(edge, from, to);
      GraphNode source, target;  // the boxes alone, ranked as neighbours
      source.x = from.x, source.y = from.y, source.w = from.w, source.h = from.h, source.rank = 0;
      target.x = to.x, target.y = to.y, target.w = to.w, target.h = to.h, target.rank = 1;
      return routeEdge(source, target, true, style_);
    }
    return detour(edge, from, to);
  }

  // Regions numbered densely: the diagram's own first, then each node's in node order
  // (only composites have members). Their members are listed region by region, and the
  // top and bottom of every rank of every region kept: a short state (a fork bar, a dot)
  // sits centred in a rank that a tall composite makes deep.
  struct RankSpan {
    double top = 0, bottom = 0;
  };

  int regionOf(int n) const { return regionBase_[static_cast<std::size_t>(place(n).parent + 1)] + place(n).region; }
  RankSpan& span(int n) {
    return spans_[static_cast<std::size_t>(rankBase_[static_cast<std::size_t>(regionOf(n))] + nodes_[static_cast<std::size_t>(n)].rank)];
  }

  void measureRanks() {
    const std::size_t count = nodes_.size();
    regionBase_.assign(count + 2, 0);
    regionBase_[1] = graph_.root.regions;
    for (std::size_t n = 0; n < count; ++n) regionBase_[n + 2] = regionBase_[n + 1] + graph_.scopes[n].regions;
    const std::size_t regions = static_cast<std::size_t>(regionBase_[count + 1]);
    // Members by region: a counting sort keeps node order inside each region.
    memberStart_.assign(regions + 1, 0);
    std::vector<int> deepest(regions, 0);
    for (std::size_t n = 0; n < count; ++n) {
      const std::size_t r = static_cast<std::size_t>(regionOf(static_cast<int>(n)));
      ++memberStart_[r + 1];
      deepest[r] = std::max(deepest[r], nodes_[n].rank);
    }
    for (std::size_t r = 0; r < regions; ++r) memberStart_[r + 1] += memberStart_[r];
    members_.assign(count, 0);
    std::vector<int> fill(memberStart_.begin(), memberStart_.end() - 1);
    for (std::size_t n = 0; n < count; ++n)
      members_[static_cast<std::size_t>(fill[static_cast<std::size_t>(regionOf(static_cast<int>(n)))]++)] = static_cast<int>(n);
    rankBase_.assign(regions + 1, 0);
    for (std::size_t r = 0; r < regions; ++r) rankBase_[r + 1] = rankBase_[r] + (memberStart_[r + 1] > memberStart_[r] ? deepest[r] + 1 : 0);
    spans_.assign(static_cast<std::size_t>(rankBase_[regions]), RankSpan{});
    std::vector<char> seen(spans_.size(), 0);
    for (std::size_t n = 0; n < count; ++n) {
      const GraphNode& node = nodes_[n];
      RankSpan& s = span(static_cast<int>(n));
      char& known = seen[static_cast<std::size_t>(&s - spans_.data())];
      s.top = known ? std::min(s.top, node.y) : node.y;
      s.bottom = known ? std::max(s.bottom, node.y + node.h) : node.y + node.h;
      known = 1;
    }
    notesOf_.resize(count);
    for (std::size_t i = 0; i < graph_.notes.size(); ++i)
      notesOf_[static_cast<std::size_t>(graph_.notes[i].target)].push_back(static_cast<int>(i));
  }

  // Between neighbouring ranks of one region, an orthogonal transition turns halfway
  // between the ranks' facing edges, so that it never runs across a deeper state of
  // either rank.
  EdgeRoute betweenRanks(const GraphEdge& edge, const GraphNode& from, const GraphNode& to) {
    if (style_ != EdgeStyle::Ortho) return routeEdge(from, to, true, style_);
    EdgeRoute route;
    const double gapTop = span(edge.from).bottom;
    const double gapBottom = span(edge.to).top;
    const Point start{from.x + from.w / 2, from.y + from.h};
    const Point end{to.x + to.w / 2, to.y - kArrowGap};
    const double turn = (gapTop + gapBottom) / 2;
    route.d = orthogonalLanePath(start, end, true, turn - (start.y + end.y) / 2);
    route.labelAnchor = {(start.x + end.x) / 2, turn};
    return route;
  }

  // The rightmost side of the boxes beside the detour's vertical span.
  double clearedSide(const GraphEdge& edge, const GraphNode& from, const GraphNode& to) {
    double side = std::max(from.x + from.w, to.x + to.w);
    const double top = std::min(from.y + from.h / 2, to.y + to.h / 2);
    const double bottom = std::max(from.y + from.h / 2, to.y + to.h / 2);
    const auto consider = [&](double x, double y, double w, double h) {
      if (y <= bottom && y + h >= top) side = std::max(side, x + w);
    };
    // Ends in one region detour within it, past that region's own members (whose insides
    // lie within their boxes) and their notes; other transitions past everything but the
    // composites that hold both ends, which are the room they run in.
    const StatePlace& a = place(edge.from);
    const StatePlace& b = place(edge.to);
    if (a.parent == b.parent && a.region == b.region) {
      const std::size_t region = static_cast<std::size_t>(regionOf(edge.from));
      const int first = memberStart_[region], last = memberStart_[region + 1];
      spent_ += last - first;
      if (spent_ > kDetourBoxBudget) return side;
      for (int m = first; m < last; ++m) {
        const int n = members_[static_cast<std::size_t>(m)];
        if (n == edge.from || n == edge.to) continue;
        const GraphNode& box = nodes_[static_cast<std::size_t>(n)];
        consider(box.x, box.y, box.w, box.h);
        for (const int i : notesOf_[static_cast<std::size_t>(n)]) {
          const Box& note = graph_.notes[static_cast<std::size_t>(i)].box;
          consider(note.x, note.y, note.w, note.h);
        }
      }
      // The ends' own notes stand beside the ends' rows, which the detour leaves sideways.
      return side;
    }
    spent_ += static_cast<long long>(nodes_.size() + graph_.notes.size());
    if (spent_ > kDetourBoxBudget) return side;
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
      const int index = static_cast<int>(n);
      if (index == edge.from || index == edge.to) continue;
      if (graph_.scopes[n].composite && holds(index, edge.from) && holds(index, edge.to)) continue;
      consider(nodes_[n].x, nodes_[n].y, nodes_[n].w, nodes_[n].h);
    }
    for (const auto& note : graph_.notes) consider(note.box.x, note.box.y, note.box.w, note.box.h);
    return side;
  }

  // From the source's right side out to the lane, along it, and back to the target's
  // right side, where the arrowhead sits.
  EdgeRoute detour(const GraphEdge& edge, const GraphNode& from, const GraphNode& to) {
    const double lane = clearedSide(edge, from, to) + kLoopOffset;
    const Point start{from.x + from.w, from.y + from.h / 2};
    const Point end{to.x + to.w + kArrowGap, to.y + to.h / 2};
    const Point anchor{lane, (start.y + end.y) / 2};
    if (style_ == EdgeStyle::Ortho) {
      // An orthogonal step along x turning on the lane.
      return {orthogonalLanePath(start, end, false, lane - (start.x + end.x) / 2), anchor};
    }
    PathData d;
    d.move(start).cubic({lane, start.y}, {lane, end.y}, end);
    return {d.str(), anchor};
  }

  const StateGraph& graph_;
  const std::vector<GraphNode>& nodes_;
  EdgeStyle style_;
  long long spent_ = 0;
  std::vector<int> regionBase_;   // by owner + 1: the number of its first region
  std::vector<int> memberStart_;  // by region: where its members start in members_
  std::vector<int> members_;
  std::vector<int> rankBase_;     // by region: where its ranks start in spans_
  std::vector<RankSpan> spans_;
  std::vector<std::vector<int>> notesOf_;  // by target
};

}  // namespace

std::vector<EdgeRoute> routeTransitions(const StateGraph& graph, EdgeStyle style) {
  return TransitionRouter(graph, style).run();
}

}  // namespace vellit::mermaid
