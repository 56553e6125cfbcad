// Render time per diagram kind for generated diagrams of 10, 100 and 1,000 nodes, and for
// hostile sources of the editor's size (about 200 KB) that must still render at once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "vellit/mermaid.hpp"

namespace {

// A binary tree of `n` nodes with a labelled cross edge from every fifth node back up.
std::string flowchart(int n) {
  std::string s = "graph TD\n";
  for (int i = 1; i < n; ++i) {
    s += "n" + std::to_string((i - 1) / 2) + "[Step " + std::to_string((i - 1) / 2) + "] --> n" + std::to_string(i) + "\n";
    if (i % 5 == 0) s += "n" + std::to_string(i) + " -->|retry| n" + std::to_string(i / 3) + "\n";
  }
  return s;
}

// The same tree with its nodes in subgraphs of five, every fourth one nested in the one
// before and every third one flowing left to right, and an edge into each subgraph.
std::string flowchartClusters(int n) {
  std::string s = flowchart(n);
  for (int group = 0; group * 5 < n; ++group) {
    const bool nested = group % 4 == 3;
    if (!nested && group > 0) s += "end\n";
    s += "subgraph g" + std::to_string(group) + " [Group " + std::to_string(group) + "]\n";
    if (group % 3 == 2) s += "direction LR\n";
    for (int i = group * 5; i < std::min(n, group * 5 + 5); ++i) s += "n" + std::to_string(i) + "\n";
    if (nested) s += "end\n";
  }
  s += "end\n";
  for (int group = 1; group * 5 < n; group += 2) s += "n0 --> g" + std::to_string(group) + "\n";
  return s;
}

std::string stateDiagram(int n) {
  std::string s = "stateDiagram-v2\n[*] --> s0\n";
  for (int i = 1; i < n; ++i) s += "s" + std::to_string((i - 1) / 2) + " --> s" + std::to_string(i) + " : event" + std::to_string(i) + "\n";
  s += "s" + std::to_string(n - 1) + " --> [*]\n";
  return s;
}

std::string classDiagram(int n) {
  std::string s = "classDiagram\n";
  for (int i = 0; i < n; ++i) {
    const std::string name = "Class" + std::to_string(i);
    s += "class " + name + " {\n  +int id\n  +String name\n  +save() bool\n}\n";
    if (i > 0) s += "Class" + std::to_string((i - 1) / 2) + " <|-- " + name + " : extends\n";
  }
  return s;
}

// `n` composite states of four states each, every fourth holding a nested composite and
// two concurrent regions, chained one after another, with a note on every tenth.
std::string compositeStateDiagram(int n) {
  std::string s = "stateDiagram-v2\n[*] --> C0\n";
  for (int i = 0; i < n; ++i) {
    const std::string c = "C" + std::to_string(i), k = std::to_string(i);
    s += "state " + c + " {\n  [*] --> a" + k + "\n  a" + k + " --> b" + k + " : go\n  b" + k + " --> a" + k + " : back\n";
    if (i % 4 == 0) s += "  state N" + k + " {\n    [*] --> d" + k + "\n  }\n  b" + k + " --> N" + k + "\n  --\n  [*] --> e" + k + "\n";
    s += "}\n";
    if (i > 0) s += "C" + std::to_string(i - 1) + " --> " + c + "\n";
    if (i % 10 == 0) s += "note right of " + c + " : checkpoint " + k + "\n";
  }
  return s;
}

// `n` classes in namespaces of five, each inheriting from the one before, so that half
// the relations cross a namespace border.
std::string namespacedClassDiagram(int n) {
  std::string s = "classDiagram\n";
  for (int i = 0; i < n; ++i) {
    if (i % 5 == 0) s += "namespace N" + std::to_string(i / 5) + " {\n";
    s += "  class K" + std::to_string(i) + " {\n    +int id\n    +save() bool\n  }\n";
    if (i % 5 == 4 || i == n - 1) s += "}\n";
  }
  for (int i = 1; i < n; ++i) s += "K" + std::to_string((i - 1) / 2) + " <|-- K" + std::to_string(i) + "\n";
  return s;
}

std::string erDiagram(int n) {
  std::string s = "erDiagram\n";
  for (int i = 0; i < n; ++i) {
    const std::string name = "ENTITY" + std::to_string(i);
    s += name + " {\n  int id PK\n  string name\n}\n";
    if (i > 0) s += "ENTITY" + std::to_string((i - 1) / 2) + " ||--o{ " + name + " : has\n";
  }
  return s;
}

// Ten participants exchanging `n` messages, with a note every tenth row.
std::string sequence(int n) {
  std::string s = "sequenceDiagram\n";
  for (int i = 0; i < n; ++i) {
    s += "P" + std::to_string(i % 10) + "->>P" + std::to_string((i * 3 + 1) % 10) + ": message " + std::to_string(i) + "\n";
    if (i % 10 == 9) s += "Note over P0,P" + std::to_string(i % 7) + ": checkpoint\n";
  }
  return s;
}

void render(benchmark::State& state, const std::string& source, vellit::MermaidOptions options = {}) {
  for (auto _ : state) {
    const auto result = vellit::renderMermaid(source, options);
    if (!result.ok()) state.SkipWithError(result.error.c_str());
    benchmark::DoNotOptimize(result.value.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(source.size()));
}

void BM_MermaidFlowchart(benchmark::State& state) { render(state, flowchart(static_cast<int>(state.range(0)))); }
void BM_MermaidFlowchartOrtho(benchmark::State& state) {
  render(state, flowchart(static_cast<int>(state.range(0))), {vellit::EdgeStyle::Ortho});
}
void BM_MermaidFlowchartClusters(benchmark::State& state) {
  render(state, flowchartClusters(static_cast<int>(state.range(0))));
}
void BM_MermaidState(benchmark::State& state) { render(state, stateDiagram(static_cast<int>(state.range(0)))); }
void BM_MermaidClass(benchmark::State& state) { render(state, classDiagram(static_cast<int>(state.range(0)))); }
void BM_MermaidStateComposite(benchmark::State& state) {
  render(state, compositeStateDiagram(static_cast<int>(state.range(0))));
}
void BM_MermaidClassNamespaces(benchmark::State& state) {
  render(state, namespacedClassDiagram(static_cast<int>(state.range(0))));
}
void BM_MermaidEr(benchmark::State& state) { render(state, erDiagram(static_cast<int>(state.range(0)))); }
void BM_MermaidSequence(benchmark::State& state) { render(state, sequence(static_cast<int>(state.range(0)))); }

BENCHMARK(BM_MermaidFlowchart)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MermaidFlowchartOrtho)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MermaidFlowchartClusters)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MermaidState)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MermaidClass)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MermaidStateComposite)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MermaidClassNamespaces)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MermaidEr)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MermaidSequence)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Hostile sources of about 200 KB. Each must stay well under a second.
constexpr std::size_t kHostileSize = 200 * 1024;

