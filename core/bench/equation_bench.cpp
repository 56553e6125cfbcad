// Equation render time over the sample formulas: 200 of ordinary size and 48 from the
// environment, delimiter, font, accent and colour families (items = formulas).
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
