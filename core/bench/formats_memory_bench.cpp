// Peak heap memory of Markdown import and of converting Markdown to the native format,
// to Markdown and to an HTML page, as a multiple of the input's size (the goal: at most
// 10×, which only the streamed conversions can meet: the document alone is more). The
// inputs are the
// every-construct fixture repeated to 10 MB and the worst case for the block model,
// 10 MB of two-letter paragraphs. Every allocation of this benchmark binary is counted
// by the replaced global operator new below.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>

#include "../tests/format_fixtures.hpp"
#include "vellit/document_file.hpp"
#include "vellit/html_export.hpp"
#include "vellit/json_text.hpp"
#include "vellit/markdown.hpp"

namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* counted(std::size_t size) {
  void* pointer = std::malloc(size == 0 ? 1 : size);
  if (pointer == nullptr) throw std::bad_alloc();
  const std::size_t live = liveBytes += malloc_usable_size(pointer);
  for (std::size_t peak = peakBytes; live > peak && !peakBytes.compare_exchange_weak(peak, live);) {
  }
  return pointer;
}

void uncounted(void* pointer) {
  if (pointer == nullptr) return;
  liveBytes -= malloc_usable_size(pointer);
  std::free(pointer);
}

}  // namespace

void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void operator delete(void* pointer) noexcept { uncounted(pointer); }
void operator delete[](void* pointer) noexcept { uncounted(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { uncounted(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { uncounted(pointer); }

namespace {

constexpr std::size_t kTenMegabytes = 10 * 1024 * 1024;

const std::string& input(std::int64_t which) {
  static const std::string fixture = [] {
    std::string text;
    const std::string sample = vellit::testing::readFixture("every-block-type.md");
    while (text.size() < kTenMegabytes) text += sample + "\n";
    return text;
  }();
  static const std::string tiny = [] {
    std::string text;
    while (text.size() < kTenMegabytes) text += "ab\n\n";
    return text;
  }();
  return which == 0 ? fixture : tiny;
}

// Runs `work` once per iteration and reports its peak heap use beyond what was live
// before, and what its result alone holds (the floor for any peak), in megabytes and as
// multiples of the input's size.
template <typename Work>
void measurePeak(benchmark::State& state, const std::string& text, Work work) {
  std::size_t peak = 0;
  std::size_t kept = 0;
  for (auto _ : state) {
    const std::size_t before = liveBytes;
    peakBytes = before;
    {
      const auto result = work(text);
      kept = liveBytes - before;
      benchmark::DoNotOptimize(&result);
    }
    peak = std::max(peak, peakBytes - before);
  }
  const auto size = static_cast<double>(text.size());
  state.counters["peak_MB"] = static_cast<double>(peak) / (1024 * 1024);
  state.counters["peak_x_input"] = static_cast<double>(peak) / size;
  state.counters["result_x_input"] = static_cast<double>(kept) / size;
  state.SetLabel(state.range(0) == 0 ? "every construct, 10 MB" : "two-letter paragraphs, 10 MB");
}

void BM_MarkdownImportPeakMemory(benchmark::State& state) {
  measurePeak(state, input(state.range(0)), [](const std::string& text) { return vellit::markdownToBlocks(text); });
}
BENCHMARK(BM_MarkdownImportPeakMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// The native text beside the document it was written from, as the engine holds both.
void BM_MarkdownToNativePeakMemory(benchmark::State& state) {
  measurePeak(state, input(state.range(0)), [](const std::string& text) {
    vellit::Document document;
    document.blocks = vellit::markdownToBlocks(text);
    std::string native = vellit::serializeDocumentFile("bench.tamselvellit", document);
    return std::pair(std::move(document), std::move(native));
  });
}
BENCHMARK(BM_MarkdownToNativePeakMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// Markdown converted while it is read, as `vellit convert` converts it: each block goes to
// a `Writer` (with its `options`) that writes into a sink counting the bytes, so neither
// the document nor the whole text is held.
template <typename Writer, typename... Options>
std::size_t convertStreamed(const std::string& text, Options... options) {
  std::size_t written = 0;
  Writer writer([&written](std::string_view chunk) { written += chunk.size(); }, options...);
  vellit::streamMarkdownBlocks(text, [&writer](vellit::Block&& block) { writer.add(block); });
  writer.finish();
  return written;
}

void BM_MarkdownToNativeStreamedPeakMemory(benchmark::State& state) {
  measurePeak(state, input(state.range(0)), [](const std::string& text) {
    return convertStreamed<vellit::NativeFileWriter>(text, std::nullopt, std::nullopt);
  });
}
BENCHMARK(BM_MarkdownToNativeStreamedPeakMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MarkdownToMarkdownStreamedPeakMemory(benchmark::State& state) {
  measurePeak(state, input(state.range(0)),
              [](const std::string& text) { return convertStreamed<vellit::MarkdownWriter>(text); });
}
BENCHMARK(BM_MarkdownToMarkdownStreamedPeakMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MarkdownToHtmlStreamedPeakMemory(benchmark::State& state) {
  measurePeak(state, input(state.range(0)),
              [](const std::string& text) { return convertStreamed<vellit::HtmlPageWriter>(text); });
}
BENCHMARK(BM_MarkdownToHtmlStreamedPeakMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
