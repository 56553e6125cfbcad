// Markdown import: the rule table, the main loop and the rules for leaf blocks.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "block_meta.hpp"
#include "inline_markup.hpp"
#include "markdown_block_parser.hpp"
#include "markdown_lines.hpp"
#include "text_scan.hpp"
#include "vellit/markdown.hpp"
#include "vellit/text.hpp"

namespace vellit {

namespace formats {

// Applied in this order at every line; the first that matches takes it.
const BlockParser::Rule BlockParser::kRules[] = {
    &BlockParser::skipBlank,      &BlockParser::readIndentedCode, &BlockParser::readFence,
    &BlockParser::readEquation,   &BlockParser::readColumns,      &BlockParser::readDivider,
    &BlockParser::readToggle,     &BlockParser::readHtmlBlock,    &BlockParser::readHeading,
    &BlockParser::readCallout,    &BlockParser::readQuote,        &BlockParser::readTodoRun,
    &BlockParser::readList,       &BlockParser::readImage,        &BlockParser::readTags,
    &BlockParser::readTable,      &BlockParser::readDefinition,   &BlockParser::readParagraph,
};

BlockParser::BlockParser(ImportSession& session, LineView lines, std::size_t depth,
                         bool titleAllowed, std::size_t nesting, bool flat)
    : session_(session), lines_(lines), depth_(depth), titleAllowed_(titleAllowed), nesting_(nesting), flat_(flat) {}

void BlockParser::run() {
  if (flat_) {
    readFlat();
    return;
  }
  while (cursor_ < lines_.size()) {
    const std::string_view line = lines_[cursor_];
    for (const Rule rule : kRules)
      if ((this->*rule)(line)) break;
  }
}

std::vector<Block> BlockParser::parse() {
  run();
  return std::move(out_);
}

void BlockParser::stream(const TopLevelSink& sink) {
  sink_ = &sink;
  run();
}

Block BlockParser::newBlock(std::string_view type, std::string content) {
  return Block{{}, std::string(type), std::move(content), std::nullopt};
}

std::string BlockParser::inlineHtml(std::string_view text) {
  std::string html;
  appendInlineHtml(html, text, session_.inlineScratch);
  return html;
}

void BlockParser::keep(Block block) {
  ++keptCount_;
  if (sink_ == nullptr) {
    out_.push_back(std::move(block));
    return;
  }
  block.id = newImportBlockId(session_.random);
  (*sink_)(std::move(block), cursor_, lines_.size());
}

void BlockParser::emit(Block block) {
  if (depth_ > 0) setMeta(block, "indent", depth_);
  keep(std::move(block));
}

bool BlockParser::isBlankAt(std::size_t index) {
  return index >= blankRunStart_ && index < blankRunEnd_ ? true : isBlank(lines_[index]);
}

std::size_t BlockParser::nextNonBlank(std::size_t from) {
  if (from >= blankRunStart_ && from <= blankRunEnd_) return blankRunEnd_;
  std::size_t next = from;
  while (next < lines_.size() && isBlank(lines_[next])) ++next;
  blankRunStart_ = from;
  blankRunEnd_ = next;
  return next;
}

std::vector<Block> BlockParser::parseNested(LineView lines, std::size_t depth) {
  const bool flat = nesting_ + 1 >= kMaxMarkdownNesting || lines.size() > session_.nestedLinesLeft;
  if (!flat) session_.nestedLinesLeft -= lines.size();
  return BlockParser(session_, lines, depth, false, nesting_ + 1, flat).parse();
}

bool BlockParser::skipBlank(std::string_view) {
  if (!isBlankAt(cursor_)) return false;
  cursor_ = nextNonBlank(cursor_);
  return true;
}

bool BlockParser::readFence(std::string_view line) {
  const auto fence = openingFence(line);
  if (!fence) return false;
  std::string source;
  std::size_t next = cursor_ + 1;
  for (; next < lines_.size() && !isClosingFence(lines_[next], *fence); ++next) {
    if (next > cursor_ + 1) source += '\n';
    // A fence indented by n spaces takes up to n spaces off each of its lines.
    std::string_view text = lines_[next];
    for (std::size_t n = 0; n < fence->indent && !text.empty() && text[0] == ' '; ++n) text.remove_prefix(1);
    source += text;
  }
  cursor_ = next < lines_.size() ? next + 1 : next;
  if (equalsNoCase(fence->word, "mermaid")) {
    emit(newBlock("mermaid", std::move(source)));
    return true;
  }
  Block code = newBlock("code", std::move(source));
  if (!fence->word.empty()) setMeta(code, "lang", std::string(fence->word));
  emit(std::move(code));
  return true;
}

bool BlockParser::readDivider(std::string_view line) {
  if (!isDividerLine(line)) return false;
  ++cursor_;
  emit(newBlock("divider", ""));
  return true;
}

bool BlockParser::readToggle(std::string_view line) {
  const auto summary = detailsSummary(line);
  if (!summary) return false;
  std::string body;
  std::size_t next = cursor_ + 1;
  for (; next < lines_.size() && !isDetailsClosing(lines_[next]); ++next) {
    if (next > cursor_ + 1) body += '\n';
    body += lines_[next];
  }
  cursor_ = next < lines_.size() ? next + 1 : next;
  Block toggle = newBlock("toggle", inlineHtml(decodeBasicEntities(*summary)));
  setMeta(toggle, "body", inlineHtml(jsTrim(body)));
  emit(std::move(toggle));
  return true;
}

bool BlockParser::readHeading(std::string_view line) {
  const auto heading = headingLine(line);
  if (!heading) return false;
  ++cursor_;
  if (heading->level == 1 && titleAllowed_ && depth_ == 0 && keptCount_ == 0) {
    keep(newBlock("title", inlineHtml(heading->text)));
    return true;
  }
  Block block = newBlock("heading", inlineHtml(heading->text));
  setMeta(block, "level", heading->level);
  emit(std::move(block));
  return true;
}

bool BlockParser::readTodoRun(std::string_view line) {
  if (!taskLine(line)) return false;
  for (; cursor_ < lines_.size(); ++cursor_) {
    const auto task = taskLine(lines_[cursor_]);
    if (!task) break;
    Block todo = newBlock("todo", inlineHtml(task->text));
    setMeta(todo, "done", task->done);
    emit(std::move(todo));
  }
  return true;
}

bool BlockParser::readImage(std::string_view line) {
  const auto image = imageLine(line);
  if (!image) return false;
  ++cursor_;
  Block block = newBlock("image", std::string(image->address));
  if (!image->alt.empty()) setMeta(block, "alt", std::string(image->alt));
  if (!image->caption.empty()) setMeta(block, "caption", std::string(image->caption));
  emit(std::move(block));
  return true;
}

bool BlockParser::readTags(std::string_view line) {
  auto tags = tagsLine(line);
  if (!tags) return false;
  ++cursor_;
  Json list = Json::array();
  list.get_ref<Json::array_t&>().reserve(tags->size());
  for (auto& tag : *tags) list.push_back(std::move(tag));
  Block block = newBlock("tags", "");
  setMeta(block, "tags", std::move(list));
  emit(std::move(block));
  return true;
}

bool BlockParser::readParagraph(std::string_view) {
  const std::size_t first = cursor_++;
  int setext = 0;
  while (cursor_ < lines_.size() && !isBlankAt(cursor_)) {
    if ((setext = setextLevel(lines_[cursor_])) != 0 || interruptsParagraph(lines_[cursor_])) break;
    ++cursor_;
  }
  std::string html = paragraphHtml(lines_.subspan(first, cursor_ - first), session_.inlineScratch);
  if (setext == 0) {
    emit(newBlock("paragraph", std::move(html)));
    return true;
  }
  ++cursor_;  // the underline
  if (setext == 1 && titleAllowed_ && depth_ == 0 && keptCount_ == 0) {
    keep(newBlock("title", std::move(html)));
    return true;
  }
  Block heading = newBlock("heading", std::move(html));
  setMeta(heading, "level", setext);
  emit(std::move(heading));
  return true;
}

// Past the nesting limit: every run of non-blank lines is one paragraph of text.
void BlockParser::readFlat() {
  while (cursor_ < lines_.size()) {
    cursor_ = nextNonBlank(cursor_);
    const std::size_t first = cursor_;
    while (cursor_ < lines_.size() && !isBlankAt(cursor_)) ++cursor_;
    if (cursor_ > first) emit(newBlock("paragraph", paragraphHtml(lines_.subspan(first, cursor_ - first), session_.inlineScratch)));
  }
}

namespace {

// Appends a paragraph line with its "<br>" tags kept as line breaks and every piece
// between them converted inline.
void appendParagraphLine(std::string& html, std::string_view line, InlineScratch& scratch) {
  std::size_t pieceStart = 0;
  for (std::size_t lt = line.find('<'); lt != std::string_view::npos; lt = line.find('<', lt + 1)) {
    const std::size_t end = lineBreakTagEnd(line, lt);
    if (end == 0 || (lt > 0 && line[lt - 1] == '\\')) continue;  // "\<br>" is text
    appendInlineHtml(html, line.substr(pieceStart, lt - pieceStart), scratch);
    html += "<br>";
    pieceStart = end;
    lt = end - 1;
  }
  appendInlineHtml(html, line.substr(pieceStart), scratch);
}

bool endsWithBreak(std::string_view html) { return html.size() >= 4 && html.substr(html.size() - 4) == "<br>"; }

}  // namespace

namespace {

// Whether the line ends in a backslash that is not itself escaped: a hard line break.
bool endsWithBreakingBackslash(std::string_view line) {
  std::size_t backslashes = 0;
  while (backslashes < line.size() && line[line.size() - 1 - backslashes] == '\\') ++backslashes;
  return backslashes % 2 == 1;
}

// The length of the backquote run that opened a code span still open after `line`, given
// the one open before it (0: none). A run closes the span opened by a run as long.
std::size_t codeRunOpenAfter(std::string_view line, std::size_t open) {
  for (std::size_t pos = line.find('`'); pos != std::string_view::npos; pos = line.find('`', pos)) {
    const std::size_t end = std::min(line.find_first_not_of('`', pos), line.size());
    if (open == 0) {
      open = end - pos;
    } else if (end - pos == open) {
      open = 0;
    }
    pos = end;
  }
  return open;
}

}  // namespace

std::string paragraphHtml(LineView lines, InlineScratch& scratch) {
  std::string html;
  std::size_t openCodeRun = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t lineStart = html.size();
    // The white space around a line is not part of the paragraph's text.
    std::string_view line = trimStart(trimEnd(lines[i]));
    openCodeRun = codeRunOpenAfter(line, openCodeRun);
    const bool last = i + 1 == lines.size();
    // Inside a code span a line ends in no break, whatever ends it.
    const bool inCode = openCodeRun != 0;
    const bool backslashBreak = !last && !inCode && endsWithBreakingBackslash(line);
    if (backslashBreak) line.remove_suffix(1);
    appendParagraphLine(html, line, scratch);
    if (last) break;
    if (!inCode && (backslashBreak || trailingWhiteSpaceCount(lines[i]) >= 2)) {
      html += "<br>";
    } else if (!endsWithBreak(std::string_view(html).substr(lineStart))) {
      html += ' ';
    }
  }
  return html;
}

namespace {

// The text's lines, held in `starts` (or, past 32-bit offsets, in `views`). A final line
// feed ends the last line, it starts none.
LineView splitLines(std::string_view text, std::vector<std::uint32_t>& starts, Lines& views) {
  const std::size_t count = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + (text.ends_with('\n') ? 0 : 1);
  if (text.size() >= std::numeric_limits<std::uint32_t>::max()) {
    views.reserve(count);
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      views.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    return LineView(views);
  }
  starts.reserve(count + 1);
  starts.push_back(0);
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', end + 1))
    starts.push_back(static_cast<std::uint32_t>(end + 1));
  if (!text.ends_with('\n')) starts.push_back(static_cast<std::uint32_t>(text.size() + 1));
  return LineView(text, starts);
}

// Room for the blocks of the whole text, projected from the share of lines read so far and
// the `count` blocks they gave, with 1/32 to spare. A block is 120 bytes, so the list is
// the largest single allocation of an import: doubling it would leave up to half of it
// unused. Growing by at least an eighth keeps the number of moves logarithmic where the
// projection falls short.
std::size_t projectedBlockCount(std::size_t count, std::size_t linesRead, std::size_t lineCount) {
  constexpr std::size_t kFirstRoom = 16;
  if (count == 0) return kFirstRoom;
  const double linesPerRead = static_cast<double>(lineCount) / static_cast<double>(std::max<std::size_t>(linesRead, 1));
  const auto projected = static_cast<std::size_t>(static_cast<double>(count) * linesPerRead * (33.0 / 32.0));
  return std::max(projected, count + count / 8 + kFirstRoom);
}

// Parses the text, handing each top-level block to `sink` as it is made.
void importMarkdown(std::string_view text, const TopLevelSink& sink) {
  if (isBlank(text)) return;
  std::string normalised;  // line feeds for "\r\n" and lone "\r", made only when present
  if (text.find('\r') != std::string_view::npos) {
    normalised.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '\r') {
        normalised += text[i];
      } else {
        normalised += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      }
    }
    text = normalised;
  }
  ImportSession session;
  std::vector<std::uint32_t> starts;
  Lines views;  // only for a text too long for 32-bit line starts
  const LineView lines = splitLines(text, starts, views);
  session.nestedLinesLeft = 4 * lines.size() + 4096;
  BlockParser(session, lines, 0, true, 0, false).stream(sink);
}

}  // namespace

}  // namespace formats

std::vector<Block> markdownToBlocks(std::string_view text) {
  std::vector<Block> blocks;
  formats::importMarkdown(text, [&blocks](Block&& block, std::size_t linesRead, std::size_t lineCount) {
    if (blocks.size() == blocks.capacity()) blocks.reserve(formats::projectedBlockCount(blocks.size(), linesRead, lineCount));
    blocks.push_back(std::move(block));
  });
  return blocks;
}

void streamMarkdownBlocks(std::string_view text, const BlockSink& sink) {
  formats::importMarkdown(text, [&sink](Block&& block, std::size_t, std::size_t) { sink(std::move(block)); });
}

}  // namespace vellit
