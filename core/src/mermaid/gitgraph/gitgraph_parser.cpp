/*
 * Builds the git graph model from statements, walking them in order while tracking the current
 * lane and the latest commit (head) of each lane. Each commit, cherry-pick or merge appends a
 * commit in the next column with an edge from its lane's head; a merge adds a second edge from the
 * merged branch's head. Branch names and labels are views into the statements, so the statements
 * must outlive the returned model. parseGitGraph skips the header statement and picks the name of
 * lane 0.
 */
#include <optional>
#include <string>
#include <unordered_map>

#include "../toolkit/source_text.hpp"
#include "gitgraph_model.hpp"

namespace vellit::mermaid {

namespace {

// The quoted value of `key: "…"` among a commit's attributes (key in any case), if any.
std::optional<std::string_view> quotedAttribute(std::string_view attributes, std::string_view key) {
  const std::string lower = toLowerAscii(attributes);
  for (std::size_t at = lower.find(key); at != std::string::npos; at = lower.find(key, at + 1)) {
    std::size_t pos = at + key.size();
    if (at > 0 && isWordChar(lower[at - 1])) continue;
    if (pos >= attributes.size() || attributes[pos] != ':') continue;
    pos = skipSpace(attributes, pos + 1);
    if (pos >= attributes.size() || attributes[pos] != '"') continue;
    const std::size_t close = attributes.find('"', pos + 1);
    if (close == std::string_view::npos) continue;
    return attributes.substr(pos + 1, close - pos - 1);
  }
  return std::nullopt;
}

std::string_view firstWord(std::string_view text) { return text.substr(0, findSpace(text, 0)); }

class GitParser {
 public:
  GitParser(GitModel& model, std::string_view mainBranch) : model_(model), heads_(1) {
    // Lane 0 is the main branch and has no head yet.
    model_.branches.push_back(mainBranch);
    lanes_.emplace(mainBranch, 0);
  }

  void statement(std::string_view s) {
    if (startsWithKeyword(s, "accTitle") || startsWithKeyword(s, "accDescr") || startsWithKeyword(s, "title")) return;
    if (const auto rest = afterKeywordAndSpace(s, "branch")) return branch(firstWord(*rest));
    if (const auto rest = afterKeywordAndSpace(s, "checkout")) return checkout(firstWord(*rest));
    if (const auto rest = afterKeywordAndSpace(s, "switch")) return checkout(firstWord(*rest));
    // The whole rest is passed along, not just the name, so attributes after the branch name can
    // give the merge a label.
    if (const auto rest = afterKeywordAndSpace(s, "merge")) return merge(firstWord(*rest), *rest);
    // A cherry-pick becomes an ordinary commit on the current branch, labelled from the text after
    // the keyword, with no edge from the picked commit.
    if (startsWithKeyword(s, "cherry-pick")) return commit(s.substr(11));
    if (startsWithKeyword(s, "commit")) commit(s.substr(6));
  }

 private:
  void branch(std::string_view name) {
    auto [it, created] = lanes_.emplace(name, model_.branches.size());
    if (created) {
      model_.branches.push_back(name);
      heads_.emplace_back();
    }
    // A new or repeated branch starts from the current head. If the current lane has no commits,
    // the branch keeps whatever head it had.
    if (heads_[current_]) heads_[it->second] = heads_[current_];
    current_ = it->second;
  }

  void checkout(std::string_view name) {
    if (const auto it = lanes_.find(name); it != lanes_.end()) current_ = it->second;
  }

  void merge(std::string_view name, std::string_view attributes) {
    const auto merged = lanes_.find(name);
    // The rest starts with the name, so cutting name.size() leaves the attributes. For `merge dev
    // tag: "v1"`, name is "dev" and the label is "v1".
    const std::size_t commit = add(commitLabel(attributes.substr(name.size())), /*merge=*/true);
    // This edge takes the merged lane's colour. An unknown or empty branch leaves the merge with
    // one parent.
    if (merged != lanes_.end() && heads_[merged->second]) model_.edges.push_back({*heads_[merged->second], commit, merged->second});
  }

  void commit(std::string_view attributes) { add(commitLabel(attributes), /*merge=*/false); }

  // What a commit or merge shows: its tag, else its id, else nothing.
  static std::string_view commitLabel(std::string_view attributes) {
    auto label = quotedAttribute(attributes, "tag");
    if (!label) label = quotedAttribute(attributes, "id");
    return label.value_or(std::string_view{});
  }

  // A new commit on the current branch, joined to its head; it becomes the head.
  std::size_t add(std::string_view label, bool merge) {
    const std::size_t index = model_.commits.size();
    // column is index + 1, so source order alone fixes the x position.
    model_.commits.push_back({static_cast<int>(index) + 1, current_, label, merge});
    // A lane's first commit has no head to join, so no edge is made.
    if (heads_[current_]) model_.edges.push_back({*heads_[current_], index, current_});
    heads_[current_] = index;
    return index;
  }

  GitModel& model_;
  // Keys are views into the statements or the main-branch setting.
  std::unordered_map<std::string_view, std::size_t> lanes_;
  std::vector<std::optional<std::size_t>> heads_;  // by lane
  std::size_t current_ = 0;
};

}  // namespace

GitModel parseGitGraph(const std::vector<std::string_view>& statements, std::string_view mainBranch) {
  GitModel model;
  // An empty setting falls back to "main".
  GitParser parser(model, mainBranch.empty() ? "main" : mainBranch);
  // Element 0 is the header and is skipped.
  for (std::size_t i = 1; i < statements.size(); ++i) parser.statement(statements[i]);
  return model;
}

}  // namespace vellit::mermaid
