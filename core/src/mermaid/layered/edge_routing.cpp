/*
 * Builds SVG path data for edges between laid-out nodes and writes the paths. routeEdge chooses
 * among three shapes: a loop beside a node that points to itself, a step between facing sides for
 * a target exactly one rank further, and otherwise a detour on a lane beyond both nodes.
 * routeAcross uses the same step with the flow axis swapped, for rectangles that sit side by side.
 * Both edge styles share the same end points. The orthogonal style snaps its ends with roundCoord
 * and draws quadratic corners capped at kElbowRadius. Each route also carries a label anchor,
 * which writeEdge uses to draw the label or hand it to a collector.
 */
#include "edge_routing.hpp"

#include <algorithm>
#include <cmath>

#include "../toolkit/svg_format.hpp"
#include "../toolkit/text_measure.hpp"
#include "layered_layout.hpp"

namespace vellit::mermaid {

namespace {

constexpr double kLoopReach = 30;     // how far a self-loop bulges out of its node
constexpr double kElbowRadius = 8;    // largest radius of an orthogonal turn

// Gives zero for zero; where a direction comes out zero, the matching radius is also zero, so no
// offset is lost.
double sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

Point rounded(Point p) { return {roundCoord(p.x), roundCoord(p.y)}; }

Point mid(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// The loop leaves the right side (vertical) or the bottom side at 32% of the node and comes back
// at 68%, kArrowGap out for the arrowhead. For y=0, h=50 the ends sit at y=16 and y=34 and the
// anchor at y=25, kLoopReach beyond the side.
EdgeRoute selfLoop(const GraphNode& s, bool vertical) {
  PathData d;
  if (vertical) {
    const double side = s.x + s.w;
    const Point start{side, s.y + 0.32 * s.h};
    const Point end{side + kArrowGap, s.y + 0.68 * s.h};
    d.move(start).cubic({side + kLoopReach, start.y}, {side + kLoopReach, end.y}, end);
    return {d.str(), {side + kLoopReach, (start.y + end.y) / 2}};
  }
  const double side = s.y + s.h;
  const Point start{s.x + 0.32 * s.w, side};
  const Point end{s.x + 0.68 * s.w, side + kArrowGap};
  d.move(start).cubic({start.x, side + kLoopReach}, {end.x, side + kLoopReach}, end);
  return {d.str(), {(start.x + end.x) / 2, side + kLoopReach}};
}

// Orthogonal path between facing sides: along the flow to a middle line (halfway, moved
// by `laneShift`), across on it, and along the flow again, with rounded turns.
std::string orthogonalStep(Point from, Point to, bool vertical, double laneShift = 0) {
  // The straight-line test and all radii below use these snapped ends.
  from = rounded(from);
  to = rounded(to);
  PathData d;
  d.move(from);
  // Work in (flow, across) coordinates and swap back for horizontal layouts.
  const auto at = [vertical](double flow, double across) {
    return vertical ? Point{across, flow} : Point{flow, across};
  };
  const double f1 = vertical ? from.y : from.x, a1 = vertical ? from.x : from.y;
  const double f2 = vertical ? to.y : to.x, a2 = vertical ? to.x : to.y;
  // Ends less than one unit apart across the flow get a single straight segment and no turns.
  if (std::abs(a2 - a1) < 1) {
    d.line(to);
    return d.str();
  }
  // For f1=100, f2=260 and no shift, m=180 and r1=r2=min(8,40)=8. A jog from a1=50 to a2=53 gives
  // ra=1.5, so both turns fit into the 3 units.
  const double m = roundCoord((f1 + f2) / 2 + laneShift);
  const double r1 = std::min(kElbowRadius, std::abs(m - f1) / 2);
  const double r2 = std::min(kElbowRadius, std::abs(f2 - m) / 2);
  // The across segment has a turn at each end, so each turn gets at most half of it.
  const double ra = std::min(kElbowRadius, std::abs(a2 - a1) / 2);
  const double toM = sign(m - f1), across = sign(a2 - a1), fromM = sign(f2 - m);
  // The path runs along the flow to just before m, turns onto the middle line, crosses, turns back
  // and runs on to the end.
  d.line(at(m - toM * r1, a1))
      .quad(at(m, a1), at(m, a1 + across * ra))
      .line(at(m, a2 - across * ra))
      .quad(at(m, a2), at(m + fromM * r2, a2))
      .line(to);
  return d.str();
}

// One cubic curve between facing sides. `approached` is the coordinate (along the flow)
// of the target side the edge arrives at.
std::string curvedStep(Point from, Point to, double approached, bool vertical) {
  // Each control point sits half the distance to the approached side along the flow. For
  // from.y=100 and approached=260, k=80 and both control points lie at y=180, so the curve leaves
  // and arrives heading along the flow.
  PathData d;
  d.move(from);
  if (vertical) {
    const double k = (approached - from.y) * 0.5;
    d.cubic({from.x, from.y + k}, {to.x, approached - k}, to);
  } else {
    const double k = (approached - from.x) * 0.5;
    d.cubic({from.x + k, from.y}, {approached - k, to.y}, to);
  }
  return d.str();
}

// The direction comes from where the target lies, so BT and RL layouts work too. A tie in position
// counts as down or right.
EdgeRoute adjacentStep(const GraphNode& s, const GraphNode& t, bool vertical, EdgeStyle style) {
  Point from, to;
  double approached;
  if (vertical) {
    const bool down = t.y >= s.y;  // TB; BT layouts flow upwards
    from = {s.x + s.w / 2, down ? s.y + s.h : s.y};
    approached = down ? t.y : t.y + t.h;
    to = {t.x + t.w / 2, approached + (down ? -kArrowGap : kArrowGap)};
  } else {
    const bool right = t.x >= s.x;  // LR; RL layouts flow leftwards
    from = {right ? s.x + s.w : s.x, s.y + s.h / 2};
    approached = right ? t.x : t.x + t.w;
    to = {approached + (right ? -kArrowGap : kArrowGap), t.y + t.h / 2};
  }
  std::string d = style == EdgeStyle::Ortho ? orthogonalStep(from, to, vertical)
                                            : curvedStep(from, to, approached, vertical);
  // The anchor is the midpoint of the straight line between the two ends, not a point on the
  // curve.
  return {std::move(d), mid(from, to)};
}

// The lane lies kLoopOffset past the farther right side (vertical) or bottom side. The edge leaves
// the source's side middle and ends kArrowGap outside the target's same side. The anchor sits on
// the lane halfway along.
EdgeRoute detour(const GraphNode& s, const GraphNode& t, bool vertical, EdgeStyle style) {
  PathData d;
  if (vertical) {
    const double lane = std::max(s.x + s.w, t.x + t.w) + kLoopOffset;
    Point start{s.x + s.w, s.y + s.h / 2};
    Point end{t.x + t.w + kArrowGap, t.y + t.h / 2};
    const Point anchor{lane, (start.y + end.y) / 2};
    if (style == EdgeStyle::Ortho) {
      start = rounded(start);
      end = rounded(end);
      // The radius is capped at half the span between the ends so both turns fit; ends at equal
      // height give r=0.
      const double r = std::min(kElbowRadius, std::abs(end.y - start.y) / 2);
      const double towards = end.y >= start.y ? 1 : -1;
      d.move(start)
          .line({lane - r, start.y})
          .quad({lane, start.y}, {lane, start.y + towards * r})
          .line({lane, end.y - towards * r})
          .quad({lane, end.y}, {lane - r, end.y})
          .line(end);
    } else {
      d.move(start).cubic({lane, start.y}, {lane, end.y}, end);
    }
    return {d.str(), anchor};
  }
  const double lane = std::max(s.y + s.h, t.y + t.h) + kLoopOffset;
  Point start{s.x + s.w / 2, s.y + s.h};
  Point end{t.x + t.w / 2, t.y + t.h + kArrowGap};
  const Point anchor{(start.x + end.x) / 2, lane};
  if (style == EdgeStyle::Ortho) {
    start = rounded(start);
    end = rounded(end);
    const double r = std::min(kElbowRadius, std::abs(end.x - start.x) / 2);
    const double towards = end.x >= start.x ? 1 : -1;
    d.move(start)
        .line({start.x, lane - r})
        .quad({start.x, lane}, {start.x + towards * r, lane})
        .line({end.x - towards * r, lane})
        .quad({end.x, lane}, {end.x, lane - r})
        .line(end);
  } else {
    d.move(start).cubic({start.x, lane}, {end.x, lane}, end);
  }
  return {d.str(), anchor};
}

}  // namespace

// Mirrors adjacentStep on the other axis: in TB/BT it joins right and left sides, and passes
// !vertical so the step runs across the flow first.
EdgeRoute routeAcross(const GraphNode& s, const GraphNode& t, bool vertical, EdgeStyle style) {
  Point from, to;
  double approached;
  if (vertical) {
    const bool right = t.x >= s.x;
    from = {right ? s.x + s.w : s.x, s.y + s.h / 2};
    approached = right ? t.x : t.x + t.w;
    to = {approached + (right ? -kArrowGap : kArrowGap), t.y + t.h / 2};
  } else {
    const bool down = t.y >= s.y;
    from = {s.x + s.w / 2, down ? s.y + s.h : s.y};
    approached = down ? t.y : t.y + t.h;
    to = {t.x + t.w / 2, approached + (down ? -kArrowGap : kArrowGap)};
  }
  std::string d = style == EdgeStyle::Ortho ? orthogonalStep(from, to, !vertical)
                                            : curvedStep(from, to, approached, !vertical);
  return {std::move(d), mid(from, to)};
}

EdgeRoute routeEdge(const GraphNode& source, const GraphNode& target, bool vertical, EdgeStyle style) {
  // The check compares addresses, not ids, so copies such as subgraph boxes never count as loops.
  if (&source == &target) return selfLoop(source, vertical);
  // Only exactly one rank further counts as adjacent; same-rank, backward and longer edges all
  // detour.
  if (target.rank == source.rank + 1) return adjacentStep(source, target, vertical, style);
  return detour(source, target, vertical, style);
}

void writeEdge(std::string& out, const EdgeRoute& route, const Attributes& extra, std::string_view label,
               std::vector<EdgeLabel>* collector) {
  Tag path(out, "path");
  path.attr("class", "tm-mermaid__edge").attr("d", route.d).attr("fill", "none");
  for (const auto& [name, value] : extra) path.attr(name, value);
  path.close();
  if (label.empty()) return;
  // A collector lets the caller push labels apart before drawing them; without one, the label
  // follows its path directly.
  if (collector != nullptr) {
    collector->push_back(makeEdgeLabel(label, route.labelAnchor));
  } else {
    writeEdgeLabel(out, makeEdgeLabel(label, route.labelAnchor));
  }
}

// Exposes orthogonalStep with a lane shift for kinds that spread several edges over one gap.
std::string orthogonalLanePath(Point from, Point to, bool vertical, double laneShift) {
  return orthogonalStep(from, to, vertical, laneShift);
}

}  // namespace vellit::mermaid