std::string repeatTo(std::string head, const std::string& unit) {
  while (head.size() < kHostileSize) head += unit;
  return head;
}

// One statement chaining edges far beyond the chain limit.
void BM_MermaidHostileChain(benchmark::State& state) { render(state, repeatTo("graph TD\n", "a-->")); }

// One statement of dash-labelled edge openings that never close.
void BM_MermaidHostileOpenLabels(benchmark::State& state) { render(state, repeatTo("graph TD\nA", " -- x")); }

// Thousands of nodes in one long cycle listed against the flow.
void BM_MermaidHostileReversedCycle(benchmark::State& state) {
  std::string s = "graph TD\n";
  for (int i = 20000; s.size() < kHostileSize; --i) s += "n" + std::to_string(i) + "-->n" + std::to_string(i + 1) + "\n";
  s += "n20001-->n0\n";
  render(state, s);
}

// A dense random graph: many edges skipping ranks, all detouring.
void BM_MermaidHostileDenseGraph(benchmark::State& state) {
  std::string s = "graph LR\n";
  unsigned x = 12345;
  for (int i = 0; s.size() < kHostileSize; ++i) {
    x = x * 1103515245 + 12345;
    s += "n" + std::to_string(x % 3000) + "-->|" + std::to_string(i % 100) + "|n" + std::to_string((x >> 12) % 3000) + "\n";
  }
  render(state, s);
}

// Thousands of labelled edges out of one node: the label pass meets every pair.
void BM_MermaidHostileManyLabels(benchmark::State& state) {
  std::string s = "graph TD\n";
  for (int i = 0; s.size() < kHostileSize; ++i) s += "A -->|label " + std::to_string(i) + "| B" + std::to_string(i % 40) + "\n";
  render(state, s);
}

// Subgraphs nested thousands deep, each with a member.
void BM_MermaidHostileNesting(benchmark::State& state) {
  std::string s = "graph TD\n";
  for (int i = 0; s.size() < kHostileSize; ++i) s += "subgraph s" + std::to_string(i) + "\nn" + std::to_string(i) + "\n";
  render(state, s);
}

// A hundred thousand nodes in one rank.
void BM_MermaidHostileManyNodes(benchmark::State& state) { render(state, repeatTo("graph TD\n", "a;b;c;d;e;f;g;h;")); }

// Tens of thousands of distinct nodes in one rank.
void BM_MermaidHostileDistinctNodes(benchmark::State& state) {
  std::string s = "graph TD\n";
  for (int i = 0; s.size() < kHostileSize; ++i) s += std::to_string(i) + ";";
  render(state, s);
}

// One giant label.
void BM_MermaidHostileLongLabel(benchmark::State& state) {
  render(state, repeatTo("graph TD\nA[", "word <br> ") + "] --> B");
}

void BM_MermaidHostileSequence(benchmark::State& state) {
  std::string s = "sequenceDiagram\n";
  for (int i = 0; s.size() < kHostileSize; ++i) s += "Note over P0,P" + std::to_string(i % 500) + ": n\n";
  render(state, s);
}

void BM_MermaidHostileClassNotes(benchmark::State& state) {
  render(state, repeatTo("classDiagram\nclass A\n", "note for A \"" + std::string(200, 'w') + " x<br>y\"\n"));
}

BENCHMARK(BM_MermaidHostileChain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MermaidHostileOpenLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MermaidHostileReversedCycle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MermaidHostileDenseGraph)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MermaidHostileManyLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MermaidHostileNesting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MermaidHostileManyNodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MermaidHostileDistinctNodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MermaidHostileLongLabel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MermaidHostileSequence)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MermaidHostileClassNotes)->Unit(benchmark::kMillisecond);

}  // namespace
