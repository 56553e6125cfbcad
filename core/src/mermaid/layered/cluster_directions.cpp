/*
 * Lays out a flowchart in which some subgraphs declare their own direction. A splitter picks the
 * outermost subgraphs whose direction differs from the enclosing one, that hold nodes and that no
 * edge crosses. Each is cut out as a part and laid out alone, recursing when it holds subgraphs.
 * In the remaining graph each is replaced by one node of the block's size, and that graph is laid
 * out in the enclosing direction. Finally every block's nodes and boxes are shifted onto that
 * node's position.
 */
#include "cluster_directions.hpp"

#include <algorithm>
#include <utility>

#include "../toolkit/text_measure.hpp"
#include "cluster_tree.hpp"
#include "layered_layout.hpp"
#include "subgraph_boxes.hpp"

namespace vellit::mermaid {

namespace {

// Subgraphs laid out apart inside one another at most; deeper ones follow the direction
// around them, so that hostile nesting cannot exhaust the stack.
constexpr int kMaxApartDepth = 16;

// The innermost subgraph an edge's end lies inside, or -1. An end at a subgraph's border
// lies inside that subgraph's parent.
int endCluster(const GraphEdge& edge, bool source, const ClusterTree& tree) {
  const int cluster = source ? edge.fromCluster : edge.toCluster;
  // An edge written to a subgraph as a whole ends on that subgraph's border, so the end counts as
  // lying in the parent. An out-of-range cluster index falls back to the node's owner.
  if (cluster >= 0 && static_cast<std::size_t>(cluster) < tree.size()) return tree.parent[static_cast<std::size_t>(cluster)];
  return tree.owner[static_cast<std::size_t>(source ? edge.from : edge.to)];
}

// Per subgraph: whether some edge has one end inside it and the other outside. An edge
// crosses every subgraph between each of its ends and their closest common subgraph.
std::vector<char> crossedClusters(const std::vector<GraphEdge>& edges, const ClusterTree& tree) {
  std::vector<int> depth(tree.size(), 0);
  for (std::size_t c = 0; c < tree.size(); ++c)
    if (tree.parent[c] >= 0) depth[c] = depth[static_cast<std::size_t>(tree.parent[c])] + 1;
  const auto depthOf = [&](int c) { return c < 0 ? -1 : depth[static_cast<std::size_t>(c)]; };
  std::vector<char> crossed(tree.size(), 0);
  for (const auto& edge : edges) {
    int a = endCluster(edge, true, tree), b = endCluster(edge, false, tree);
    // The deeper end climbs one level at a time until both ends meet at their closest common
    // subgraph or at -1, and every subgraph climbed out of is marked crossed. E.g. ends in 2
    // (depth 1, parent 0) and at -1: 2 is marked, then 0, then both are -1.
    while (a != b) {
      int& deeper = depthOf(a) >= depthOf(b) ? a : b;
      crossed[static_cast<std::size_t>(deeper)] = 1;
      deeper = tree.parent[static_cast<std::size_t>(deeper)];
    }
  }
  return crossed;
}

// A graph cut out of a larger one, with the index of each of its nodes there.
struct Part {
  std::vector<GraphNode> nodes;
  // Per node of the part: its index in the larger graph, or -1 for a node added to represent a
  // block.
  std::vector<int> origin;
  std::vector<GraphEdge> edges;
  std::vector<Subgraph> subgraphs;
  std::vector<int> subgraphOrigin;
};

class DirectionSplitter {
 public:
  DirectionSplitter(std::vector<GraphNode>& nodes, const std::vector<GraphEdge>& edges, Direction direction,
                    double rankGap, std::vector<Subgraph>& subgraphs, int depth)
      : nodes_(nodes), edges_(edges), direction_(direction), rankGap_(rankGap), subgraphs_(subgraphs),
        tree_(nodes.size(), subgraphs), held_(subgraphs.size()), depth_(depth) {
    for (std::size_t n = 0; n < nodes.size(); ++n)
      if (tree_.owner[n] >= 0) held_[static_cast<std::size_t>(tree_.owner[n])].push_back(static_cast<int>(n));
  }

