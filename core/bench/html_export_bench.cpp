// Throughput of the HTML export: a page of a 2,000-block document of every block type
// (diagrams and equations drawn, code highlighted), and the sanitiser alone on 1 MB of
// block HTML.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/format_fixtures.hpp"
#include "../src/formats/html_sanitize.hpp"
#include "vellit/document_file.hpp"
#include "vellit/html_export.hpp"

namespace {

constexpr std::size_t kBlocks = 2000;
constexpr std::size_t kMegabyte = 1024 * 1024;

// The export fixture (every block type, hostile content) repeated to kBlocks blocks.
const vellit::Document& document() {
  static const vellit::Document repeated = [] {
    const vellit::Document one =
        vellit::parseDocumentFile("bench.tamselvellit", vellit::testing::readFixture("html-export.tamselvellit"));
    vellit::Document many;
    while (many.blocks.size() < kBlocks) many.blocks.insert(many.blocks.end(), one.blocks.begin(), one.blocks.end());
    many.blocks.resize(kBlocks);
    return many;
  }();
  return repeated;
}

void BM_HtmlExport(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string page = vellit::documentToHtml(document());
    bytes = page.size();
    benchmark::DoNotOptimize(page.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["blocks"] = static_cast<double>(kBlocks);
}
BENCHMARK(BM_HtmlExport)->Unit(benchmark::kMillisecond);

void BM_SanitizeBlockHtml(benchmark::State& state) {
  const std::string piece =
      R"~(Some <b>bold</b>, <i onclick="x">italic</i> and a <a href="https://example.org">link</a> with )~"
      R"~(<span style="color:#c00;font-size:2em">colour</span><script>alert(1)</script><br>)~";
  std::string html;
  while (html.size() < kMegabyte) html += piece;
  for (auto _ : state) benchmark::DoNotOptimize(vellit::formats::sanitizeHtml(html, vellit::formats::HtmlContext::Flow));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * html.size()));
}
BENCHMARK(BM_SanitizeBlockHtml)->Unit(benchmark::kMillisecond);

}  // namespace
