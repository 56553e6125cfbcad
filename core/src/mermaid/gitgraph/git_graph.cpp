// Git graphs: commits in columns by source order, one lane per branch, edges from each
// commit's parents, merges joining two lanes.
#include <optional>
#include <string>
#include <unordered_map>

#include "../kind_renderers.hpp"
#include "../toolkit/palette.hpp"
#include "../toolkit/source_text.hpp"
#include "../toolkit/svg_builder.hpp"
#include "../toolkit/text_measure.hpp"

namespace vellit::mermaid {

namespace {

// The x of commit column 1; column n sits at kFirstColumn + (n - 1) * kColumnPitch, so column 3 is
// at kFirstColumn + 112.
constexpr double kFirstColumn = kMargin + 78;  // room for the branch names
constexpr double kColumnPitch = 56;
// The y of lane 0; lane n sits kLanePitch lower per step, so lane 2 is at kFirstLane + 92.
constexpr double kFirstLane = kMargin + 22;
constexpr double kLanePitch = 46;

// The parser sets column to index + 1, so every commit has its own column in source order, and
// lane is the branch that was current when the commit was added.
struct GitCommit {
  int column = 0;  // 1-based
  std::size_t lane = 0;
  std::string_view label;
  bool merge = false;
};

// An edge runs from parent to child. Ordinary parent edges take the child's lane; the extra edge
// of a merge takes the merged branch's lane.
struct GitEdge {
  std::size_t from = 0, to = 0;  // commit indices
  std::size_t lane = 0;          // whose colour it takes
};

// Lane 0 is "main" from the start, which matches the parser registering "main" at lane 0 in its
// lane map.
struct GitModel {
  std::vector<std::string_view> branches{"main"};  // by lane
  std::vector<GitCommit> commits;
  std::vector<GitEdge> edges;
};

// The quoted value of `key: "…"` among a commit's attributes (key in any case), if any.
std::optional<std::string_view> quotedAttribute(std::string_view attributes, std::string_view key) {
  // Matching runs on a lowered copy while the value is cut from the original text, so positions
  // found in the copy must line up with the original. The key is searched as given, so it must be
  // lowercase; the callers pass "tag" and "id".
  const std::string lower = toLowerAscii(attributes);
  // Each failed candidate resumes the search one past its start, so a later occurrence of the key
  // can still match.
  for (std::size_t at = lower.find(key); at != std::string::npos; at = lower.find(key, at + 1)) {
    std::size_t pos = at + key.size();
    // A key preceded by a word character is part of a longer word and is skipped.
    if (at > 0 && isWordChar(lower[at - 1])) continue;
    // The colon must follow the key directly; "tag :" does not match.
    if (pos >= attributes.size() || attributes[pos] != ':') continue;
    pos = skipSpace(attributes, pos + 1);
    if (pos >= attributes.size() || attributes[pos] != '"') continue;
    const std::size_t close = attributes.find('"', pos + 1);
    // An unclosed quote rejects only this candidate; the search goes on.
    if (close == std::string_view::npos) continue;
    // The view points into attributes rather than the local copy, so it stays valid after return.
    return attributes.substr(pos + 1, close - pos - 1);
  }
  return std::nullopt;
}

// Names after branch, checkout and merge stop at the first space, so anything after the name is
// ignored here.
std::string_view firstWord(std::string_view text) { return text.substr(0, findSpace(text, 0)); }

class GitParser {
 public:
  // heads_ starts with one empty slot: lane 0 has no commit yet.
  explicit GitParser(GitModel& model) : model_(model), heads_(1) { lanes_.emplace("main", 0); }

  void statement(std::string_view s) {
    // Title and accessibility lines are dropped before any command is tried.
    if (startsWithKeyword(s, "accTitle") || startsWithKeyword(s, "accDescr") || startsWithKeyword(s, "title")) return;
    if (const auto rest = afterKeywordAndSpace(s, "branch")) return branch(firstWord(*rest));
    if (const auto rest = afterKeywordAndSpace(s, "checkout")) return checkout(firstWord(*rest));
    if (const auto rest = afterKeywordAndSpace(s, "switch")) return checkout(firstWord(*rest));
    if (const auto rest = afterKeywordAndSpace(s, "merge")) return merge(firstWord(*rest));
    // Dropping the six letters of "commit" leaves only its attributes for the label search.
    if (startsWithKeyword(s, "commit")) commit(s.substr(6));
  }

 private:
  void branch(std::string_view name) {
    // emplace leaves an existing name unchanged, so repeating "branch x" reuses lane x instead of
    // adding a lane.
    auto [it, created] = lanes_.emplace(name, model_.branches.size());
    if (created) {
      model_.branches.push_back(name);
      heads_.emplace_back();
    }
    // The branch starts from the current head, even when it already existed. If the current lane
    // has no commits yet, the branch keeps its own head.
    if (heads_[current_]) heads_[it->second] = heads_[current_];
    current_ = it->second;
  }

