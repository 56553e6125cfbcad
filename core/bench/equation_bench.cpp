// Equation render time over 200 formulas of ordinary size (items = formulas).
#include <benchmark/benchmark.h>

#include "bench_samples.hpp"
#include "vellit/equation.hpp"

namespace {

void BM_RenderEquation(benchmark::State& state) {
  const std::vector<std::string> formulas = vellit::bench::sampleFormulas();
  for (auto _ : state)
    for (const auto& formula : formulas) benchmark::DoNotOptimize(vellit::renderEquation(formula));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * formulas.size()));
}
BENCHMARK(BM_RenderEquation)->Unit(benchmark::kMicrosecond);

}  // namespace
