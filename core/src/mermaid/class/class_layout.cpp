#include <algorithm>

#include "../layered/layered_layout.hpp"
#include "../toolkit/text_measure.hpp"
#include "class_box.hpp"
#include "class_model.hpp"
#include "../toolkit/source_text.hpp"

namespace vellit::mermaid {

namespace {

constexpr double kMinNoteWidth = 120;
constexpr std::size_t kNoteWrap = 28;  // characters per note line
constexpr double kNoteGap = 16;        // between notes, and below the note band

void sizeClassBox(GraphNode& node, const ClassMembers& members) {
  std::size_t widest = labelWidth(node.label);
  if (!members.annotation.empty()) widest = std::max(widest, textLength(members.annotation) + 4);
  for (const auto& line : members.attributes) widest = std::max(widest, textLength(line));
  for (const auto& line : members.methods) widest = std::max(widest, textLength(line));
  const ClassBoxBands bands = classBoxBands(members);
  node.w = std::max(96.0, static_cast<double>(widest) * kCharWidth + 20);
  node.h = bands.header + bands.attributes + bands.methods;
}

void wrapNote(ClassNote& note) {
  note.lines = wrapLabel(note.text, kNoteWrap);
  std::size_t longest = 0;
  for (const auto& line : note.lines) longest = std::max(longest, textLength(line));
  note.box.w = std::max(kMinNoteWidth, static_cast<double>(longest) * kCharWidth + 20);
  note.box.h = static_cast<double>(note.lines.size()) * kLineHeight + 14;
}

// Notes go in a band above the classes, left to right, each as near above its class as
// the notes before it allow.
void placeNotes(ClassModel& model, LayoutSize& size) {
  double band = 0;
  for (auto& note : model.notes) {
    wrapNote(note);
    band = std::max(band, note.box.h + kNoteGap);
  }
  for (auto& node : model.classes.nodes()) node.y += band;
  for (auto& space : model.namespaces) space.box.y += band;
  size.h += band;
  double cursor = kMargin;
  for (auto& note : model.notes) {
    const int target = note.target ? model.classes.find(*note.target) : -1;
    double wish = cursor;
    if (target >= 0) {
      const GraphNode& node = model.classes[target];
      wish = node.x + node.w / 2 - note.box.w / 2;
    }
    note.box.x = std::max(wish, cursor);
    note.box.y = kMargin;
    cursor = note.box.x + note.box.w + kNoteGap;
  }
  size.w = std::max(size.w, cursor - kNoteGap + kMargin);
}

constexpr double kNamespaceRankGap = 100;  // between ranks inside a namespace
constexpr double kTitlePadding = 8;         // above and below a namespace's name
constexpr double kTitleSidePadding = 16;

// A layout node of the same size, without the texts the layout does not read.
GraphNode sizedLike(const GraphNode& node) {
  GraphNode unit;
  unit.w = node.w;
  unit.h = node.h;
  return unit;
}

// The relations of a layout unit as edges between its nodes; `local` maps a class to its
// node in the unit (-1: not in it).
std::vector<GraphEdge> unitEdges(const ClassModel& model, const std::vector<int>& local) {
  std::vector<GraphEdge> edges;
  for (const auto& relation : model.relations) {
    const int from = local[static_cast<std::size_t>(relation.from)], to = local[static_cast<std::size_t>(relation.to)];
    if (from < 0 || to < 0 || (from == to && relation.from != relation.to)) continue;
    edges.push_back({from, to, relation.label, true, LineStyle::Solid});
  }
  return edges;
}

// Lays out the classes of namespace `g` among themselves and sizes its box; the classes
// are left relative to the box's top-left corner.
void layOutNamespace(ClassModel& model, int g) {
  auto& nodes = model.classes.nodes();
  ClassNamespace& space = model.namespaces[static_cast<std::size_t>(g)];
  std::vector<int> local(nodes.size(), -1);
  std::vector<GraphNode> inner;
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    if (model.groups[n] != g) continue;
    local[n] = static_cast<int>(inner.size());
    inner.push_back(sizedLike(nodes[n]));
  }
  const LayoutSize size = layoutGraph(inner, unitEdges(model, local), Direction::TB, kNamespaceRankGap);
  space.titleBand = static_cast<double>(labelLineCount(space.name)) * kLineHeight + 2 * kTitlePadding;
  space.box.w = std::max(size.w, static_cast<double>(labelWidth(space.name)) * kCharWidth + 2 * kTitleSidePadding);
  space.box.h = space.titleBand + size.h;
  const double shift = (space.box.w - size.w) / 2;
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    if (local[n] < 0) continue;
    const GraphNode& placed = inner[static_cast<std::size_t>(local[n])];
    nodes[n].rank = placed.rank;
    nodes[n].x = placed.x + shift;
    nodes[n].y = placed.y + space.titleBand;
  }
}

// The top level: every class outside a namespace and every namespace as one box, in order
// of first mention; then each namespace's classes move into its placed box.
LayoutSize layOutTopLevel(ClassModel& model) {
  auto& nodes = model.classes.nodes();
  std::vector<int> local(nodes.size(), -1);
  std::vector<int> unitOfNamespace(model.namespaces.size(), -1);
  std::vector<GraphNode> units;
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    const int g = model.groups[n];
    if (g < 0) {
      local[n] = static_cast<int>(units.size());
      units.push_back(sizedLike(nodes[n]));
      continue;
    }
    int& unit = unitOfNamespace[static_cast<std::size_t>(g)];
    if (unit < 0) {
      unit = static_cast<int>(units.size());
      GraphNode box;
      box.w = model.namespaces[static_cast<std::size_t>(g)].box.w;
      box.h = model.namespaces[static_cast<std::size_t>(g)].box.h;
      units.push_back(box);
    }
    local[n] = unit;
  }
  const LayoutSize size = layoutGraph(units, unitEdges(model, local), Direction::TB);
  for (std::size_t g = 0; g < model.namespaces.size(); ++g) {
    if (unitOfNamespace[g] < 0) continue;
    const GraphNode& placed = units[static_cast<std::size_t>(unitOfNamespace[g])];
    model.namespaces[g].box.x = placed.x;
    model.namespaces[g].box.y = placed.y;
  }
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    const GraphNode& placed = units[static_cast<std::size_t>(local[n])];
    const int g = model.groups[n];
    if (g < 0) {
      nodes[n].rank = placed.rank;
      nodes[n].x = placed.x;
      nodes[n].y = placed.y;
    } else {
      nodes[n].x += placed.x;
      nodes[n].y += placed.y;
    }
  }
  return size;
}

}  // namespace

LayoutSize layoutClassDiagram(ClassModel& model) {
  auto& nodes = model.classes.nodes();
  for (std::size_t i = 0; i < nodes.size(); ++i) sizeClassBox(nodes[i], model.members[i]);
  bool grouped = false;
  for (std::size_t g = 0; g < model.namespaces.size(); ++g) {
    if (model.namespaces[g].members.empty()) continue;
    layOutNamespace(model, static_cast<int>(g));
    grouped = true;
  }
  LayoutSize size;
  if (grouped) {
    size = layOutTopLevel(model);
  } else {
    std::vector<int> identity(nodes.size());
    for (std::size_t n = 0; n < nodes.size(); ++n) identity[n] = static_cast<int>(n);
    size = layoutGraph(nodes, unitEdges(model, identity), Direction::TB);
  }
  if (!model.notes.empty()) placeNotes(model, size);
  return size;
}

}  // namespace vellit::mermaid
