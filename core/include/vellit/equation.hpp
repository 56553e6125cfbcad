// The equation typesetter: a small TeX subset drawn as SVG.
//
// The pipeline is tokenize → parse → measure → place → draw. It understands fractions
// (\frac), square roots (\sqrt), superscripts (^), subscripts (_), braces and 42 named
// symbols; any other command is drawn as written, backslash included. Every width and
// height comes from fixed per-character metrics, so the result needs no font and is the
// same everywhere.
//
//   renderEquation("x^2").svg
//     == "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"tm-mermaid__svg\" role=\"img\""
//        " viewBox=\"0 0 42 60\" width=\"42\" height=\"60\"><text x=\"14\" y=\"44\" ...>x</text>...</svg>"
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vellit/result.hpp"

namespace vellit {

// Deepest nesting of braces a formula may use; deeper input is reported as an error
// (kEquationTooDeep) rather than risking the stack.
inline constexpr int kMaxEquationDepth = 64;

inline constexpr std::string_view kEquationEmpty = "Empty equation.";
inline constexpr std::string_view kEquationNoTerms = "No mathematical terms parsed.";
inline constexpr std::string_view kEquationTooDeep =
    "Equation nested too deeply: at most 64 levels of braces are supported.";

// The outcome of a render: complete SVG markup as the value, or a one-line message for
// the user.
using EquationResult = Result<std::string>;

// Trims the source, typesets it and returns the SVG, or "Empty equation." for blank
// source, "No mathematical terms parsed." when nothing was read, and kEquationTooDeep for
// nesting beyond kMaxEquationDepth. Malformed input is not an error: a missing argument
// becomes an empty atom, a missing "}" is supplied, a stray "}" is drawn.
EquationResult renderEquation(std::string_view source);

// ---- The laid-out formula, for callers that want positions rather than markup. ----

enum class EquationNodeType : std::uint8_t {
  Char,      // an unknown command as written, a missing term (empty), or a missing base (" ")
  Operator,  // a single character that is no letter or digit
  Variable,  // a run of ASCII letters
  Number,    // a run of digits and points
  Symbol,    // a named command from the symbol table, drawn as its Unicode character
  Group,     // braces: `children`
  Fraction,  // `num` over `den`
  Script,    // `children[0]` (the base) with optional `sup` and `sub`
  Root,      // a radical over `children`
};

// Index of a node in EquationLayout::nodes; kNoNode marks an absent part.
using EquationNodeId = std::int32_t;
inline constexpr EquationNodeId kNoNode = -1;

struct EquationNode {
  EquationNodeType type = EquationNodeType::Char;
  std::string text;  // atoms: what is drawn (UTF-8)
  std::vector<EquationNodeId> children;
  EquationNodeId num = kNoNode;
  EquationNodeId den = kNoNode;
  EquationNodeId sup = kNoNode;
  EquationNodeId sub = kNoNode;

  // Filled by measuring: width, total height and depth below the baseline.
  double w = 0;
  double h = 0;
  double d = 0;
  bool small = false;  // measured at the small size (inside fractions and scripts)

  // Filled by placing: left and top edge.
  double x = 0;
  double y = 0;

  double ascent() const { return h - d; }
  bool isAtom() const { return type <= EquationNodeType::Symbol; }
};

// A formula after placing: every node with its metrics and position. `width` and
// `height` are the whole-number size of the drawing, padding included.
struct EquationLayout {
  std::vector<EquationNode> nodes;
  std::vector<EquationNodeId> top;  // the formula's top-level list, in order
  double width = 0;
  double height = 0;
  std::string error;  // as for EquationResult; when set, nothing else is filled
};

// The stages of renderEquation up to (not including) drawing.
EquationLayout layoutEquation(std::string_view source);

// The SVG of a laid-out formula (which must have no error).
std::string drawEquation(const EquationLayout& layout);

}  // namespace vellit
