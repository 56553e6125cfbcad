#include "state_routes.hpp"

#include <algorithm>
#include <map>
#include <tuple>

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

  // The top and bottom of every rank of every region: a short state (a fork bar, a dot)
  // sits centred in a rank that a tall composite makes deep.
  struct RankSpan {
    double top, bottom;
  };
  using RankKey = std::tuple<int, int, int>;  // parent, region, rank

  RankKey rankKey(int n) const {
    return {place(n).parent, place(n).region, nodes_[static_cast<std::size_t>(n)].rank};
  }

  void measureRanks() {
    notesOf_.resize(nodes_.size());
    for (std::size_t i = 0; i < graph_.notes.size(); ++i)
      notesOf_[static_cast<std::size_t>(graph_.notes[i].target)].push_back(static_cast<int>(i));
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
      regionMembers_[{place(static_cast<int>(n)).parent, place(static_cast<int>(n)).region}].push_back(static_cast<int>(n));
      const GraphNode& node = nodes_[n];
      const auto [span, created] = ranks_.try_emplace(rankKey(static_cast<int>(n)), RankSpan{node.y, node.y + node.h});
      if (created) continue;
      span->second.top = std::min(span->second.top, node.y);
      span->second.bottom = std::max(span->second.bottom, node.y + node.h);
    }
  }

  // Between neighbouring ranks of one region, an orthogonal transition turns halfway
  // between the ranks' facing edges, so that it never runs across a deeper state of
  // either rank.
  EdgeRoute betweenRanks(const GraphEdge& edge, const GraphNode& from, const GraphNode& to) {
    if (style_ != EdgeStyle::Ortho) return routeEdge(from, to, true, style_);
    EdgeRoute route;
    const double gapTop = ranks_.at(rankKey(edge.from)).bottom;
    const double gapBottom = ranks_.at(rankKey(edge.to)).top;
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
      const auto& members = regionMembers_.at({a.parent, a.region});
      spent_ += static_cast<long long>(members.size());
      if (spent_ > kDetourBoxBudget) return side;
      for (const int n : members) {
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
  std::map<RankKey, RankSpan> ranks_;
  std::map<std::pair<int, int>, std::vector<int>> regionMembers_;  // by parent and region
  std::vector<std::vector<int>> notesOf_;                          // by target
};

}  // namespace

std::vector<EdgeRoute> routeTransitions(const StateGraph& graph, EdgeStyle style) {
  return TransitionRouter(graph, style).run();
}

}  // namespace vellit::mermaid
