// The equation typesetter: the TeX math of everyday notes drawn as SVG.
//
// The pipeline is tokenize → parse → measure → place → draw. It understands fractions and
// their relatives (\frac, \dfrac, \binom, \over, \genfrac …), roots with an index,
// superscripts, subscripts and primes, big operators with limits, \left … \middle …
// \right and the \big family, the matrix, cases, array and alignment environments, text
// and font commands, accents and decorations, spacing, colour and some three hundred
// named symbols. An unknown command is drawn as written in the error colour and named in
// the result's note. Every width and height comes from fixed per-character metrics, so
// the result needs no font and is the same everywhere.
//
//   renderEquation("x^2").value.svg
//     == "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"tm-mermaid__svg\" role=\"img\""
//        " viewBox=\"0 0 ...\" ...><text ...>x</text><text ...>2</text></svg>"
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vellit/result.hpp"

namespace vellit {

// Deepest nesting a formula may use, counting braces, \left … \right pairs, environments
// and command arguments alike; deeper input is reported as an error (kEquationTooDeep)
// rather than risking the stack.
inline constexpr int kMaxEquationDepth = 64;

inline constexpr std::string_view kEquationEmpty = "Empty equation.";
inline constexpr std::string_view kEquationNoTerms = "No mathematical terms parsed.";
inline constexpr std::string_view kEquationTooDeep =
    "Equation nested too deeply: at most 64 levels of braces are supported.";

// A drawn formula: complete SVG markup, and a one-line note naming the commands the
// typesetter did not know ("Unknown command: \foo"), or an empty note.
struct EquationDrawing {
  std::string svg;
  std::string note;
};

// The outcome of a render: the drawing as the value, or a one-line message for the user.
using EquationResult = Result<EquationDrawing>;

// Trims the source, typesets it and returns the SVG, or "Empty equation." for blank
// source, "No mathematical terms parsed." when nothing was read, and kEquationTooDeep for
// nesting beyond kMaxEquationDepth. Malformed input is not an error: a missing argument
// becomes an empty atom, a missing "}" or \right is supplied, a stray "}" is drawn.
EquationResult renderEquation(std::string_view source);

// ---- The laid-out formula, for callers that want positions rather than markup. ----

enum class EquationNodeType : std::uint8_t {
  Char,       // an unknown command as written, a missing term (empty), or a missing base (" ")
  Operator,   // a single character that is no letter or digit
  Variable,   // a run of ASCII letters
  Number,     // a run of digits and points
  Symbol,     // a named command from the symbol table, drawn as its Unicode character
  Text,       // upright words: \text, \operatorname and the named functions (\sin, \lim)
  Delimiter,  // a bracket that grows with what it encloses: \left, \middle, \right, \big
  Group,      // braces: `children`
  Fraction,   // `num` over `den`, with or without a bar
  Script,     // `children[0]` (the base) with optional `sup` and `sub`
  Root,       // a radical over `children`, with an optional index in `sup`
  Space,      // empty room `w` wide (may be negative)
  Delimited,  // `children`: an opening Delimiter, the enclosed terms, a closing Delimiter
  Table,      // `children`: the cells (groups) row by row; the grid is in `table`
  Decorated,  // `children[0]` with an accent, line, brace, box or strike (`decoration`)
};

// How an atom spaces itself from its neighbours, as in TeX's atom classes.
enum class EquationAtomClass : std::uint8_t { Ord, Op, Bin, Rel, Open, Close, Punct };

// The typeface of an atom. Blackboard, calligraphic, script and fraktur letters are
// written as their Unicode mathematical characters instead.
enum class EquationFont : std::uint8_t { Default, Roman, Bold, Italic, BoldItalic, Sans, Mono };

enum class EquationDecoration : std::uint8_t {
  Accent,       // `text` drawn small, centred above the base (\hat, \dot, \vec …)
  WideHat,      // a peak over the whole base
  WideTilde,    // a wave over the whole base
  OverArrow,    // an arrow over the whole base, pointing right
  OverLeftArrow,
  Overline,
  Underline,
  Overbrace,
  Underbrace,
  Box,          // \boxed
  Cancel,       // a stroke from bottom left to top right
  BackCancel,   // from top left to bottom right
  CrossCancel,  // both
  Phantom,      // room only, nothing drawn
  HorizontalPhantom,  // the width only
  VerticalPhantom,    // the height and depth only
};

// Index of a node in EquationLayout::nodes; kNoNode marks an absent part.
using EquationNodeId = std::int32_t;
inline constexpr EquationNodeId kNoNode = -1;

// The grid of a Table node. Cells are the node's children, row by row; row i holds the
// children from rowStarts[i] up to rowStarts[i + 1] (a short row ends early).
struct EquationTable {
  int columns = 0;
  std::vector<std::uint32_t> rowStarts;  // rows + 1
  std::string align;                    // 'l', 'c' or 'r' per column
  std::vector<double> gapBefore;        // room before each column (the first: 0)
  std::vector<std::uint8_t> ruleAfter;  // vertical rules after column i-1 (index 0: left edge); columns + 1
  std::vector<std::uint8_t> rulesAbove; // \hline count above row i (index rows: below the last); rows + 1
  std::vector<double> spaceBelow;       // extra room after each row (\\[2pt])
  double rowGap = 0;
  bool small = false;                   // cells at the small size (smallmatrix, substack)

