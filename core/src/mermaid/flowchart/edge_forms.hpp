// The edges of a flowchart statement: left text, operator, optional label, right text.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "../layered/graph.hpp"

namespace vellit::mermaid {

struct EdgeParts {
  std::string_view left;   // trimmed; the shortest text before the operator that fits a form
  std::string_view right;  // trimmed rest of the statement
  std::string_view label;  // quotes stripped
  bool directed = true;
  LineStyle style = LineStyle::Solid;
};

// Finds edges in one statement and in each of its tails, as a chain "A --> B --> C" needs:
// the forms are located once for the whole statement, so reading every edge of a long
// chain costs one pass plus a lookup per edge.
//
// The first of these forms that fits wins: a pipe label ("A -->|x| B"), a dash label
// ("A -- x --> B"), an equals label ("A == x ==> B"), a dotted label ("A -. x .-> B"),
// then a plain operator ("A --> B", "A -.- B", "A ==> B", "A --x B" …).
class EdgeScanner {
 public:
  explicit EdgeScanner(std::string_view statement);

  // The edge read from the statement's tail starting at `from` (0, or where an edge's
  // right part starts); none when that tail is no edge.
  std::optional<EdgeParts> edgeAt(std::size_t from) const;

 private:
  // A place where a form fits, whatever text stands before it.
  struct Fit {
    std::size_t at;          // where the operator (or opening token) starts
    std::size_t labelStart;  // label text [labelStart, labelEnd)
    std::size_t labelEnd;
    std::size_t rightStart;
    int op;                  // index into the operator table
  };

  void findPipeLabels();
  void findLabelledForms();
  std::optional<EdgeParts> parts(std::size_t from, const Fit& fit) const;

  std::string_view text_;
  std::vector<Fit> pipeFits_;
  std::array<std::vector<Fit>, 3> labelledFits_;           // per labelled form
  std::array<std::vector<std::size_t>, 8> occurrences_;    // per operator
};

// The edge read from a whole statement.
std::optional<EdgeParts> parseEdge(std::string_view text);

}  // namespace vellit::mermaid
