// The graph that the flowchart, state, class and ER diagrams share: nodes with their
// shapes and geometry, edges between them, and the flowchart's subgraphs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vellit::mermaid {

enum class Shape {
  Rect, Round, Stadium, Subroutine, Cylinder, Diamond, Hexagon, Circle,
  DoubleCircle,   // a flowchart's labelled double ring
  Parallelogram, PaperTape,
  // State diagram markers: fixed sizes, no text.
  Point,          // the start dot
  StateEnd,       // the end ring with its inner disc
  Choice, Fork,
};

enum class Direction { TB, BT, LR, RL };

inline bool isVertical(Direction d) { return d == Direction::TB || d == Direction::BT; }

enum class LineStyle { Solid, Dotted, Thick };

// Colours a source gives a node (classDef, class, style, ":::"): CSS colour values that
// were checked to be plain, empty when not given.
struct NodeColours {
  std::string fill;
  std::string stroke;
  std::string text;
};

// A node's index in its graph is its order: the position of its first mention in the
// source, which breaks every tie of the layout.
struct GraphNode {
  std::string id;
  std::string label;
  Shape shape = Shape::Rect;
  NodeColours colours;
  int rank = 0;
  double x = 0, y = 0, w = 0, h = 0;  // top-left corner and size
  bool flowsVertically = true;  // the layout placed it in ranks that flow up or down
};

struct GraphEdge {
  int from = 0;  // node indices
  int to = 0;
  std::string label;
  bool directed = true;
  LineStyle style = LineStyle::Solid;
  // A flowchart edge written to or from a subgraph as a whole: the subgraph's index, else
  // -1. `from`/`to` then name the member that stands for it in the layout, and the edge is
  // drawn to the subgraph's border.
  int fromCluster = -1;
  int toCluster = -1;
};

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

struct Subgraph {
  std::string id;
  std::string label;
  std::vector<int> members;  // node indices in order of first mention inside, no repeats
  int parent = -1;           // the subgraph it was opened in, always an earlier one; -1 for none
  std::optional<Direction> direction;  // from a `direction` line inside it
  std::optional<Box> box;    // none when neither it nor a nested subgraph holds a node
};

// Diagram size from the layout (fractional; envelopes round it).
struct LayoutSize {
  double w = 0;
  double h = 0;
};

// Nodes in order of first mention with lookup by id.
class NodeList {
 public:
  // The index of the node `id`, creating it (label = id, shape rect) when new.
  // `created` tells which happened.
  int intern(std::string_view id, bool* created = nullptr);
  // The index of `id`, or -1.
  int find(std::string_view id) const;
  // Appends a node that lookups by id never find (a state diagram's start and end).
  int addUnnamed(GraphNode node);

  std::vector<GraphNode>& nodes() { return nodes_; }
  const std::vector<GraphNode>& nodes() const { return nodes_; }
  GraphNode& operator[](int i) { return nodes_[static_cast<std::size_t>(i)]; }
  bool empty() const { return nodes_.empty(); }

 private:
  std::vector<GraphNode> nodes_;
  std::unordered_map<std::string, int> index_;
};

}  // namespace vellit::mermaid