  void checkout(std::string_view name) {
    // An unknown name is ignored and the current branch stays as it was.
    if (const auto it = lanes_.find(name); it != lanes_.end()) current_ = it->second;
  }

  void merge(std::string_view name) {
    const auto merged = lanes_.find(name);
    // The merge commit lands on the current branch and joins that branch's head like any commit.
    // In this file it never has a label.
    const std::size_t commit = add({}, /*merge=*/true);
    // The second parent edge comes from the merged branch's head and takes that lane's colour. For
    // an unknown or still empty branch, the merge has only its own-lane parent.
    if (merged != lanes_.end() && heads_[merged->second]) model_.edges.push_back({*heads_[merged->second], commit, merged->second});
  }

  void commit(std::string_view attributes) {
    // A tag wins over an id; with neither, the commit has no label.
    auto label = quotedAttribute(attributes, "tag");
    if (!label) label = quotedAttribute(attributes, "id");
    add(label.value_or(std::string_view{}), /*merge=*/false);
  }

  // A new commit on the current branch, joined to its head; it becomes the head.
  std::size_t add(std::string_view label, bool merge) {
    const std::size_t index = model_.commits.size();
    model_.commits.push_back({static_cast<int>(index) + 1, current_, label, merge});
    // The first commit on a lane that has no head gets no incoming edge.
    if (heads_[current_]) model_.edges.push_back({*heads_[current_], index, current_});
    // The head moves only after the edge is built, so the edge uses the previous head.
    heads_[current_] = index;
    return index;
  }

  GitModel& model_;
  // Keys are views into the statements, so the statements must outlive the parser.
  std::unordered_map<std::string_view, std::size_t> lanes_;
  // Indexed by lane, parallel to model_.branches; each entry is the index of that lane's latest
  // commit.
  std::vector<std::optional<std::size_t>> heads_;  // by lane
  std::size_t current_ = 0;
};

Point at(const GitCommit& commit) {
  // A commit in column 2 on lane 1 sits at (kFirstColumn + 56, kFirstLane + 46).
  return {kFirstColumn + (commit.column - 1) * kColumnPitch, kFirstLane + static_cast<double>(commit.lane) * kLanePitch};
}

void draw(std::string& out, const GitModel& model) {
  // Columns grow with the commit index, so the last commit is the rightmost. This needs at least
  // one commit, which renderGitGraph checks first.
  const double width = at(model.commits.back()).x + 2 * kMargin;
  const double height = kFirstLane + static_cast<double>(model.branches.size() - 1) * kLanePitch + 30;
  openEnvelope(out, width, height);
  for (std::size_t lane = 0; lane < model.branches.size(); ++lane)
    Tag(out, "text").attr("class", "tm-mermaid__git-branch").num("x", kMargin).num("y", kFirstLane + static_cast<double>(lane) * kLanePitch)
        .attr("dominant-baseline", "central").attr("fill", paletteColor(lane)).text(model.branches[lane]);
  for (const auto& edge : model.edges) {
    const Point from = at(model.commits[edge.from]), to = at(model.commits[edge.to]);
    // Commits on the same lane get a straight line. Across lanes, a cubic with both control points
    // at the midpoint x leaves and enters each end horizontally.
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
  // Circles come after the edges so they paint over the line ends. Merge commits are one unit
  // smaller.
  for (const auto& commit : model.commits) {
    const Point p = at(commit);
    Tag(out, "circle").attr("class", "tm-mermaid__git-commit").num("cx", p.x).num("cy", p.y).attr("r", commit.merge ? "5" : "6")
        .attr("fill", paletteColor(commit.lane)).close();
    if (!commit.label.empty())
      Tag(out, "text").attr("class", "tm-mermaid__git-tag").num("x", p.x).num("y", p.y - 12).attr("text-anchor", "middle").text(commit.label);
  }
  closeEnvelope(out);
}

}  // namespace

RenderResult renderGitGraph(const DiagramSource& source, const MermaidOptions&) {
  GitModel model;
  GitParser parser(model);
  const auto& statements = source.statements();
  // Statement 0 is the header and is skipped.
  for (std::size_t i = 1; i < statements.size(); ++i) parser.statement(statements[i]);
  // Besides reporting an empty graph, this check keeps draw from calling back() on an empty
  // vector.
  if (model.commits.empty()) return RenderResult::failure("No commits found in git graph.");
  std::string out;
  draw(out, model);
  return RenderResult::success(std::move(out));
}

}  // namespace vellit::mermaid
