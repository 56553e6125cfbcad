// renderEquation: the stages in order, with the failures the user sees.
#include <algorithm>
#include <cmath>

#include "equation_stages.hpp"
#include "metrics.hpp"
#include "vellit/text.hpp"

namespace vellit {

namespace {

// Ties go upward: 2.5 gives 3 and -2.5 gives -2.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

// A name of at most 40 characters, longer ones cut with an ellipsis.
std::string shortened(std::string_view name) {
  constexpr std::size_t kLongest = 40;
  std::size_t pos = 0;
  // Each decodeUtf8 step passes one character, so the cut falls on a character boundary; a
  // 45-character name keeps 40 plus the ellipsis.
  for (std::size_t characters = 0; pos < name.size() && characters < kLongest; ++characters) decodeUtf8(name, pos);
  return pos < name.size() ? std::string(name.substr(0, pos)) + "\u2026" : std::string(name);
}

// "Unknown command: \foo", or "Unknown commands: \foo, \bar" (the first few), or empty.
std::string unknownCommandsNote(const std::vector<std::string>& unknown) {
  constexpr std::size_t kNamed = 5;
  if (unknown.empty()) return {};
  std::string note = unknown.size() == 1 ? "Unknown command: " : "Unknown commands: ";
  // Seven names list five, then " and 2 more".
  for (std::size_t i = 0; i < std::min(unknown.size(), kNamed); ++i) {
    if (i > 0) note += ", ";
    note += shortened(unknown[i]);
  }
  if (unknown.size() > kNamed) note += " and " + std::to_string(unknown.size() - kNamed) + " more";
  return note;
}

EquationLayout layoutValidText(std::string_view text) {
  using namespace equation;
  EquationLayout layout;
  const std::string_view source = jsTrim(text);
  if (source.empty()) {
    layout.error = kEquationEmpty;
    return layout;
  }
  const std::vector<std::string_view> tokens = tokenize(source);
  ParseOutcome outcome;
  layout.top = parse(source, tokens, layout.nodes, outcome);
  layout.error = std::move(outcome.error);
  // A parse that gives no top-level nodes fails too; any failure returns with nodes and top
  // emptied.
  if (layout.error.empty() && layout.top.empty()) layout.error = kEquationNoTerms;
  if (!layout.error.empty()) {
    layout.nodes.clear();
    layout.top.clear();
    return layout;
  }
  layout.note = unknownCommandsNote(outcome.unknown);
  // Measured first because placing reads each node's w, ascent and d.
  const Extent extent = measureList(layout.nodes, layout.top, false);
  // Rounded to whole units with kPadding on both sides, and never under 10.
  layout.width = std::max(10.0, roundHalfUp(extent.w + 2 * kPadding));
  layout.height = std::max(10.0, roundHalfUp(extent.ascent + extent.d + 2 * kPadding));
  placeList(layout.nodes, layout.top, kPadding, kPadding + extent.ascent);
  return layout;
}

}  // namespace

EquationLayout layoutEquation(std::string_view source) {
  // Repaired first, so later stages only see valid UTF-8.
  if (isValidUtf8(source)) return layoutValidText(source);
  return layoutValidText(repairUtf8(source));
}

EquationResult renderEquation(std::string_view source) {
  const EquationLayout layout = layoutEquation(source);
  if (!layout.error.empty()) return EquationResult::failure(layout.error);
  return EquationResult::success({drawEquation(layout), layout.note});
}

}  // namespace vellit
