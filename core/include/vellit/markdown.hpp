// Markdown export and import: the dialect the editor writes and reads back, with
// callouts ("> [!NOTE]"), toggles ("<details>"), tags lines ("**Tags:** `#a`") and
// ":::columns" containers.
//
// Import never fails: every text gives a (possibly empty) block list, whatever its bytes.
// Containers nested deeper than kMaxMarkdownNesting (lists, quotes, callouts, columns)
// keep their remaining lines as paragraphs of text instead of nesting further, so
// hostile input cannot exhaust the stack.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vellit/chunked_text.hpp"
#include "vellit/model.hpp"

namespace vellit {

inline constexpr std::size_t kMaxMarkdownNesting = 64;

// The Markdown text of a block list: blocks separated by one blank line (items of one
// list run by none), ending in one line feed; the empty list gives the empty text.
// Example: [title "Notes", paragraph "Hello"] → "# Notes\n\nHello\n".
std::string blocksToMarkdown(const std::vector<Block>& blocks);

// The Markdown text blocksToMarkdown gives, written as the blocks arrive and handed to
// the sink in pieces of `chunkBytes` or more (the last by finish()). Only the block being
// written and what a block needs of the one before it are held.
class MarkdownWriter {
 public:
  explicit MarkdownWriter(TextSink sink, std::size_t chunkBytes = kTextChunkBytes);
  // Writes the whole text into `whole` instead, handing nothing on.
  explicit MarkdownWriter(std::string& whole);
  ~MarkdownWriter();
  MarkdownWriter(const MarkdownWriter&) = delete;
  MarkdownWriter& operator=(const MarkdownWriter&) = delete;
  void add(const Block& block);
  // Ends the text and hands on the rest of it; add nothing after it.
  void finish();

 private:
  struct Layout;

  ChunkedText text_;
  std::unique_ptr<Layout> layout_;
};

// The Markdown form of one block's inline HTML: bold, italic, code and links become
// Markdown, line breaks line feeds, every other tag is dropped, the basic entities are
// decoded and the result is trimmed. Example: "<i><b>x</b></i>" → "***x***".
std::string htmlToMarkdownInline(std::string_view html);

// The blocks of a Markdown text; new blocks get identifiers of the import form.
// Example: "# Plan\n\n## Steps" → [title "Plan", heading "Steps" (level 2)].
std::vector<Block> markdownToBlocks(std::string_view text);

// Takes the blocks of a Markdown text one at a time.
using BlockSink = std::function<void(Block&&)>;

// The blocks markdownToBlocks returns, handed to `sink` in order, each as soon as it is
// complete, so that the whole list is never held: a converter can write each block out
// and let it go. Memory beyond the text is its line table (4 bytes a line) and the block
// being made.
void streamMarkdownBlocks(std::string_view text, const BlockSink& sink);

// Inline HTML for one piece of inline Markdown: "&", "<", ">" escaped, then images,
// links, bold, italic and code spans converted, in that order.
// Example: "**bold** and *it*" → "<b>bold</b> and <i>it</i>".
std::string markdownInlineToHtml(std::string_view text);

}  // namespace vellit
