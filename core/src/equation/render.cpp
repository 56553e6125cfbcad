// renderEquation: the stages in order, with the failures the user sees.
#include <algorithm>
#include <cmath>

#include "equation_stages.hpp"
#include "metrics.hpp"
#include "vellit/text.hpp"

namespace vellit {

namespace {

double roundHalfUp(double v) { return std::floor(v + 0.5); }

EquationLayout layoutValidText(std::string_view text) {
  using namespace equation;
  EquationLayout layout;
  const std::string_view source = jsTrim(text);
  if (source.empty()) {
    layout.error = kEquationEmpty;
    return layout;
  }
  const std::vector<std::string_view> tokens = tokenize(source);
  layout.top = parse(tokens, layout.nodes, layout.error);
  if (layout.error.empty() && layout.top.empty()) layout.error = kEquationNoTerms;
  if (!layout.error.empty()) {
    layout.nodes.clear();
    layout.top.clear();
    return layout;
  }
  const Extent extent = measureList(layout.nodes, layout.top, false);
  layout.width = std::max(10.0, roundHalfUp(extent.w + 2 * kPadding));
  layout.height = std::max(10.0, roundHalfUp(extent.ascent + extent.d + 2 * kPadding));
  placeList(layout.nodes, layout.top, kPadding, kPadding + extent.ascent);
  return layout;
}

}  // namespace

EquationLayout layoutEquation(std::string_view source) {
  if (isValidUtf8(source)) return layoutValidText(source);
  return layoutValidText(repairUtf8(source));
}

EquationResult renderEquation(std::string_view source) {
  const EquationLayout layout = layoutEquation(source);
  if (!layout.error.empty()) return EquationResult::failure(layout.error);
  return EquationResult::success(drawEquation(layout));
}

}  // namespace vellit
