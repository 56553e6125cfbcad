// Reading the text of block HTML: titles, the outline and find run it over every block.
#include <benchmark/benchmark.h>

#include <string>

#include "vellit/model.hpp"

namespace {

std::string richParagraphs(int count) {
  std::string html;
  for (int i = 0; i < count; ++i)
    html += "<p>Some <b>bold</b> and <i>italic</i> text with a <a href=\"https://example.org/?a=1&amp;b=2\">link</a>"
            " &amp; entities &eacute;&#x1F600;&nbsp;and <code>code</code>.</p>";
  return html;
}

void BM_BlockPlainText(benchmark::State& state) {
  const std::string html = richParagraphs(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(vellit::blockPlainText(html));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(html.size()));
}
BENCHMARK(BM_BlockPlainText)->Arg(1)->Arg(1000);

}  // namespace
