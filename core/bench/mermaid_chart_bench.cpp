// Render time of the chart, tree and board kinds at a realistic size and at a large one,
// so that growth with the input can be read off (it should be linear or n log n).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "vellit/mermaid.hpp"

namespace {

// Every source line gets its numbers as decimal text from this helper.
std::string n(long i) { return std::to_string(i); }

std::string pie(long slices) {
  std::string s = "pie title Shares\n";
  // Values cycle through 1 to 17, so no slice is zero: slice 16 gets 16 % 17 + 1 = 17 and slice 17
  // gets 1.
  for (long i = 0; i < slices; ++i) s += "\"Slice " + n(i) + "\" : " + n(i % 17 + 1) + "\n";
  return s;
}

// Tasks chained by "after" in sections of ten.
std::string gantt(long tasks) {
  std::string s = "gantt\ntitle Plan\ndateFormat YYYY-MM-DD\n";
  for (long i = 0; i < tasks; ++i) {
    if (i % 10 == 0) s += "section Phase " + n(i / 10) + "\n";
    // Only task 0 has a fixed start date; each later task starts "after" the one before, so the
    // dependency chain is as long as the input. Every seventh task is "crit". Example: i = 7 gives
    // "Task 7 :crit, t7, after t6, 3d".
    s += "Task " + n(i) + " :" + (i % 7 == 0 ? "crit, " : "") + "t" + n(i) + ", " + (i == 0 ? "2024-01-01" : "after t" + n(i - 1)) + ", " + n(i % 5 + 1) + "d\n";
  }
  return s;
}

std::string quadrant(long points) {
  std::string s = "quadrantChart\ntitle Q\nx-axis Low --> High\ny-axis Low --> High\nquadrant-1 A\nquadrant-2 B\nquadrant-3 C\nquadrant-4 D\n";
  // The coordinates come from i * 37 % 100 and i * 61 % 100, which scatters the points. Example: i
  // = 3 gives [0.11, 0.83].
  for (long i = 0; i < points; ++i) s += "P" + n(i) + ": [0." + n(i * 37 % 100) + ", 0." + n(i * 61 % 100) + "]\n";
  return s;
}

std::string timeline(long periods) {
  std::string s = "timeline\ntitle History\n";
  for (long i = 0; i < periods; ++i) {
    if (i % 5 == 0) s += "section Era " + n(i / 5) + "\n";
    // Each period is the year 1900 + i and carries two events.
    s += n(1900 + i) + " : an event worth writing about : another one\n";
  }
  return s;
}

std::string gitGraph(long commits) {
  std::string s = "gitGraph\n";
  for (long i = 0; i < commits; ++i) {
    // A branch is made when i ends in 3, and commits 3 to 7 of each ten land on it. At i ending in
    // 8 it returns to main and merges the branch made five commits earlier. Example: b13 is made
    // at 13 and merged at 18.
    if (i % 10 == 3) s += "branch b" + n(i) + "\n";
    if (i % 10 == 8) s += "checkout main\nmerge b" + n(i - 5) + "\n";
    s += "commit id: \"c" + n(i) + "\"\n";
  }
  return s;
}

std::string venn(long sets) {
  std::string s = "venn\ntitle Sets\n";
  for (long i = 0; i < sets; ++i) s += "set S" + n(i) + ": a, b, c\n";
  // Every third set is paired with the next one, giving (S0,S1), (S3,S4) and so on. The i + 1 <
  // sets test keeps the partner inside the list.
  for (long i = 0; i + 1 < sets; i += 3) s += "intersect S" + n(i) + ", S" + n(i + 1) + ": shared\n";
  return s;
}

// A balanced outline four children wide.
std::string outline(std::string header, long nodes, const std::string& leaf) {
  std::string s = std::move(header);
  std::vector<int> depth(static_cast<std::size_t>(nodes), 0);
  for (long i = 0; i < nodes; ++i) {
    // The parent of node i is (i - 1) / 4, which always comes before i, so its depth is already
    // known. Example: node 5 has parent 1 at depth 1, so node 5 is at depth 2. Each level indents
    // by two spaces.
    if (i > 0) depth[static_cast<std::size_t>(i)] = depth[static_cast<std::size_t>((i - 1) / 4)] + 1;
    s += std::string(2 * static_cast<std::size_t>(depth[static_cast<std::size_t>(i)]), ' ') + leaf + n(i) + "\n";
  }
  return s;
}

std::string kanban(long cards) {
  std::string s = "kanban\n";
  for (long i = 0; i < cards; ++i) {
    // Ten cards go in each column. Columns are indented by two spaces and cards by four, which
    // nests the cards under their column.
    if (i % 10 == 0) s += "  Column " + n(i / 10) + "\n";
    s += "    c" + n(i) + "[Card with a label long enough to wrap " + n(i) + "]@{ priority: 'High', assigned: 'ann' }\n";
  }
  return s;
}

std::string swimlane(long steps) {
  std::string s = "swimlane\ntitle Flow\n";
  // A lane line comes before every third step, with lanes named by i % 4. Steps 0, 3, 6, 9 open
  // L0, L3, L2, L1, and step 12 reopens L0.
  for (long i = 0; i < steps; ++i) s += (i % 3 == 0 ? "lane L" + n(i % 4) + "\n" : "") + "  s" + n(i) + "[Step number " + n(i) + "]\n";
  return s;
}

void render(benchmark::State& state, const std::string& source) {
  for (auto _ : state) {
    const auto result = vellit::renderMermaid(source);
    // A failed render marks the run as skipped and shows the message, so an error path is not
    // timed as a result.
    if (!result.ok()) state.SkipWithError(result.error.c_str());
    benchmark::DoNotOptimize(result.value.data());
  }
  // The argument is recorded as N for complexity reporting.
  state.SetComplexityN(state.range(0));
}

void BM_MermaidPie(benchmark::State& state) { render(state, pie(state.range(0))); }
void BM_MermaidGantt(benchmark::State& state) { render(state, gantt(state.range(0))); }
// The same tasks skipping weekends and holidays, on an axis of weekday names.
void BM_MermaidGanttExcludes(benchmark::State& state) {
  std::string source = gantt(state.range(0));
  // gantt() always writes "dateFormat", so find succeeds. The excludes and axis lines are inserted
  // ahead of it.
  source.insert(source.find("dateFormat"), "excludes weekends, 2024-01-15, 2024-02-19\naxisFormat %a %d %b\n");
  render(state, source);
}
void BM_MermaidQuadrant(benchmark::State& state) { render(state, quadrant(state.range(0))); }
void BM_MermaidTimeline(benchmark::State& state) { render(state, timeline(state.range(0))); }
void BM_MermaidGitGraph(benchmark::State& state) { render(state, gitGraph(state.range(0))); }
void BM_MermaidVenn(benchmark::State& state) { render(state, venn(state.range(0))); }
// Mindmap and treeview share outline() and differ only in their header and leaf prefix.
void BM_MermaidMindmap(benchmark::State& state) { render(state, outline("mindmap\n", state.range(0), "node ")); }
void BM_MermaidKanban(benchmark::State& state) { render(state, kanban(state.range(0))); }
void BM_MermaidTreeview(benchmark::State& state) { render(state, outline("treeview\n", state.range(0), "file")); }
void BM_MermaidSwimlane(benchmark::State& state) { render(state, swimlane(state.range(0))); }

// Each kind runs at a small size and at a larger one. For most kinds the larger size is a hundred
// times the small one.
BENCHMARK(BM_MermaidPie)->Arg(12)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MermaidGantt)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MermaidGanttExcludes)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MermaidQuadrant)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MermaidTimeline)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MermaidGitGraph)->Arg(30)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MermaidVenn)->Arg(3)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MermaidMindmap)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MermaidKanban)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MermaidTreeview)->Arg(30)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MermaidSwimlane)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
