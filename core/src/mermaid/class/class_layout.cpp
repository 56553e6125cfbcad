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

}  // namespace

LayoutSize layoutClassDiagram(ClassModel& model) {
  auto& nodes = model.classes.nodes();
  for (std::size_t i = 0; i < nodes.size(); ++i) sizeClassBox(nodes[i], model.members[i]);
  std::vector<GraphEdge> edges;
  edges.reserve(model.relations.size());
  for (const auto& relation : model.relations) edges.push_back({relation.from, relation.to, relation.label, true, LineStyle::Solid});
  LayoutSize size = layoutGraph(nodes, edges, Direction::TB);
  if (!model.notes.empty()) placeNotes(model, size);
  return size;
}

}  // namespace vellit::mermaid
