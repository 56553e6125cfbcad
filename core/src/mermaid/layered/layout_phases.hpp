// The phases of the layered layout, each in its own file, run in this order by
// layoutGraph: acyclic → rank → order → position.
#pragma once

#include <vector>

#include "graph.hpp"

namespace vellit::mermaid {

// Edge indices grouped by node: the edges of node n are items[start[n] .. start[n + 1]),
// in edge-list order.
struct EdgesByNode {
  std::vector<int> start;
  std::vector<int> items;
  EdgesByNode(std::size_t nodeCount, const std::vector<GraphEdge>& edges, bool byTarget);
};

// acyclic: marks the back edges found by depth-first searches started from the nodes in
// order, each following a node's outgoing edges in list order. An edge back to a node on
// the current search path (self-loops included) is a back edge.
std::vector<char> findBackEdges(std::size_t nodeCount, const std::vector<GraphEdge>& edges);

// rank: the longest path to every node over the edges that are not back edges (sources
// are rank 0), so each edge goes at least one rank down.
std::vector<int> rankNodes(std::size_t nodeCount, const std::vector<GraphEdge>& edges,
                           const std::vector<char>& backEdges);

// rank, flowcharts: members of a subgraph that no edge touches move to the deepest rank
// of the subgraph's members that an edge touches, subgraph by subgraph in order.
void alignSubgraphRanks(std::vector<int>& ranks, const std::vector<GraphEdge>& edges,
                        const std::vector<Subgraph>& subgraphs);

// order: the nodes of each rank, first in node order, then re-sorted by four barycentre
// sweeps (down, up, down, up) that use every edge, back edges included.
std::vector<std::vector<int>> orderRanks(const std::vector<int>& ranks, const std::vector<GraphEdge>& edges);

// position: coordinates of every node. Across the flow each rank is centred across the
// widest; each subgraph that holds nodes is a column of its own there (cluster_columns)
// and gets its box, the ranks it starts and ends in moving apart where its padding needs
// room. Then room for detours, the diagram size, and the mirror image for BT and RL.
LayoutSize positionNodes(std::vector<GraphNode>& nodes, const std::vector<std::vector<int>>& rankLists,
                         const std::vector<GraphEdge>& edges, Direction direction, double rankGap,
                         std::vector<Subgraph>* subgraphs);

}  // namespace vellit::mermaid