  LayoutSize run() {
    const std::vector<char> crossed = crossedClusters(edges_, tree_);
    // The outermost subgraphs that go their own way; nested ones are left to their layout.
    std::vector<int> apart(subgraphs_.size(), -1);  // per subgraph: the chosen subgraph it lies in
    for (std::size_t c = 0; c < subgraphs_.size(); ++c) {
      const int up = tree_.parent[c];
      // Index order visits parents first, so a subgraph inside a chosen one inherits that choice
      // and is never chosen itself; the block's own layout handles it.
      if (up >= 0 && apart[static_cast<std::size_t>(up)] >= 0) {
        apart[c] = apart[static_cast<std::size_t>(up)];
        continue;
      }
      const auto own = subgraphs_[c].direction;
      // A subgraph without nodes has nothing to lay out, and a crossed one must be ranked with the
      // rest, so neither is chosen.
      if (own && *own != direction_ && !crossed[c] && tree_.holdsNodes(c)) apart[c] = static_cast<int>(c);
    }
    std::vector<int> chosen;
    for (std::size_t c = 0; c < subgraphs_.size(); ++c)
      if (apart[c] == static_cast<int>(c)) chosen.push_back(static_cast<int>(c));
    // Beyond kMaxApartDepth nested splits, own directions are ignored and the plain layout takes
    // the subgraphs as they are.
    if (chosen.empty() || depth_ >= kMaxApartDepth) return layoutGraph(nodes_, edges_, direction_, rankGap_, &subgraphs_);

    // Each chosen subgraph's nodes, laid out on their own.
    std::vector<int> blockOf(nodes_.size(), -1);  // per node: the chosen subgraph holding it
    for (std::size_t n = 0; n < nodes_.size(); ++n)
      if (const int c = tree_.owner[n]; c >= 0) blockOf[n] = apart[static_cast<std::size_t>(c)];
    std::vector<Part> blocks;
    std::vector<LayoutSize> blockSizes;
    for (const int c : chosen) {
      // The block keeps the subgraphs nested inside c but not c itself; c's box comes from the
      // enclosing layout around the block's node.
      blocks.push_back(cut([&](int n) { return blockOf[static_cast<std::size_t>(n)] == c; },
                           [&](int s) { return s != c && apart[static_cast<std::size_t>(s)] == c; }));
      Part& block = blocks.back();
      const Direction own = *subgraphs_[static_cast<std::size_t>(c)].direction;
      // A block without nested subgraphs goes straight to layoutGraph; otherwise it recurses one
      // level deeper so its inner directions are honoured too.
      blockSizes.push_back(block.subgraphs.empty()
                               ? layoutGraph(block.nodes, block.edges, own, rankGap_)
                               : DirectionSplitter(block.nodes, block.edges, own, rankGap_, block.subgraphs, depth_ + 1).run());
      fitSubgraphBoxes(block.nodes, block.subgraphs, blockSizes.back());
    }

    // The rest, with one stand-in node per chosen subgraph.
    Part rest = cut([&](int n) { return blockOf[static_cast<std::size_t>(n)] < 0; },
                    [&](int s) { return apart[static_cast<std::size_t>(s)] < 0 || apart[static_cast<std::size_t>(s)] == s; });
    std::vector<int> standIn(subgraphs_.size(), -1);
    for (std::size_t b = 0; b < chosen.size(); ++b) {
      GraphNode node;
      // A block's size includes kMargin on each side, which the enclosing layout adds again, so it
      // is taken off here: a block of width W becomes a node of width W − 2·kMargin.
      node.w = blockSizes[b].w - 2 * kMargin;
      node.h = blockSizes[b].h - 2 * kMargin;
      standIn[static_cast<std::size_t>(chosen[b])] = static_cast<int>(rest.nodes.size());
      rest.nodes.push_back(std::move(node));
      rest.origin.push_back(-1);
    }
    std::vector<int> restIndex(nodes_.size(), -1);
    for (std::size_t i = 0; i < rest.origin.size(); ++i)
      if (rest.origin[i] >= 0) restIndex[static_cast<std::size_t>(rest.origin[i])] = static_cast<int>(i);
    const auto inRest = [&](int n) {
      const int block = blockOf[static_cast<std::size_t>(n)];
      return block >= 0 ? standIn[static_cast<std::size_t>(block)] : restIndex[static_cast<std::size_t>(n)];
    };
    // cut copied only the edges with both ends among the rest's nodes; they are rebuilt from all
    // edges so that edges touching a block reach its node.
    rest.edges.clear();
    for (const auto& edge : edges_) {
      const int from = inRest(edge.from), to = inRest(edge.to);
      // Edges inside one block were laid out with it. Edges between two blocks, or between a block
      // and the rest, join the nodes representing those blocks.
      if (blockOf[static_cast<std::size_t>(edge.from)] >= 0 && blockOf[static_cast<std::size_t>(edge.from)] == blockOf[static_cast<std::size_t>(edge.to)]) continue;
      rest.edges.push_back({from, to, edge.label, edge.directed, edge.style});
    }
    for (std::size_t s = 0; s < rest.subgraphs.size(); ++s) {
      const int c = rest.subgraphOrigin[s];
      if (standIn[static_cast<std::size_t>(c)] < 0) continue;
      // The chosen subgraph now surrounds only its block's node and carries no direction of its
      // own in the enclosing layout.
      rest.subgraphs[s].members = {standIn[static_cast<std::size_t>(c)]};
      rest.subgraphs[s].direction.reset();
    }
    const LayoutSize size = layoutGraph(rest.nodes, rest.edges, direction_, rankGap_, &rest.subgraphs);

    // Everything back in place: the blocks moved onto their stand-ins.
    for (std::size_t i = 0; i < rest.origin.size(); ++i)
      if (rest.origin[i] >= 0) nodes_[static_cast<std::size_t>(rest.origin[i])] = rest.nodes[i];
    // Boxes start empty; each is then taken from whichever layout kept that subgraph, and one left
    // without a box there stays without.
    for (auto& subgraph : subgraphs_) subgraph.box.reset();
    for (std::size_t s = 0; s < rest.subgraphs.size(); ++s)
      subgraphs_[static_cast<std::size_t>(rest.subgraphOrigin[s])].box = rest.subgraphs[s].box;
    for (std::size_t b = 0; b < chosen.size(); ++b) {
      const GraphNode& at = rest.nodes[static_cast<std::size_t>(standIn[static_cast<std::size_t>(chosen[b])])];
      // The block's own layout began at kMargin, so dx and dy are how far the block's node lies
      // from that start. E.g. a node at x = kMargin + 100 shifts every block node right by 100.
      const double dx = at.x - kMargin, dy = at.y - kMargin;
      const Part& block = blocks[b];
      for (std::size_t i = 0; i < block.nodes.size(); ++i) {
        GraphNode& node = nodes_[static_cast<std::size_t>(block.origin[i])];
        // The whole node is copied from the block, so everything the block's layout set replaces
        // what the enclosing layout had, before the shift.
        node = block.nodes[i];
        node.x += dx;
        node.y += dy;
      }
      for (std::size_t s = 0; s < block.subgraphs.size(); ++s) {
        auto box = block.subgraphs[s].box;
        if (box) {
          box->x += dx;
          box->y += dy;
        }
        // Boxes of subgraphs nested in the block move with its nodes; an empty box stays empty.
        subgraphs_[static_cast<std::size_t>(block.subgraphOrigin[s])].box = box;
      }
    }
    return size;
  }

