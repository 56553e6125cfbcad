// The block stage of Markdown import: a line-by-line recogniser that applies, at each
// line, the first rule of a fixed list that matches it (kRules in markdown_import.cpp).
// Container rules (lists, quotes, callouts, columns) parse their own lines with a nested
// parser; past kMaxMarkdownNesting levels, or once the nested lines of one import exceed
// its budget, a nested parser reads its lines as plain paragraphs instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "inline_markup.hpp"
#include "markdown_lines.hpp"
#include "vellit/model.hpp"

namespace vellit::formats {

using Lines = std::vector<std::string_view>;

// The lines a parser reads, without their line feeds. A nested parser reads pieces of its
// container's lines, held as views; the whole text is read through the starts of its lines,
// 4 bytes a line in place of a view's 16 (a text of two-letter paragraphs has a line for
// every two bytes).
class LineView {
 public:
  LineView(std::span<const std::string_view> views) : views_(views.data()), count_(views.size()) {}
  LineView(const Lines& views) : LineView(std::span<const std::string_view>(views)) {}
  // `starts` holds one more entry than there are lines: where a line after the last would
  // start (one past the text's end when the last line has no line feed).
  LineView(std::string_view text, std::span<const std::uint32_t> starts)
      : text_(text.data()), starts_(starts.data()), count_(starts.size() - 1) {}

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  std::string_view operator[](std::size_t index) const {
    if (views_ != nullptr) return views_[index];
    return {text_ + starts_[index], starts_[index + 1] - starts_[index] - 1};
  }
  LineView subspan(std::size_t offset, std::size_t count) const {
    LineView part = *this;
    if (views_ != nullptr) part.views_ += offset;
    else part.starts_ += offset;
    part.count_ = count;
    return part;
  }

 private:
  const std::string_view* views_ = nullptr;
  const char* text_ = nullptr;
  const std::uint32_t* starts_ = nullptr;
  std::size_t count_ = 0;
};

// What every parser of one import shares.
struct ImportSession {
  RandomBytes random;
  InlineScratch inlineScratch;
  // Lines that nested parsers may still take. Lazy continuation lines pass unchanged from
  // a list item into its nested items, so without a budget a hostile text could make
  // every nesting level copy all its lines.
  std::size_t nestedLinesLeft = 0;
};

// Where the top-level parser hands each block once it is complete, with the number of
// lines read so far (of `lineCount`): enough for a collector to project the whole count.
using TopLevelSink = std::function<void(Block&& block, std::size_t linesRead, std::size_t lineCount)>;

class BlockParser {
 public:
  BlockParser(ImportSession& session, LineView lines, std::size_t depth, bool titleAllowed,
              std::size_t nesting, bool flat);

  // A nested parser's blocks, collected.
  std::vector<Block> parse();
  // The top-level parser's blocks, each handed to `sink` and released as it is made.
  void stream(const TopLevelSink& sink);

 private:
  ImportSession& session_;
  LineView lines_;
  std::size_t depth_;
  bool titleAllowed_;
  std::size_t nesting_;
  bool flat_;
  std::size_t cursor_ = 0;
  std::vector<Block> out_;  // a nested parser's blocks
  const TopLevelSink* sink_ = nullptr;  // the top-level parser's
  std::size_t keptCount_ = 0;
  // All lines in [blankRunStart_, blankRunEnd_) are blank; blankRunEnd_ is not (or is the
  // end). Starts as an empty, never-matching interval.
  std::size_t blankRunStart_ = 1;
  std::size_t blankRunEnd_ = 0;

  using Rule = bool (BlockParser::*)(std::string_view line);
  static const Rule kRules[];

  // Leaf rules (markdown_import.cpp). Each returns false when the line is not its form;
  // otherwise it consumes its lines and produces its block.
  bool skipBlank(std::string_view line);
  bool readFence(std::string_view line);
  bool readDivider(std::string_view line);
  bool readToggle(std::string_view line);
  bool readHeading(std::string_view line);
  bool readTodoRun(std::string_view line);
  bool readImage(std::string_view line);
  bool readTags(std::string_view line);
  bool readParagraph(std::string_view line);
  void readFlat();

  // Blocks kept as written (markdown_raw_blocks.cpp).
  bool readIndentedCode(std::string_view line);
  bool readHtmlBlock(std::string_view line);
  bool readDefinition(std::string_view line);
  bool readEquation(std::string_view line);

  // Container rules (markdown_containers.cpp).
  bool readColumns(std::string_view line);
  bool readCallout(std::string_view line);
  bool readQuote(std::string_view line);
  bool readList(std::string_view line);
  bool readTable(std::string_view line);
  void readListItem(const ListLine& item, std::size_t position);
  Lines quoteLines();

  void run();
  std::vector<Block> parseNested(LineView lines, std::size_t depth);
  // A block without identifier: identifiers are drawn only for the blocks that end up in
  // the result (keep, and columns), not for those folded into another block's content.
  Block newBlock(std::string_view type, std::string content);
  // Adds a block to this parser's list; the top-level parser gives it its identifier and
  // hands it on.
  void keep(Block block);
  std::string inlineHtml(std::string_view text);
  Json tableCells(std::string_view line);
  // Adds a block produced at this depth: below the top, `indent` = depth joins its meta.
  void emit(Block block);
  bool isBlankAt(std::size_t index);
  std::size_t nextNonBlank(std::size_t from);
};

// The HTML of a paragraph's lines: each converted inline, joined by a space, or by
// "<br>" after a line that ended in two or more white-space characters.
std::string paragraphHtml(LineView lines, InlineScratch& scratch);


// A quote's or callout's blocks as one HTML text: a lone paragraph as its content,
// otherwise every block as its HTML element, list items grouped in "<ul>" / "<ol>".
// Nested quotes and callouts become "<blockquote>" elements, code keeps its language as
// the class "language-…" of its "code" element.
std::string foldBlocksToHtml(const std::vector<Block>& blocks);

// The blocks a folded HTML text holds (markdown_unfold.cpp), without identifiers; empty
// when the text does not begin with a block element (a quote of inline text).
std::vector<Block> unfoldHtmlToBlocks(std::string_view html);

}  // namespace vellit::formats
