// Git graphs: commits in columns by source order, one lane per branch, edges from each
// commit's parents, merges joining two lanes.
#include <algorithm>
#include <string>

#include "../kind_renderers.hpp"
#include "../toolkit/palette.hpp"
#include "../toolkit/svg_builder.hpp"
#include "../toolkit/text_measure.hpp"
#include "gitgraph_model.hpp"

namespace vellit::mermaid {

namespace {

constexpr double kFirstColumn = kMargin + 78;  // room for the branch names
constexpr double kColumnPitch = 56;
constexpr double kLabelGap = 14;  // between the labels of neighbouring commits
constexpr double kFirstLane = kMargin + 22;
constexpr double kLanePitch = 46;

// Columns part wide enough that no two commit labels touch, and the first and last
// labels stay inside the drawing.
struct Columns {
  double first = kFirstColumn;
  double pitch = kColumnPitch;
  double widestLabel = 0;

  // The pitch grows from 56 to the widest label plus the gap. With a widest label of 100, the
  // pitch becomes 114 and the first column moves to at least kMargin + 50.
  explicit Columns(const GitModel& model) {
    for (const auto& commit : model.commits)
      widestLabel = std::max(widestLabel, static_cast<double>(labelWidth(commit.label)) * kCharWidth);
    pitch = std::max(kColumnPitch, widestLabel + kLabelGap);
    // Labels are centred on their commit, so half the widest label must fit to the right of the
    // margin.
    first = std::max(kFirstColumn, kMargin + widestLabel / 2);
  }

  Point at(const GitCommit& commit) const {
    return {first + (commit.column - 1) * pitch, kFirstLane + static_cast<double>(commit.lane) * kLanePitch};
  }
};

void draw(std::string& out, const GitModel& model) {
  const Columns columns(model);
  const auto at = [&columns](const GitCommit& commit) { return columns.at(commit); };
  // The right padding is at least half the widest label plus the margin, so the last centred label
  // stays inside the drawing.
  const double width = at(model.commits.back()).x + std::max(2 * kMargin, columns.widestLabel / 2 + kMargin);
  // The height reaches the last lane's centre plus 30 below it.
  const double height = kFirstLane + static_cast<double>(model.branches.size() - 1) * kLanePitch + 30;
  openEnvelope(out, width, height);
  for (std::size_t lane = 0; lane < model.branches.size(); ++lane)
    Tag(out, "text").attr("class", "tm-mermaid__git-branch").num("x", kMargin).num("y", kFirstLane + static_cast<double>(lane) * kLanePitch)
        .attr("dominant-baseline", "central").attr("fill", paletteColor(lane)).lines(model.branches[lane], kMargin, Tag::Stack::Centred);
  for (const auto& edge : model.edges) {
    // Positions come from the shared Columns layout, so edges and circles use the same widened
    // pitch.
    const Point from = at(model.commits[edge.from]), to = at(model.commits[edge.to]);
    if (from.y == to.y) {
      Tag(out, "line").attr("class", "tm-mermaid__git-edge").num("x1", from.x).num("y1", from.y).num("x2", to.x).num("y2", to.y)
          .attr("stroke", paletteColor(edge.lane)).close();
      continue;
    }
    const double mid = (from.x + to.x) / 2;
    PathData d;
    d.move(from).cubic({mid, from.y}, {mid, to.y}, to);
    Tag(out, "path").attr("class", "tm-mermaid__git-edge").attr("d", d.str()).attr("fill", "none").attr("stroke", paletteColor(edge.lane)).close();
  }
  for (const auto& commit : model.commits) {
    const Point p = at(commit);
    Tag(out, "circle").attr("class", "tm-mermaid__git-commit").num("cx", p.x).num("cy", p.y).attr("r", commit.merge ? "5" : "6")
        .attr("fill", paletteColor(commit.lane)).close();
    if (!commit.label.empty())
      Tag(out, "text").attr("class", "tm-mermaid__git-tag").num("x", p.x).num("y", p.y - 12).attr("text-anchor", "middle").lines(commit.label, p.x, Tag::Stack::Upward);
  }
  closeEnvelope(out);
}

}  // namespace

RenderResult renderGitGraph(const DiagramSource& source, const MermaidOptions&) {
  // The main-branch setting only names lane 0; parsing also skips the header statement.
  const GitModel model = parseGitGraph(source.statements(), source.setting("gitGraph.mainBranchName"));
  // Besides reporting an empty graph, this check keeps draw from calling back() on an empty
  // vector.
  if (model.commits.empty()) return RenderResult::failure("No commits found in git graph.");
  std::string out;
  draw(out, model);
  return RenderResult::success(std::move(out));
}

}  // namespace vellit::mermaid
