// Throughput of the document formats, with cmark (Debian's libcmark) parsing the same
// Markdown as the reference: import and export on a generated Markdown document that uses
// every construct, reading and writing a 20,000-block native document. The import runs
// at 1 MB and 10 MB so that the fitted complexity shows whether time grows linearly.
// The *Call benchmarks do what one engine call does, JSON crossing included: they are
// the native figures to hold the WebAssembly ones (ui/tests/bench/formats.bench.ts)
// against.
#include <benchmark/benchmark.h>
#include <cmark.h>

#include <string>

#include "../tests/format_fixtures.hpp"
#include "vellit/document_file.hpp"
#include "vellit/json_text.hpp"
#include "vellit/markdown.hpp"

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;
constexpr std::size_t kNativeBlocks = 20000;

// The format fixture that holds every block type.
const std::string& everyConstruct() {
  static const std::string text = vellit::testing::readFixture("every-block-type.md");
  return text;
}

// The fixture repeated, separated by blank lines, until the text holds `bytes`.
std::string markdownOfSize(std::size_t bytes) {
  std::string text;
  text.reserve(bytes + everyConstruct().size());
  while (text.size() < bytes) {
    text += everyConstruct();
    text += '\n';
  }
  return text;
}

const std::string& markdown(std::size_t megabytes) {
  static const std::string one = markdownOfSize(kMegabyte);
  static const std::string ten = markdownOfSize(10 * kMegabyte);
  return megabytes == 1 ? one : ten;
}

const std::string& nativeDocument() {
  static const std::string text = [] {
    vellit::Document document;
    while (document.blocks.size() < kNativeBlocks) {
      auto blocks = vellit::markdownToBlocks(everyConstruct());
      document.blocks.insert(document.blocks.end(), blocks.begin(), blocks.end());
    }
    document.blocks.resize(kNativeBlocks);
    return vellit::serializeDocumentFile("bench.tamselvellit", document);
  }();
  return text;
}

void BM_MarkdownImport(benchmark::State& state) {
  const std::string& text = markdown(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(vellit::markdownToBlocks(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetComplexityN(static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_MarkdownImport)->Arg(1)->Arg(10)->MinTime(2)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The parse alone: each block is dropped as soon as it is made, so the time does not
// include holding the whole document (compare BM_MarkdownImport).
void BM_MarkdownImportStreamed(benchmark::State& state) {
  const std::string& text = markdown(static_cast<std::size_t>(state.range(0)));
  std::size_t blocks = 0;
  for (auto _ : state) vellit::streamMarkdownBlocks(text, [&](vellit::Block&& block) { benchmark::DoNotOptimize(block); ++blocks; });
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetComplexityN(static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_MarkdownImportStreamed)->Arg(1)->Arg(10)->MinTime(2)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_CmarkParseReference(benchmark::State& state) {
  const std::string& text = markdown(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    cmark_node* root = cmark_parse_document(text.data(), text.size(), CMARK_OPT_DEFAULT);
    benchmark::DoNotOptimize(root);
    cmark_node_free(root);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetComplexityN(static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CmarkParseReference)->Arg(1)->Arg(10)->MinTime(2)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_MarkdownExport(benchmark::State& state) {
  const auto blocks = vellit::markdownToBlocks(markdown(10));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = vellit::blocksToMarkdown(blocks);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["blocks"] = static_cast<double>(blocks.size());
}
BENCHMARK(BM_MarkdownExport)->Unit(benchmark::kMillisecond);

void BM_NativeRead(benchmark::State& state) {
  const std::string& text = nativeDocument();
  for (auto _ : state) benchmark::DoNotOptimize(vellit::parseDocumentFile("bench.tamselvellit", text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NativeRead)->Unit(benchmark::kMillisecond);

void BM_NativeWrite(benchmark::State& state) {
  const vellit::Document document = vellit::parseDocumentFile("bench.tamselvellit", nativeDocument());
  for (auto _ : state) benchmark::DoNotOptimize(vellit::serializeDocumentFile("bench.tamselvellit", document));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * nativeDocument().size()));
}
BENCHMARK(BM_NativeWrite)->Unit(benchmark::kMillisecond);

void BM_ImportCall(benchmark::State& state) {
  const std::string& text = markdown(10);
  for (auto _ : state) benchmark::DoNotOptimize(vellit::blocksToJsonText(vellit::markdownToBlocks(text)));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ImportCall)->MinTime(2)->Unit(benchmark::kMillisecond);

void BM_ExportCall(benchmark::State& state) {
  const std::string json = vellit::blocksToJsonText(vellit::markdownToBlocks(markdown(10)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = vellit::blocksToMarkdown(vellit::blocksFromJsonText(json));
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ExportCall)->MinTime(2)->Unit(benchmark::kMillisecond);

void BM_NativeReadCall(benchmark::State& state) {
  const std::string& text = nativeDocument();
  for (auto _ : state)
    benchmark::DoNotOptimize(vellit::documentToJsonText(vellit::parseDocumentFile("bench.tamselvellit", text)));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NativeReadCall)->Unit(benchmark::kMillisecond);

void BM_NativeWriteCall(benchmark::State& state) {
  const std::string json = vellit::documentToJsonText(vellit::parseDocumentFile("bench.tamselvellit", nativeDocument()));
  for (auto _ : state)
    benchmark::DoNotOptimize(vellit::serializeDocumentFile("bench.tamselvellit", vellit::documentFromJsonText(json)));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * nativeDocument().size()));
}
BENCHMARK(BM_NativeWriteCall)->Unit(benchmark::kMillisecond);

}  // namespace
