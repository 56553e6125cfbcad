// Kanban boards: columns side by side, each with its cards stacked below the title.
#include <algorithm>
#include <limits>

#include "../kind_renderers.hpp"
#include "../toolkit/indented_lines.hpp"
#include "../toolkit/source_text.hpp"
#include "../toolkit/svg_builder.hpp"
#include "../toolkit/text_measure.hpp"
#include "kanban_model.hpp"

namespace vellit::mermaid {

namespace {

constexpr double kColumnWidth = 196;
constexpr double kColumnGap = 18;
constexpr double kHeaderHeight = 34;  // title and divider above the first card
constexpr double kCardGap = 8;
// The card is 8 narrower than the column on each side.
constexpr double kCardWidth = 180;
constexpr double kMinLaneHeight = 58;
// Where the first card's top sits; cards stack down from here.
constexpr double kCardsTop = kMargin + kHeaderHeight;

// The priority is matched as a case-insensitive substring, and "high" is checked first, so "Very
// High" takes the first colour. Any other text, including one containing neither word, takes the
// last.
std::string_view accentColour(std::string_view priority) {
  const std::string lower = toLowerAscii(priority);
  if (lower.find("high") != std::string::npos) return "#ef4444";
  if (lower.find("low") != std::string::npos) return "#22c55e";
  return "#f59e0b";
}

void writeCard(std::string& out, const KanbanCard& card, double x, double y) {
  const double h = card.height();
  Tag(out, "rect").attr("class", "tm-mermaid__kanban-card").num("x", x + 8).num("y", y).num("width", kCardWidth).num("height", h)
      .attr("rx", "4").close();
  if (!card.priority.empty())
    Tag(out, "rect").num("x", x + 8).num("y", y).attr("width", "3.5").num("height", h).attr("rx", "2").attr("fill", accentColour(card.priority)).close();
  for (std::size_t i = 0; i < card.lines.size(); ++i)
    Tag(out, "text").attr("class", "tm-mermaid__kanban-card-text").num("x", x + 16)
        .num("y", y + 8 + static_cast<double>(i + 1) * kLineHeight - 5).text(card.lines[i]);
  if (!card.hasMeta()) return;
  std::string meta(card.priority);
  // Priority "high" with assigned "bob" gives "high  ·  @bob"; assigned alone gives "@bob".
  if (!card.assigned.empty()) meta += (meta.empty() ? "@" : "  \u00b7  @") + std::string(card.assigned);
  Tag(out, "text").attr("class", "tm-mermaid__kanban-meta").num("x", x + 16)
      .num("y", y + 8 + static_cast<double>(card.lines.size()) * kLineHeight + 8).text(meta);
}

std::string draw(const std::vector<KanbanColumn>& columns) {
  // Every lane shares the height of the tallest column. Each column needs the header and a gap,
  // plus each card's height and a gap, with 58 as the floor.
  double laneHeight = kMinLaneHeight;
  for (const auto& column : columns) {
    double content = kHeaderHeight + kCardGap;
    for (const auto& card : column.cards) content += card.height() + kCardGap;
    laneHeight = std::max(laneHeight, content);
  }
  const double n = static_cast<double>(columns.size());
  std::string out;
  // The width holds n columns, n - 1 gaps and both margins. renderKanbanBoard ensures n is at
  // least 1.
  openEnvelope(out, 2 * kMargin + n * kColumnWidth + (n - 1) * kColumnGap, 2 * kMargin + laneHeight);
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const double x = kMargin + static_cast<double>(k) * (kColumnWidth + kColumnGap);
    Tag(out, "rect").attr("class", "tm-mermaid__kanban-lane").num("x", x).num("y", kMargin).num("width", kColumnWidth)
        .num("height", laneHeight).attr("rx", "6").close();
    // The title and divider sit at fixed y values rather than ones derived from kMargin.
    Tag(out, "text").attr("class", "tm-mermaid__kanban-header").num("x", x + kColumnWidth / 2).num("y", 45)
        .attr("text-anchor", "middle").lines(columns[k].title, x + kColumnWidth / 2, Tag::Stack::Centred);
    Tag(out, "line").attr("class", "tm-mermaid__kanban-divider").num("x1", x + 8).num("y1", 51).num("x2", x + kColumnWidth - 8)
        .num("y2", 51).close();
    // y advances by the same card height plus gap used for laneHeight, so the cards fit the lane.
    double y = kCardsTop;
    for (const auto& card : columns[k].cards) {
      writeCard(out, card, x, y);
      y += card.height() + kCardGap;
    }
  }
  closeEnvelope(out);
  return out;
}

}  // namespace

RenderResult renderKanbanBoard(const DiagramSource& source, const MermaidOptions&) {
  // Kanban works from indented lines of the stripped text rather than from statements.
  const std::vector<KanbanColumn> columns = parseKanban(contentLines(source.strippedText()));
  if (columns.empty()) return RenderResult::failure("No columns found in kanban board.");
  return RenderResult::success(draw(columns));
}

}  // namespace vellit::mermaid