  // Filled by measuring: the size of every column and row, and the room the rules take.
  std::vector<double> columnWidths;
  std::vector<double> rowAscents;
  std::vector<double> rowDepths;
  double edgeX = 0;  // room left and right of the columns
  double edgeY = 0;  // room above and below the rows

  // Filled by placing: where the rules are drawn.
  std::vector<double> ruleX;
  std::vector<double> ruleY;
  double left = 0, right = 0, top = 0, bottom = 0;
};

struct EquationNode {
  EquationNodeType type = EquationNodeType::Char;
  std::string text;  // atoms: what is drawn (UTF-8); accents: the accent character
  std::vector<EquationNodeId> children;
  EquationNodeId num = kNoNode;
  EquationNodeId den = kNoNode;
  EquationNodeId sup = kNoNode;
  EquationNodeId sub = kNoNode;

  EquationAtomClass atomClass = EquationAtomClass::Ord;
  EquationFont font = EquationFont::Default;
  EquationDecoration decoration = EquationDecoration::Accent;
  bool unknown = false;     // an unknown command, drawn in the error colour
  bool bigOperator = false; // ∑, ∫ and their kin: 18 by 36 at any size
  bool limits = false;      // scripts go above and below (big operators in display, \limits)
  bool noBar = false;       // fractions drawn without a bar (\binom, \atop)
  std::int8_t partSize = -1;  // fractions: their parts' size (0 normal, 1 small); groups: forced size
  bool stretch = false;     // arrows as wide as their scripts (\xrightarrow)
  double minHeight = 0;     // delimiters: at least this tall (\big …)
  std::string color;        // fill and stroke; empty for the surrounding text colour
  std::shared_ptr<EquationTable> table;

  // Filled by measuring: width, total height and depth below the baseline.
  double w = 0;
  double h = 0;
  double d = 0;
  bool small = false;  // measured at the small size (inside fractions and scripts)

  // Filled by placing: left and top edge.
  double x = 0;
  double y = 0;

  double ascent() const { return h - d; }
  bool isAtom() const { return type <= EquationNodeType::Delimiter; }
};

// A formula after placing: every node with its metrics and position. `width` and
// `height` are the whole-number size of the drawing, padding included.
struct EquationLayout {
  std::vector<EquationNode> nodes;
  std::vector<EquationNodeId> top;  // the formula's top-level list, in order
  double width = 0;
  double height = 0;
  std::string error;  // as for EquationResult; when set, nothing else is filled
  std::string note;   // as for EquationResult
};

// The stages of renderEquation up to (not including) drawing.
EquationLayout layoutEquation(std::string_view source);

// The SVG of a laid-out formula (which must have no error).
std::string drawEquation(const EquationLayout& layout);

}  // namespace vellit
