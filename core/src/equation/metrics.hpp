// The fixed box metrics of the typesetter. No font is measured: every atom is as wide as
// its characters times a per-size width, and as high as its size says.
#pragma once

namespace vellit::equation {

struct SizeMetrics {
  double charWidth;
  double height;  // total height of an atom: ascent + depth
  double depth;   // below the baseline
  double fontSize;  // of the drawn text, in px
};

// Main line.
inline constexpr SizeMetrics kNormalSize{9.5, 22, 4, 16};
// Inside fraction parts, superscripts and subscripts. The font keeps the ratio of the
// character widths so that scripts fill the room measured for them.
inline constexpr SizeMetrics kSmallSize{6.5, 15, 3, 11};

inline constexpr double kMinAtomWidth = 6;

// ∑ and ∫, at any size.
inline constexpr double kBigOperatorWidth = 18;
inline constexpr double kBigOperatorHeight = 36;
inline constexpr double kBigOperatorDepth = 12;
inline constexpr double kBigOperatorFontSize = 28;
inline constexpr double kBigOperatorDrop = 4;  // the glyph is drawn this much below the baseline

// Space kept around the whole formula.
inline constexpr double kPadding = 12;

}  // namespace vellit::equation
