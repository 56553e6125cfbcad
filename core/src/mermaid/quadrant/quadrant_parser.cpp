/*
 * Turns the statements of a quadrant chart into a QuadrantModel, skipping element 0, the header.
 * Each statement is tried in turn as a title, an x-axis, a y-axis, a point, and finally a quadrant
 * label. The first form that matches takes the statement, and a repeated keyword overwrites the
 * earlier value. The title, point names and labels stay views into the statements. Axis texts are
 * copied, because their "-->" is replaced by an arrow character.
 */
#include <optional>

#include "../toolkit/decimal_number.hpp"
#include "../toolkit/source_text.hpp"
#include "quadrant_model.hpp"

namespace vellit::mermaid {

namespace {

// Axis texts write "-->" for an arrow between their two ends.
std::string axisText(std::string_view text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    // substr stops at the end of the text, so near the end this compares a shorter piece and
    // cannot read past it.
    if (text.substr(pos, 3) == "-->") {
      out += "\u2192";
      pos += 3;
    } else {
      out += text[pos++];
    }
  }
  return out;
}

// "<name> : [x, y]", optionally with a class ("<name>:::hot : [x, y]") and styles after
// the brackets ("radius: 10, color: #f00"); neither changes how the point is drawn.
std::optional<QuadrantPoint> point(std::string_view s) {
  const std::size_t open = s.find('[');
  // When there is no '[', find from npos also returns npos, and the check below rejects the
  // statement.
  const std::size_t close = s.find(']', open);
  if (open == std::string_view::npos || close == std::string_view::npos) return std::nullopt;
  std::string_view name = trimSpace(s.substr(0, open));
  // The text before '[' must end with ':'. "A : [0.3, 0.6]" gives the name "A", while "A [0.3,
  // 0.6]" is not a point.
  if (!name.ends_with(':')) return std::nullopt;
  name = trimSpace(name.substr(0, name.size() - 1));
  // A class suffix is cut off, so "A:::hot" gives the name "A".
  if (const std::size_t cls = name.find(":::"); cls != std::string_view::npos) name = trimSpace(name.substr(0, cls));
  const std::string_view inner = s.substr(open + 1, close - open - 1);
  const std::size_t comma = inner.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  // Negative and out-of-range coordinates are accepted here. Anything after the brackets, such as
  // styles, is ignored.
  const auto x = parseDecimal(trimSpace(inner.substr(0, comma)), /*allowMinus=*/true);
  const auto y = parseDecimal(trimSpace(inner.substr(comma + 1)), /*allowMinus=*/true);
  if (!x || !y) return std::nullopt;
  return QuadrantPoint{name, *x, *y};
}

}  // namespace

QuadrantModel parseQuadrant(const std::vector<std::string_view>& statements) {
  static constexpr std::string_view kQuadrantKeywords[] = {"quadrant-1", "quadrant-2", "quadrant-3", "quadrant-4"};
  QuadrantModel model;
  for (std::size_t i = 1; i < statements.size(); ++i) {
    const std::string_view s = statements[i];
    if (const auto title = afterKeywordAndSpace(s, "title")) {
      model.title = *title;
    } else if (const auto x = afterKeywordAndSpace(s, "x-axis")) {
      model.xAxis = axisText(*x);
    } else if (const auto y = afterKeywordAndSpace(s, "y-axis")) {
      model.yAxis = axisText(*y);
    } else if (const auto p = point(s)) {
      model.points.push_back(*p);
    } else {
      for (std::size_t q = 0; q < 4; ++q)
        if (const auto label = afterKeywordAndSpace(s, kQuadrantKeywords[q])) model.labels[q] = *label;
    }
  }
  return model;
}

}  // namespace vellit::mermaid
