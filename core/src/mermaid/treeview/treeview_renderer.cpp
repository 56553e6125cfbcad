// Tree views: an indented outline drawn as a file tree, one row per item with guide
// lines from each item to its parent.
#include <algorithm>

#include "../kind_renderers.hpp"
#include "../toolkit/indented_lines.hpp"
#include "../toolkit/svg_builder.hpp"
#include "../toolkit/text_measure.hpp"
#include "treeview_model.hpp"

namespace vellit::mermaid {

namespace {

constexpr double kRowHeight = 26;
constexpr double kIndentStep = 22;
constexpr double kTextInset = 12;

// Row 0 is centred at 37 and each later row sits 26 lower; depth 0 text starts at 36 and each
// level adds 22.
double rowCentre(std::size_t row) { return kMargin + static_cast<double>(row) * kRowHeight + kRowHeight / 2; }
double textStart(std::size_t depth) { return kMargin + kTextInset + static_cast<double>(depth) * kIndentStep; }

}  // namespace

RenderResult renderTreeview(const DiagramSource& source, const MermaidOptions&) {
  const std::vector<TreeItem> items = parseTreeview(contentLines(source.strippedText()));
  if (items.empty()) return RenderResult::failure("No nodes found in treeview.");
  double width = 0;
  for (const auto& item : items)
    width = std::max(width, textStart(item.depth) + static_cast<double>(labelWidth(item.label)) * kCharWidth + kMargin);
  std::string out;
  openEnvelope(out, width, 2 * kMargin + static_cast<double>(items.size()) * kRowHeight);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const TreeItem& item = items[i];
    const double y = rowCentre(i), x = textStart(item.depth);
    if (item.parent >= 0) {
      // Only items of depth 1 or more have a parent, so depth - 1 does not wrap. The guide runs
      // down from just below the parent's row, 4 past the parent's text start, then across to 6
      // short of this label. For depth 1 under row 0, drawn at row 2, it runs at x 40 from y 46 to
      // 89, then across to x 52.
      const double guide = textStart(item.depth - 1) + 4;
      PathData d;
      d.move({guide, rowCentre(static_cast<std::size_t>(item.parent)) + 9}).line({guide, y}).line({x - 6, y});
      Tag(out, "path").attr("class", "tm-mermaid__tree-guide").attr("d", d.str()).attr("fill", "none").close();
    }
    Tag(out, "text").attr("class", "tm-mermaid__tree-label").num("x", x).num("y", y).attr("dominant-baseline", "central").lines(item.label, x, Tag::Stack::Centred);
  }
  closeEnvelope(out);
  return RenderResult::success(std::move(out));
}

}  // namespace vellit::mermaid
