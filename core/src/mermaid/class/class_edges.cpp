/*
 * Routes every relation of a class diagram. run calls classify, assignPorts and, for orthogonal
 * edges, assignLanes in that order, since each reads what the one before stored: adjacent_ marks
 * relations drawn between facing sides, fromX_ and toX_ hold their port positions, and shift_
 * their lane offsets. route then builds each path from that state. Self-loops and non-adjacent
 * relations are routed between whole boxes by routeEdge. Adjacent ones run from the source's
 * bottom at its port to kArrowGap above the target's top.
 */
#include "class_edges.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "../toolkit/text_measure.hpp"

namespace vellit::mermaid {

namespace {

constexpr double kLaneSpacing = 10;
constexpr double kLaneClearance = 6;  // between the runs of two edges sharing a lane
constexpr double kElbowRoom = 10;     // kept between a lane and either side of its gap

double centreX(const GraphNode& n) { return n.x + n.w / 2; }

// The geometry of a class box without its texts, for routes between changed copies.
GraphNode boxOnly(const GraphNode& n) {
  // Only rank and geometry are copied; every other field keeps its default.
  GraphNode box;
  box.rank = n.rank;
  box.x = n.x;
  box.y = n.y;
  box.w = n.w;
  box.h = n.h;
  return box;
}

class RelationRouter {
 public:
  RelationRouter(const ClassModel& model, EdgeStyle style)
      : model_(model), nodes_(model.classes.nodes()), style_(style), count_(model.relations.size()) {}

  std::vector<EdgeRoute> run() {
    classify();
    assignPorts();
    if (style_ == EdgeStyle::Ortho) assignLanes();
    std::vector<EdgeRoute> routes;
    routes.reserve(count_);
    for (std::size_t i = 0; i < count_; ++i) routes.push_back(route(i));
    return routes;
  }

 private:
  const GraphNode& from(std::size_t i) const { return nodes_[static_cast<std::size_t>(model_.relations[i].from)]; }
  const GraphNode& to(std::size_t i) const { return nodes_[static_cast<std::size_t>(model_.relations[i].to)]; }

  // Which relations join neighbouring ranks (drawn between facing sides).
  void classify() {
    adjacent_.assign(count_, false);
    for (std::size_t i = 0; i < count_; ++i) {
      const Relation& r = model_.relations[i];
      // A self-loop stays non-adjacent and so gets no port.
      if (r.from == r.to) continue;
      const GraphNode& s = from(i);
      const GraphNode& t = to(i);
      // In one group, adjacent means exactly one rank lower (rank 2 to 3 is, 2 to 4 is not).
      // Across groups ranks are not comparable, so it means the target's top lies at or below the
      // source's bottom.
      adjacent_[i] = model_.groups[static_cast<std::size_t>(r.from)] == model_.groups[static_cast<std::size_t>(r.to)]
                         ? t.rank == s.rank + 1
                         : t.y >= s.y + s.h;
    }
  }

  // Spreads the relations on each side of a class in the order of their other ends.
  // The relations of each class's side, grouped by class in one array (a counting sort
  // keeps relation order within a class).
  struct SideLists {
    std::vector<std::size_t> start, items;
  };

  SideLists sideLists(bool leaving) const {
    SideLists lists;
    lists.start.assign(nodes_.size() + 1, 0);
    const auto owner = [&](std::size_t i) {
      return static_cast<std::size_t>(leaving ? model_.relations[i].from : model_.relations[i].to);
    };
    for (std::size_t i = 0; i < count_; ++i)
      if (adjacent_[i]) ++lists.start[owner(i) + 1];
    // After counting each owner at start[owner + 1], the prefix sum makes start[n] to start[n + 1]
    // node n's range: owners 0, 2, 0 give counts 0, 2, 0, 1 and starts 0, 2, 2, 3.
    for (std::size_t n = 0; n < nodes_.size(); ++n) lists.start[n + 1] += lists.start[n];
    lists.items.resize(lists.start.back());
    // One write cursor per node, starting at its range; filling in relation order keeps that order
    // within each node.
    std::vector<std::size_t> fill(lists.start.begin(), lists.start.end() - 1);
    for (std::size_t i = 0; i < count_; ++i)
      if (adjacent_[i]) lists.items[fill[owner(i)]++] = i;
    return lists;
  }

  void assignPorts() {
    fromX_.assign(count_, 0);
    toX_.assign(count_, 0);
    SideLists leaving = sideLists(true), arriving = sideLists(false);
    const auto spread = [this](const GraphNode& box, SideLists& lists, std::size_t n, auto otherEnd, std::vector<double>& port) {
      const auto first = lists.items.begin() + static_cast<std::ptrdiff_t>(lists.start[n]);
      const auto last = lists.items.begin() + static_cast<std::ptrdiff_t>(lists.start[n + 1]);
      if (first == last) return;
      // Ordering by the other end's centre keeps edges leaving one side from crossing near the
      // box; ties keep relation order.
      std::stable_sort(first, last, [&](std::size_t a, std::size_t b) { return centreX(otherEnd(a)) < centreX(otherEnd(b)); });
      const double slots = static_cast<double>(last - first) + 1;
      // Ports split the side into count + 1 equal parts: two relations on a box at x 0, 90 wide,
      // sit at 30 and 60.
      for (auto it = first; it != last; ++it) port[*it] = box.x + box.w * static_cast<double>(it - first + 1) / slots;
    };
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
      spread(nodes_[n], leaving, n, [this](std::size_t i) -> const GraphNode& { return to(i); }, fromX_);
      spread(nodes_[n], arriving, n, [this](std::size_t i) -> const GraphNode& { return from(i); }, toX_);
    }
  }


