// Any bytes as Markdown (and as inline Markdown and inline HTML): import, export and
// re-import must not crash, hang or read out of bounds, and the blocks must always be
// written as JSON text that reads back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "vellit/json_text.hpp"
#include "vellit/markdown.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto blocks = vellit::markdownToBlocks(text);
  if (!vellit::parseJson(vellit::blocksToJsonText(blocks))) __builtin_trap();
  (void)vellit::markdownToBlocks(vellit::blocksToMarkdown(blocks));
  (void)vellit::markdownInlineToHtml(text);
  (void)vellit::htmlToMarkdownInline(text);
  return 0;
}
