// Git graphs: commits in source order, one lane per branch, and the edges from each
// commit's parents.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace vellit::mermaid {

struct GitCommit {
  int column = 0;  // 1-based
  std::size_t lane = 0;
  std::string_view label;
  bool merge = false;
};

struct GitEdge {
  std::size_t from = 0, to = 0;  // commit indices
  std::size_t lane = 0;          // whose colour it takes
};

struct GitModel {
  std::vector<std::string_view> branches;  // by lane
  std::vector<GitCommit> commits;
  std::vector<GitEdge> edges;
};

// Reads the statements of a git graph (element 0 is the header): "commit", "branch",
// "checkout"/"switch" and "merge"; titles and accessibility lines are skipped. The first
// lane is the branch `mainBranch`, "main" when that is empty.
GitModel parseGitGraph(const std::vector<std::string_view>& statements, std::string_view mainBranch = {});

}  // namespace vellit::mermaid