  // Relations of one gap (same unit, same source rank) whose runs across overlap take
  // different lanes, greedily from the left.
  void assignLanes() {
    shift_.assign(count_, 0);
    std::map<std::pair<int, int>, std::vector<std::size_t>> gaps;
    for (std::size_t i = 0; i < count_; ++i) {
      // Ports less than 1 apart make a nearly straight drop that needs no lane.
      if (!adjacent_[i] || std::abs(fromX_[i] - toX_[i]) < 1) continue;
      const Relation& r = model_.relations[i];
      const int group = model_.groups[static_cast<std::size_t>(r.from)];
      if (group != model_.groups[static_cast<std::size_t>(r.to)]) continue;
      gaps[{group, from(i).rank}].push_back(i);
    }
    for (auto& [gap, list] : gaps) {
      const auto left = [this](std::size_t i) { return std::min(fromX_[i], toX_[i]); };
      std::stable_sort(list.begin(), list.end(), [&](std::size_t a, std::size_t b) { return left(a) < left(b); });
      std::vector<double> laneEnds;
      std::vector<std::size_t> laneOf(list.size());
      for (std::size_t k = 0; k < list.size(); ++k) {
        const std::size_t i = list[k];
        std::size_t lane = 0;
        while (lane < laneEnds.size() && laneEnds[lane] + kLaneClearance > left(i)) ++lane;
        if (lane == laneEnds.size()) laneEnds.push_back(0);
        laneEnds[lane] = std::max(fromX_[i], toX_[i]);
        laneOf[k] = lane;
      }
      // Centres the lanes on zero: three lanes give shifts of -10, 0 and 10.
      const double middle = static_cast<double>(laneEnds.size() - 1) / 2;
      for (std::size_t k = 0; k < list.size(); ++k) {
        const std::size_t i = list[k];
        // Half the height between source bottom and arrow tip, less kElbowRoom, never negative: a
        // 60 gap gives room 20, so a shift of 30 is clamped to 20.
        const double room = std::max(0.0, (to(i).y - kArrowGap - (from(i).y + from(i).h)) / 2 - kElbowRoom);
        shift_[i] = std::clamp((static_cast<double>(laneOf[k]) - middle) * kLaneSpacing, -room, room);
      }
    }
  }

  EdgeRoute route(std::size_t i) const {
    const Relation& r = model_.relations[i];
    if (r.from == r.to) return routeEdge(from(i), from(i), true, style_);
    if (!adjacent_[i]) {
      if (model_.groups[static_cast<std::size_t>(r.from)] == model_.groups[static_cast<std::size_t>(r.to)])
        return routeEdge(from(i), to(i), true, style_);
      // Ranks of classes laid out apart say nothing of each other: detour.
      GraphNode source = boxOnly(from(i)), target = boxOnly(to(i));
      // With the source's rank, the target's rank from a separate layout does not enter the route.
      target.rank = source.rank;
      return routeEdge(source, target, true, style_);
    }
    const Point start{fromX_[i], from(i).y + from(i).h};
    const Point end{toX_[i], to(i).y - kArrowGap};
    if (style_ == EdgeStyle::Ortho) {
      // The horizontal run lies at the midpoint height plus the lane shift; the second value is
      // the ports' midpoint at that height.
      const double lane = (start.y + end.y) / 2 + shift_[i];
      return {orthogonalLanePath(start, end, true, shift_[i]), {(start.x + end.x) / 2, lane}};
    }
    // A curve between the ports: the same route between boxes narrowed to them.
    GraphNode source = boxOnly(from(i)), target = boxOnly(to(i));
    // Zero-width boxes at the port positions, with ranks set one apart as classify requires of
    // adjacent relations in one group.
    source.x = start.x;
    source.w = 0;
    target.x = end.x;
    target.w = 0;
    source.rank = 0;
    target.rank = 1;
    return routeEdge(source, target, true, style_);
  }

  const ClassModel& model_;
  const std::vector<GraphNode>& nodes_;
  EdgeStyle style_;
  std::size_t count_;
  // Indexed like model_.relations, as are the vectors below; shift_ is filled only in the
  // orthogonal style.
  std::vector<char> adjacent_;
  std::vector<double> fromX_, toX_, shift_;
};

}  // namespace

std::vector<EdgeRoute> routeRelations(const ClassModel& model, EdgeStyle style) {
  return RelationRouter(model, style).run();
}

}  // namespace vellit::mermaid
