// A class diagram: class boxes with their members, relations between them, and notes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../layered/graph.hpp"
#include "vellit/mermaid.hpp"

namespace vellit::mermaid {

struct ClassMembers {
  std::string annotation;  // "interface" for "<<interface>>"; empty when none
  std::vector<std::string> attributes;
  std::vector<std::string> methods;  // member lines containing "("
  bool hasMembers() const { return !attributes.empty() || !methods.empty(); }
};

enum class RelationEnd { None, Arrow, Triangle, FilledDiamond, HollowDiamond };

struct Relation {
  int from = 0;  // class indices
  int to = 0;
  RelationEnd tail = RelationEnd::None;  // drawn at `from`
  RelationEnd head = RelationEnd::None;  // drawn at `to`
  bool dashed = false;
  std::string label;
};

struct ClassNote {
  std::optional<std::string> target;  // a class name, which may name no class
  std::string text;
  std::vector<std::string> lines;  // wrapped for drawing
  Box box;
};

// "namespace <name> { … }": the classes declared inside, drawn in a labelled box.
struct ClassNamespace {
  std::string name;
  std::vector<int> members;  // class indices in order of declaration
  Box box;                   // filled by the layout
  double titleBand = 0;
};

struct ClassModel {
  NodeList classes;                   // one rect node per class; the label is the name
  std::vector<ClassMembers> members;  // parallel to `classes`
  std::vector<int> groups;            // parallel to `classes`: namespace index, -1 for none
  std::vector<Relation> relations;
  std::vector<ClassNote> notes;
  std::vector<ClassNamespace> namespaces;
};

// A class name without its generic parameters: "List~int~" → "List".
std::string className(std::string_view written);

// A name or member as shown, its generic parameters in angle brackets: "List~int~" →
// "List<int>". Tildes pair up in order, so nesting is not told apart.
std::string genericText(std::string_view written);

ClassModel parseClassDiagram(const std::vector<std::string_view>& statements);

// Sizes the boxes, lays out each namespace's classes first and then the namespaces as
// single boxes among the other classes, top-down, and places the notes in a band above.
LayoutSize layoutClassDiagram(ClassModel& model);

std::string writeClassDiagram(const ClassModel& model, LayoutSize size, EdgeStyle style);

}  // namespace vellit::mermaid
