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
    if (text.substr(pos, 3) == "-->") {
      out += "\u2192";
      pos += 3;
    } else {
      out += text[pos++];
    }
  }
  return out;
}

// "<name> : [x, y]".
std::optional<QuadrantPoint> point(std::string_view s) {
  const std::size_t colon = s.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view value = trimSpace(s.substr(colon + 1));
  if (!value.starts_with('[') || !value.ends_with(']')) return std::nullopt;
  const std::string_view inner = value.substr(1, value.size() - 2);
  const std::size_t comma = inner.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = parseDecimal(trimSpace(inner.substr(0, comma)), /*allowMinus=*/true);
  const auto y = parseDecimal(trimSpace(inner.substr(comma + 1)), /*allowMinus=*/true);
  if (!x || !y) return std::nullopt;
  return QuadrantPoint{trimSpace(s.substr(0, colon)), *x, *y};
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
