// Highlighting throughput on 1 MB of source: the code block highlights its whole text on
// every keystroke, so this bounds how large a block stays responsive.
#include <benchmark/benchmark.h>

#include "bench_samples.hpp"
#include "vellit/highlight.hpp"

namespace {

constexpr std::size_t kSourceBytes = 1 << 20;

void highlightSample(benchmark::State& state, const char* sample, const char* language) {
  const std::string text = vellit::bench::repeatedSample(sample, kSourceBytes);
  for (auto _ : state) benchmark::DoNotOptimize(vellit::highlightCode(text, language));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

// The two families: rule-driven (TypeScript) and markup (HTML).
BENCHMARK_CAPTURE(highlightSample, typescript_1MB, "sample.ts", "typescript")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(highlightSample, html_1MB, "sample.html", "html")->Unit(benchmark::kMillisecond);

}  // namespace