 private:
  // The nodes that `keepNode` accepts with the edges between them and the subgraphs that
  // `keepSubgraph` accepts, members and parents renumbered.
  template <typename NodeTest, typename SubgraphTest>
  Part cut(NodeTest keepNode, SubgraphTest keepSubgraph) const {
    Part part;
    std::vector<int> index(nodes_.size(), -1);
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
      if (!keepNode(static_cast<int>(n))) continue;
      index[n] = static_cast<int>(part.nodes.size());
      part.nodes.push_back(nodes_[n]);
      part.origin.push_back(static_cast<int>(n));
    }
    const auto mapped = [&](int c) {
      return c >= 0 && static_cast<std::size_t>(c) < subgraphs_.size() ? c : -1;
    };
    for (const auto& edge : edges_) {
      const int from = index[static_cast<std::size_t>(edge.from)], to = index[static_cast<std::size_t>(edge.to)];
      if (from < 0 || to < 0) continue;
      // Cluster indices stay in the larger graph's numbering until the kept subgraphs are numbered
      // below; an out-of-range index becomes -1.
      part.edges.push_back({from, to, edge.label, edge.directed, edge.style, mapped(edge.fromCluster), mapped(edge.toCluster)});
    }
    std::vector<int> subgraphIndex(subgraphs_.size(), -1);
    for (std::size_t s = 0; s < subgraphs_.size(); ++s) {
      if (!keepSubgraph(static_cast<int>(s))) continue;
      Subgraph copy;
      copy.id = subgraphs_[s].id;
      copy.label = subgraphs_[s].label;
      copy.direction = subgraphs_[s].direction;
      const int up = tree_.parent[s];
      // Parents precede children, so subgraphIndex[up] is already set if the parent was kept;
      // otherwise it is -1 and the copy becomes top-level.
      copy.parent = up >= 0 ? subgraphIndex[static_cast<std::size_t>(up)] : -1;
      for (const int n : held_[s])
        if (index[static_cast<std::size_t>(n)] >= 0) copy.members.push_back(index[static_cast<std::size_t>(n)]);
      subgraphIndex[s] = static_cast<int>(part.subgraphs.size());
      part.subgraphs.push_back(std::move(copy));
      part.subgraphOrigin.push_back(static_cast<int>(s));
    }
    for (auto& edge : part.edges) {
      // An end whose subgraph was not kept becomes -1, so endCluster then places that end by its
      // node's owner.
      edge.fromCluster = edge.fromCluster >= 0 ? subgraphIndex[static_cast<std::size_t>(edge.fromCluster)] : -1;
      edge.toCluster = edge.toCluster >= 0 ? subgraphIndex[static_cast<std::size_t>(edge.toCluster)] : -1;
    }
    return part;
  }

  std::vector<GraphNode>& nodes_;
  const std::vector<GraphEdge>& edges_;
  const Direction direction_;
  const double rankGap_;
  std::vector<Subgraph>& subgraphs_;
  const ClusterTree tree_;
  std::vector<std::vector<int>> held_;  // per subgraph: the nodes it holds directly
  const int depth_;                     // subgraphs laid out apart around this one
};

}  // namespace

LayoutSize layoutWithOwnDirections(std::vector<GraphNode>& nodes, const std::vector<GraphEdge>& edges,
                                   Direction direction, double rankGap, std::vector<Subgraph>& subgraphs) {
  const bool anyDirection = std::any_of(subgraphs.begin(), subgraphs.end(),
                                        [](const Subgraph& subgraph) { return subgraph.direction.has_value(); });
  // With no direction line anywhere, there is nothing to split and the plain layout runs without
  // the extra pass.
  if (!anyDirection) return layoutGraph(nodes, edges, direction, rankGap, &subgraphs);
  return DirectionSplitter(nodes, edges, direction, rankGap, subgraphs, 0).run();
}

}  // namespace vellit::mermaid
