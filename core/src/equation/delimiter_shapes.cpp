/*
 * Turns bracket and arrow characters into SVG path data for shapes drawn as strokes. Bracket
 * templates in kShapes are written in percent of a box, and appendDelimiterPath scales them into
 * the caller's box. Mirrored rows let a closing bracket reuse its opening bracket's template.
 * Arrows are built from the flags in kArrows instead of templates. Both functions return false
 * before appending anything when the character has no entry, so callers can roll back their
 * partial output and draw the glyph.
 */
#include "delimiter_shapes.hpp"

#include <algorithm>
#include <array>

#include "../mermaid/toolkit/svg_format.hpp"

namespace vellit::equation {

namespace {

using mermaid::appendCoord;

// A shape in a box: commands M, L and Q with points as "u v" pairs in percent of the box,
// u from the left edge (0) to the right (100) and v from the top (0) to the bottom (100).
// A mirrored shape swaps left and right.
struct DelimiterShape {
  std::string_view character;
  std::string_view path;
  bool mirrored = false;
};

// Templates may hold only single-letter commands and non-negative whole numbers separated by
// single spaces: appendDelimiterPath reads numbers digit by digit and has no handling for signs or
// decimal points.
constexpr std::string_view kParen = "M 85 0 Q 0 50 85 100";
constexpr std::string_view kBracket = "M 80 0 L 30 0 L 30 100 L 80 100";
constexpr std::string_view kBrace = "M 90 0 Q 45 0 45 10 L 45 38 Q 45 50 5 50 Q 45 50 45 62 L 45 90 Q 45 100 90 100";
constexpr std::string_view kAngle = "M 80 0 L 20 50 L 80 100";
constexpr std::string_view kFloor = "M 30 0 L 30 100 L 80 100";
constexpr std::string_view kCeil = "M 80 0 L 30 0 L 30 100";
constexpr std::string_view kGroup = "M 85 0 Q 30 0 30 30 L 30 70 Q 30 100 85 100";

// clang-format off
constexpr std::array kShapes = {
    DelimiterShape{"(", kParen}, DelimiterShape{")", kParen, true},
    DelimiterShape{"[", kBracket}, DelimiterShape{"]", kBracket, true},
    DelimiterShape{"{", kBrace}, DelimiterShape{"}", kBrace, true},
    DelimiterShape{"\u27E8", kAngle}, DelimiterShape{"\u27E9", kAngle, true},
    DelimiterShape{"\u230A", kFloor}, DelimiterShape{"\u230B", kFloor, true},
    DelimiterShape{"\u2308", kCeil}, DelimiterShape{"\u2309", kCeil, true},
    DelimiterShape{"\u27EE", kGroup}, DelimiterShape{"\u27EF", kGroup, true},
    DelimiterShape{"|", "M 50 0 L 50 100"}, DelimiterShape{"\u2016", "M 30 0 L 30 100 M 70 0 L 70 100"},
    DelimiterShape{"/", "M 90 0 L 10 100"}, DelimiterShape{"\\", "M 10 0 L 90 100"},
    DelimiterShape{"\u2191", "M 50 100 L 50 0 M 15 12 L 50 0 L 85 12"},
    DelimiterShape{"\u2193", "M 50 0 L 50 100 M 15 88 L 50 100 L 85 88"},
    DelimiterShape{"\u2195", "M 50 0 L 50 100 M 15 12 L 50 0 L 85 12 M 15 88 L 50 100 L 85 88"},
    DelimiterShape{"\u21D1", "M 35 100 L 35 10 M 65 100 L 65 10 M 10 15 L 50 0 L 90 15"},
    DelimiterShape{"\u21D3", "M 35 0 L 35 90 M 65 0 L 65 90 M 10 85 L 50 100 L 90 85"},
    DelimiterShape{"\u21D5", "M 35 10 L 35 90 M 65 10 L 65 90 M 10 15 L 50 0 L 90 15 M 10 85 L 50 100 L 90 85"},
};

// Arrows that stretch: which ends carry a head, and whether the shaft is doubled.
struct ArrowShape {
  std::string_view character;
  bool headRight;
  bool headLeft;
  bool doubled;
  bool barLeft = false;  // ↦
};

constexpr std::array kArrows = {
    ArrowShape{"\u2192", true, false, false}, ArrowShape{"\u27F6", true, false, false},
    ArrowShape{"\u2190", false, true, false}, ArrowShape{"\u27F5", false, true, false},
    ArrowShape{"\u2194", true, true, false}, ArrowShape{"\u27F7", true, true, false},
    ArrowShape{"\u21D2", true, false, true}, ArrowShape{"\u27F9", true, false, true},
    ArrowShape{"\u21D0", false, true, true}, ArrowShape{"\u27F8", false, true, true},
    ArrowShape{"\u21D4", true, true, true}, ArrowShape{"\u27FA", true, true, true},
    ArrowShape{"\u21A6", true, false, false, true}, ArrowShape{"\u21AA", true, false, false},
    ArrowShape{"\u21A9", false, true, false}, ArrowShape{"\u21C0", true, false, false},
    ArrowShape{"\u21CC", true, true, true},
};
// clang-format on

void point(std::string& out, double x, double y) {
  appendCoord(out, x);
  out += ' ';
  appendCoord(out, y);
}

}  // namespace

bool appendDelimiterPath(std::string& out, std::string_view character, double x, double top, double width, double height) {
  const auto shape = std::ranges::find(kShapes, character, &DelimiterShape::character);
  if (shape == kShapes.end()) return false;
  std::string_view path = shape->path;
  bool first = true;
  bool horizontal = true;  // numbers alternate u, v
  while (!path.empty()) {
    // find returns npos on the last word, and the min turns that into the rest of the path. The
    // min on the next line keeps remove_prefix within bounds.
    const std::size_t end = std::min(path.find(' '), path.size());
    const std::string_view word = path.substr(0, end);
    path.remove_prefix(std::min(end + 1, path.size()));
    if (!first) out += ' ';
    first = false;
    // Command letters are told apart from numbers by being a single character at or above 'A',
    // which every digit is below. They are copied as they are and do not advance the u/v
    // alternation.
    if (word.size() == 1 && word.front() >= 'A') {
      out += word;
      continue;
    }
    double percent = 0;
    for (const char c : word) percent = percent * 10 + (c - '0');
    const double value = percent / 100;
    if (horizontal) {
      // Example: with box x = 10, width 20 and u = 85, the point is at 10 + 0.85 × 20 = 27.
      // Mirrored, as for ')', it is at 10 + 0.15 × 20 = 13.
      appendCoord(out, x + (shape->mirrored ? 1 - value : value) * width);
    } else {
      appendCoord(out, top + value * height);
    }
    horizontal = !horizontal;
  }
  return true;
}

bool appendArrowPath(std::string& out, std::string_view character, double left, double right, double y) {
  const auto arrow = std::ranges::find(kArrows, character, &ArrowShape::character);
  if (arrow == kArrows.end()) return false;
  // Heads reach kHead px back from the tip and spread 3.5 px to either side of y, or 4.5 px for
  // doubled arrows. The two shafts of a doubled arrow sit 1.8 px above and below y and stop 2 px
  // short of any headed end. Example: a doubled right arrow over [0, 40] at y 10 gets shafts from
  // 0 to 38 at 8.2 and 11.8, and a head from (35, 5.5) through (40, 10) to (35, 14.5).
  constexpr double kHead = 5;
  const auto shaft = [&](double at) {
    out += 'M';
    point(out, left + (arrow->doubled && arrow->headLeft ? 2 : 0), at);
    out += 'L';
    point(out, right - (arrow->doubled && arrow->headRight ? 2 : 0), at);
  };
  if (arrow->doubled) {
    shaft(y - 1.8);
    shaft(y + 1.8);
  } else {
    shaft(y);
  }
  const double spread = arrow->doubled ? 4.5 : 3.5;
  if (arrow->headRight) {
    out += 'M';
    point(out, right - kHead, y - spread);
    out += 'L';
    point(out, right, y);
    out += 'L';
    point(out, right - kHead, y + spread);
  }
  if (arrow->headLeft) {
    out += 'M';
    point(out, left + kHead, y - spread);
    out += 'L';
    point(out, left, y);
    out += 'L';
    point(out, left + kHead, y + spread);
  }
  // Only one row sets barLeft; it adds a 7 px vertical stroke centred on y at the left end.
  if (arrow->barLeft) {
    out += 'M';
    point(out, left, y - 3.5);
    out += 'L';
    point(out, left, y + 3.5);
  }
  return true;
}

}  // namespace vellit::equation
