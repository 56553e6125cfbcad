// Pie chart layout and drawing: the pie at the left, its legend to the right.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "../kind_renderers.hpp"
#include "../toolkit/diagram_title.hpp"
#include "../toolkit/palette.hpp"
#include "../toolkit/svg_builder.hpp"
#include "../toolkit/svg_format.hpp"
#include "../toolkit/text_measure.hpp"
#include "pie_model.hpp"

namespace vellit::mermaid {

namespace {

constexpr double kRadius = 100;
constexpr double kTitleBand = 28;
constexpr double kLegendGap = 28;     // between the pie and the legend
constexpr double kLegendRow = 22;
constexpr double kSwatch = 12;
// Percent texts sit at 60% of the radius, inside the slice rather than on its rim.
constexpr double kPercentRadius = 0.6 * kRadius;
constexpr double kLabelledFraction = 0.05;  // thinner slices show their share only in the legend

struct PieLayout {
  double band = 0;
  Point centre;
  double legendX = 0, legendTop = 0;
  double width = 0, height = 0;
};

// Works out the canvas and legend position from the title and the legend texts. The legend width
// is the widest text plus 22, which covers the 18 offset from swatch to text and a little slack.
PieLayout layOut(const PieModel& model, const std::vector<std::string>& legendTexts) {
  PieLayout layout;
  layout.band = model.title.empty() ? 0 : kTitleBand;
  layout.centre = {kMargin + kRadius, kMargin + layout.band + kRadius};
  layout.legendX = layout.centre.x + kRadius + kLegendGap;
  double legendWidth = 0;
  for (const auto& text : legendTexts)
    legendWidth = std::max(legendWidth, static_cast<double>(labelWidth(text)) * kCharWidth + 22);
  const double legendHeight = static_cast<double>(legendTexts.size()) * kLegendRow;
  const double contentTop = kMargin + layout.band;
  // A legend shorter than the pie is centred against the pie's diameter. For example, 3 rows give
  // a height of 66, so legendTop = contentTop + (200 - 66) / 2 = contentTop + 67. A taller legend
  // starts level with the pie.
  layout.legendTop = contentTop + std::max(0.0, (2 * kRadius - legendHeight) / 2);
  layout.width = layout.legendX + legendWidth + kMargin;
  layout.height = std::max(contentTop + 2 * kRadius, contentTop + legendHeight) + kMargin;
  return layout;
}

Point onCircle(Point centre, double radius, double angle) {
  return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

void writeSlice(std::string& out, Point centre, double start, double fraction, std::string_view colour) {
  // A slice of (almost) the whole pie is drawn as a circle, because an arc whose start and end
  // points coincide would draw nothing.
  if (fraction >= 0.9999) {
    Tag(out, "circle").attr("class", "tm-mermaid__pie-slice").num("cx", centre.x).num("cy", centre.y).num("r", kRadius).attr("fill", colour).close();
    return;
  }
  const double end = start + fraction * 2 * std::numbers::pi;
  const Point a = onCircle(centre, kRadius, start), b = onCircle(centre, kRadius, end);
  std::string d = "M ";
  appendCoord(d, centre.x);
  d += ' ';
  appendCoord(d, centre.y);
  d += " L ";
  appendCoord(d, a.x);
  d += ' ';
  appendCoord(d, a.y);
  // The arc radius is written as the literal 100, matching kRadius. The large-arc flag is set for
  // more than half a turn, and sweep flag 1 follows increasing angle, which is clockwise on screen
  // since SVG's y axis points down.
  d += fraction > 0.5 ? " A 100 100 0 1 1 " : " A 100 100 0 0 1 ";
  appendCoord(d, b.x);
  d += ' ';
  appendCoord(d, b.y);
  d += " Z";
  Tag(out, "path").attr("class", "tm-mermaid__pie-slice").attr("d", d).attr("fill", colour).close();
}

std::string drawPie(const PieModel& model, double sum) {
  const std::vector<std::string> percents = pieShares(model.slices, sum);
  std::vector<std::string> legendTexts;
  for (std::size_t i = 0; i < model.slices.size(); ++i)
    legendTexts.push_back(std::string(model.slices[i].label) + " (" + percents[i] + ")");
  const PieLayout layout = layOut(model, legendTexts);
  std::string out;
  openEnvelope(out, layout.width, layout.height);
  if (!model.title.empty()) writeTitle(out, layout.width, model.title);
  // The first slice starts at the top (-π/2), and slices follow one another clockwise in input
  // order.
  double angle = -std::numbers::pi / 2;
  for (std::size_t i = 0; i < model.slices.size(); ++i) {
    const double fraction = model.slices[i].value / sum;
    writeSlice(out, layout.centre, angle, fraction, paletteColor(i));
    // Slices of 5% or less get no text inside the pie; their share appears only in the legend.
    if (fraction > kLabelledFraction) {
      // angle + fraction·π is the middle of the slice's sweep, since the full sweep is
      // fraction·2π.
      const Point at = onCircle(layout.centre, kPercentRadius, angle + fraction * std::numbers::pi);
      Tag(out, "text").attr("class", "tm-mermaid__pie-pct").num("x", at.x).num("y", at.y).attr("text-anchor", "middle")
          .attr("dominant-baseline", "central").text(percents[i]);
    }
    angle += fraction * 2 * std::numbers::pi;
  }
  for (std::size_t i = 0; i < model.slices.size(); ++i) {
    const double y = layout.legendTop + static_cast<double>(i) * kLegendRow;
    Tag(out, "rect").num("x", layout.legendX).num("y", y).num("width", kSwatch).num("height", kSwatch).attr("rx", "2")
        .attr("fill", paletteColor(i)).close();
    // The text starts 6 past the 12-wide swatch, and y + 6 is the swatch's vertical centre.
    Tag(out, "text").attr("class", "tm-mermaid__legend").num("x", layout.legendX + 18).num("y", y + 6)
        .attr("dominant-baseline", "central").lines(legendTexts[i], layout.legendX + 18, Tag::Stack::Centred);
  }
  closeEnvelope(out);
  return out;
}

}  // namespace

std::string pieSharePercent(double value, double sum) {
  // floor(x + 0.5) rounds halves up, to tenths of a percent. For example, 386 / 486.5 = 0.79342,
  // and 793.42 + 0.5 floors to 793, giving 79.3.
  return formatCoord(std::floor(value / sum * 1000 + 0.5) / 10) + "%";
}

std::vector<std::string> pieShares(const std::vector<PieSlice>& slices, double sum) {
  // Whole percents, and per whole percent the first value seen and whether another differs.
  std::vector<long long> whole;
  std::unordered_map<long long, std::pair<double, bool>> seen;
  for (const auto& slice : slices) {
    // Each slice's whole percent is recorded. seen keeps, per whole percent, the first value that
    // rounded to it and whether a different value later rounded to the same number.
    const long long rounded = static_cast<long long>(std::floor(slice.value / sum * 100 + 0.5));
    whole.push_back(rounded);
    const auto [it, inserted] = seen.try_emplace(rounded, slice.value, false);
    if (!inserted && it->second.first != slice.value) it->second.second = true;
  }
  std::vector<std::string> shares;
  for (std::size_t i = 0; i < slices.size(); ++i) {
    // One decimal where whole percents would hide a difference, or show a slice as nothing.
    const bool hiddenSlice = whole[i] == 0 && slices[i].value > 0;
    // Worked example: {2, 1, 1.01} with sum 4.01 gives 49.9 → 50, 24.9 → 25 and 25.2 → 25. Because
    // 1 ≠ 1.01, the entry for 25 is flagged and both slices show one decimal. The key always
    // exists here, so operator[] inserts nothing.
    if (seen[whole[i]].second || hiddenSlice) shares.push_back(pieSharePercent(slices[i].value, sum));
    else shares.push_back(std::to_string(whole[i]) + "%");
  }
  return shares;
}

RenderResult renderPieChart(const DiagramSource& source, const MermaidOptions&) {
  const PieModel model = parsePie(source.statements());
  if (model.slices.empty()) return RenderResult::failure("No data found in pie chart.");
  double sum = 0;
  for (const auto& slice : model.slices) sum += slice.value;
  // !(sum > 0) also rejects a NaN sum. isfinite rejects an infinite one, which would make every
  // fraction 0 or NaN.
  if (!(sum > 0) || !std::isfinite(sum)) return RenderResult::failure("Pie chart values must sum to a positive number.");
  return RenderResult::success(drawPie(model, sum));
}

}  // namespace vellit::mermaid
