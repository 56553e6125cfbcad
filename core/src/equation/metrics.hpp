// The fixed box metrics of the typesetter. No font is measured: every atom is as wide as
// its characters times a per-size width, and as high as its size says.
#pragma once

#include <algorithm>

#include "vellit/equation.hpp"

namespace vellit::equation {

struct SizeMetrics {
  double charWidth;
  double height;    // total height of an atom: ascent + depth
  double depth;     // below the baseline
  double fontSize;  // of the drawn text, in px
  double axis;      // height of the middle of brackets, fraction bars and tables above the baseline
};

// Main line.
inline constexpr SizeMetrics kNormalSize{9.5, 22, 4, 16, 4};
// Inside fraction parts, superscripts and subscripts. The font keeps the ratio of the
// character widths so that scripts fill the room measured for them.
inline constexpr SizeMetrics kSmallSize{6.5, 15, 3, 11, 3};

inline const SizeMetrics& sizeMetrics(bool small) { return small ? kSmallSize : kNormalSize; }

inline constexpr double kMinAtomWidth = 6;

// ∑, ∫ and the other big operators, at any size. ∑ and ∫ are 18 wide; the others are
// as wide as their glyphs need (bigOperatorWidth).
inline constexpr double kBigOperatorWidth = 18;
inline constexpr double kBigOperatorHeight = 36;
inline constexpr double kBigOperatorDepth = 12;
inline constexpr double kBigOperatorFontSize = 28;
inline constexpr double kBigOperatorDrop = 4;  // the glyph is drawn this much below the baseline

// Space kept around the whole formula.
inline constexpr double kPadding = 12;

// Room on each side of a node in a list, by its atom class.
struct Spacing {
  double before;
  double after;
};

// Scripts and other small parts space their operators and relations more tightly.
inline Spacing spacingOf(const EquationNode& node) {
  if (node.type == EquationNodeType::Space) return {0, 0};
  switch (node.atomClass) {
    case EquationAtomClass::Op: return {1, 2.5};
    case EquationAtomClass::Bin: return node.small ? Spacing{1.5, 1.5} : Spacing{4, 4};
    case EquationAtomClass::Rel: return node.small ? Spacing{2, 2} : Spacing{5, 5};
    case EquationAtomClass::Open: return {1, 0.5};
    case EquationAtomClass::Close: return {0.5, 1};
    case EquationAtomClass::Punct: return {0.5, 3.5};
    default: return {1, 1};
  }
}

// The radical sign of a root is this much wider when an index sits in its hook.
inline double rootIndexRoom(double indexWidth) { return std::max(0.0, indexWidth - 7); }

// A box for the box-drawing decorations: this much room on every side.
inline constexpr double kBoxPadding = 3;

}  // namespace vellit::equation

namespace vellit::equation {

// Scripts beside their base: how far the superscript's baseline is raised and the
// subscript's lowered. A tall base (a fraction, a big operator) carries its scripts
// with its own top and bottom.
inline double superscriptShift(double baseAscent, bool smallBase) {
  return smallBase ? std::max(5.0, baseAscent - 8) : std::max(7.0, baseAscent - 11);
}
inline double subscriptShift(double baseDepth, bool smallBase) {
  return smallBase ? std::max(3.5, baseDepth - 2) : std::max(5.0, baseDepth - 3);
}
inline constexpr double kScriptGap = 1;  // between the base and the scripts beside it
inline constexpr double kLimitGap = 2;   // between the base and the limits above or below it

// The radical sign: its hook starts this far below the node's top; an index sits on a
// baseline just above the hook, lifting the sign when the index is taller than that.
inline constexpr double kRadicalHookTop = 11;
inline constexpr double kRadicalIndent = 11;  // from the sign's left to the radicand
inline double rootIndexLift(double indexAscent) { return std::max(0.0, indexAscent - (kRadicalHookTop - 1)); }

}  // namespace vellit::equation
