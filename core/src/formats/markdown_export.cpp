// Block list → Markdown: one writer per block type (the table below), the document
// layout (list runs, blank lines, indentation) around them.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "block_meta.hpp"
#include "inline_markup.hpp"
#include "markdown_block_parser.hpp"
#include "text_scan.hpp"
#include "vellit/json_text.hpp"
#include "vellit/markdown.hpp"
#include "vellit/text.hpp"

namespace vellit {

namespace {

using formats::BlockView;
using formats::metaText;
using formats::metaValue;

// Indentation is written unclamped up to the depth import can read back; a larger stored
// value would otherwise ask for gigabytes of spaces.
constexpr double kMaxExportIndent = static_cast<double>(kMaxMarkdownNesting);

// Columns inside columns deeper than JSON text can hold come only from C++ callers; they
// are written as empty rather than recursing without bound. Quotes and callouts nested
// deeper (in their stored HTML) are written as inline text.
constexpr std::size_t kMaxNesting = kMaxJsonDepth / 4;

// A table is padded to its widest row only while that stays within this many cells (or
// the cells it really has): a few hostile rows cannot make the text quadratic.
constexpr std::size_t kMaxPaddedCells = std::size_t{1} << 22;

// What a writer needs beyond its block: the number of the previous item of a numbered
// run (0 outside one), how deep in columns, quotes and callouts it is, and the buffers of
// inline conversion.
struct ExportContext {
  double previousNumber = 0;
  std::size_t nesting = 0;
  formats::InlineScratch* scratch = nullptr;
};

std::string exportBlocks(const std::vector<BlockView>& blocks, std::size_t nesting,
                         formats::InlineScratch& scratch);

void appendInline(std::string& out, std::string_view html, ExportContext& context) {
  formats::appendMarkdownInline(out, html, *context.scratch);
}

std::string inlineOf(std::string_view html, ExportContext& context) {
  std::string markdown;
  appendInline(markdown, html, context);
  return markdown;
}

// The inline Markdown of running text (paragraphs, list items, quotes, callouts), whose
// line breaks are written as hard breaks so that they read back as line breaks.
void appendText(std::string& out, std::string_view html, ExportContext& context) {
  formats::appendMarkdownInline(out, html, *context.scratch, formats::LineBreaks::Hard);
}

std::string textOf(std::string_view html, ExportContext& context) {
  std::string markdown;
  appendText(markdown, html, context);
  return markdown;
}

// Each line of `text` written as `prefix` followed by the line.
void appendPrefixedLines(std::string& out, std::string_view prefix, std::string_view text) {
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    const std::size_t length = (end == std::string_view::npos ? text.size() : end) - start;
    // An empty line inside the text carries the prefix without its trailing space.
    out += length == 0 && text.size() > 0 ? formats::trimEnd(prefix) : prefix;
    out.append(text, start, length);
    if (end == std::string_view::npos) return;
    out += '\n';
    start = end + 1;
  }
}

void writeInline(std::string& out, const BlockView& block, ExportContext& context) {
  appendText(out, block.content, context);
}

void writeBullet(std::string& out, const BlockView& block, ExportContext& context) {
  out += "- ";
  appendText(out, block.content, context);
}

void writeNumbered(std::string& out, const BlockView& block, ExportContext& context) {
  const Json* index = metaValue(block, "index");
  const bool stored = index != nullptr && index->is_number() && index->get<double>() != 0;
  const double number = stored ? index->get<double>() : context.previousNumber + 1;
  context.previousNumber = number;
  appendJsNumber(out, number);
  out += ". ";
  appendText(out, block.content, context);
}

void writeTodo(std::string& out, const BlockView& block, ExportContext& context) {
  out += formats::metaIsTrue(block, "done") ? "- [x] " : "- [ ] ";
  appendText(out, block.content, context);
}

void writeTitle(std::string& out, const BlockView& block, ExportContext& context) {
  out += "# ";
  appendInline(out, block.content, context);
}

void writeHeading(std::string& out, const BlockView& block, ExportContext& context) {
  out.append(static_cast<std::size_t>(formats::exportHeadingLevel(block)), '#');
  out += ' ';
  appendInline(out, block.content, context);
}

// The body of a quote or callout: blocks folded into its HTML are written back as the
// blocks they were, inline text as its Markdown.
std::string bodyOf(std::string_view html, ExportContext& context) {
  if (context.nesting < kMaxNesting) {
    const std::vector<Block> blocks = formats::unfoldHtmlToBlocks(html);
    if (!blocks.empty()) {
      std::vector<BlockView> views;
      views.reserve(blocks.size());
      for (const auto& block : blocks) views.push_back(BlockView::of(block));
      std::string markdown = exportBlocks(views, context.nesting + 1, *context.scratch);
      while (!markdown.empty() && markdown.back() == '\n') markdown.pop_back();
      return markdown;
    }
  }
  return textOf(html, context);
}

void writeQuote(std::string& out, const BlockView& block, ExportContext& context) {
  appendPrefixedLines(out, "> ", bodyOf(block.content, context));
}

// The fence is one backquote longer than the longest run of backquotes in the source
// (three at least), so no line of the source can close it.
void writeFenced(std::string& out, std::string_view info, std::string_view source) {
  std::size_t longest = 0;
  for (std::size_t pos = 0; (pos = source.find('`', pos)) != std::string_view::npos;) {
    const std::size_t end = std::min(source.find_first_not_of('`', pos), source.size());
    longest = std::max(longest, end - pos);
    pos = end;
  }
  const std::string fence(std::max<std::size_t>(3, longest + 1), '`');
  out += fence;
  out += info;
  out += '\n';
  if (!source.empty()) {
    out += source;
    out += '\n';
  }
  out += fence;
}

// A display equation between "$$" lines, the form most Markdown tools read.
void writeEquation(std::string& out, const BlockView& block, ExportContext&) {
  out += "$$\n";
  out += block.content;
  out += "\n$$";
}

void writeCode(std::string& out, const BlockView& block, ExportContext&) {
  writeFenced(out, metaText(block, "lang").value_or(""), block.content);
}

void writeMermaid(std::string& out, const BlockView& block, ExportContext&) { writeFenced(out, "mermaid", block.content); }

void writeDivider(std::string& out, const BlockView&, ExportContext&) { out += "---"; }

struct CalloutKind {
  std::string_view variant;  // lower case
  std::string_view kind;
};
constexpr CalloutKind kCalloutKinds[] = {
    {"info", "NOTE"},   {"warning", "WARNING"}, {"warn", "WARNING"}, {"danger", "CAUTION"},
    {"error", "CAUTION"}, {"success", "TIP"},   {"tip", "TIP"},
};

std::string_view calloutKind(const BlockView& block) {
  const std::string_view variant = metaText(block, "variant").value_or("info");
  for (const auto& entry : kCalloutKinds)
    if (formats::equalsNoCase(variant, entry.variant)) return entry.kind;
  return "NOTE";
}

// The callout's title on one line: every line feed, with the white space around it,
// becomes one space.
std::string calloutTitle(const BlockView& block, ExportContext& context) {
  const auto title = metaText(block, "title");
  if (!title) return {};
  const std::string text = inlineOf(*title, context);
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t lineFeed = text.find('\n', pos);
    out.append(text, pos, lineFeed == std::string::npos ? std::string::npos : lineFeed - pos);
    if (lineFeed == std::string::npos) break;
    out.resize(formats::trimEnd(out).size());
    out += ' ';
    pos = formats::skipWhiteSpace(text, lineFeed + 1);
  }
  return std::string(jsTrim(out));
}

void writeCallout(std::string& out, const BlockView& block, ExportContext& context) {
  out += "> [!";
  out += calloutKind(block);
  out += ']';
  if (const std::string title = calloutTitle(block, context); !title.empty()) {
    out += ' ';
    out += title;
  }
  out += '\n';
  appendPrefixedLines(out, "> ", bodyOf(block.content, context));
}

void writeImage(std::string& out, const BlockView& block, ExportContext&) {
  out += "![";
  out += metaText(block, "alt").value_or("");
  out += "](";
  out += block.content;
  if (const auto caption = metaText(block, "caption"); caption && !formats::isBlank(*caption)) {
    out += " \"";
    for (const char c : jsTrim(*caption)) {
      if (c == '"') out += '\\';
      out += c;
    }
    out += '"';
  }
  out += ')';
}

void writeLink(std::string& out, const BlockView& block, ExportContext&) {
  const auto title = metaText(block, "title");
  out += '[';
  out += title && !formats::isBlank(*title) ? *title : block.content;
  out += "](";
  out += block.content;
  out += ')';
}

void writeToggle(std::string& out, const BlockView& block, ExportContext& context) {
  std::string summary = inlineOf(block.content, context);
  if (summary.empty()) summary = "Details";
  out += "<details><summary>";
  formats::appendEscapedHtmlText(out, summary);
  out += "</summary>\n\n";
  if (const auto body = metaText(block, "body")) appendInline(out, *body, context);
  out += "\n\n</details>";
}

std::string tableCell(const Json& cell, ExportContext& context) {
  const std::string text =
      cell.is_string() ? inlineOf(cell.get_ref<const std::string&>(), context) : inlineOf(jsStringOf(cell), context);
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '|') {
      out += "\\|";
    } else {
      out += c == '\n' ? ' ' : c;
    }
  }
  return out;
}

void writeTableRow(std::string& out, const Json& row, std::size_t width, ExportContext& context) {
  const std::size_t cells = row.is_array() ? row.size() : 0;
  out += "| ";
  for (std::size_t i = 0; i < std::max(width, cells); ++i) {
    if (i > 0) out += " | ";
    if (i < cells) out += tableCell(row[i], context);
  }
  out += " |";
}

// A delimiter cell for a column aligned "left", "center", "right" or not at all.
std::string_view tableDelimiter(std::string_view alignment) {
  if (alignment == "left") return " :--- |";
  if (alignment == "center") return " :---: |";
  if (alignment == "right") return " ---: |";
  return " --- |";
}

void writeTable(std::string& out, const BlockView& block, ExportContext& context) {
  const Json* rows = metaValue(block, "rows");
  if (rows == nullptr || !rows->is_array() || rows->empty()) return;
  std::size_t widest = 1;
  std::size_t cells = 0;
  for (const auto& row : *rows) {
    if (!row.is_array()) continue;
    widest = std::max(widest, row.size());
    cells += row.size();
  }
  const bool pad = widest * rows->size() <= std::max(kMaxPaddedCells, cells);
  const std::size_t width = pad ? widest : 1;
  writeTableRow(out, (*rows)[0], width, context);
  out += "\n|";
  const Json* alignment = metaValue(block, "align");
  for (std::size_t i = 0; i < widest; ++i) {
    const bool known = alignment != nullptr && alignment->is_array() && i < alignment->size() && (*alignment)[i].is_string();
    out += tableDelimiter(known ? (*alignment)[i].get_ref<const std::string&>() : "");
  }
  for (std::size_t r = 1; r < rows->size(); ++r) {
    out += '\n';
    writeTableRow(out, (*rows)[r], width, context);
  }
}

void writeTags(std::string& out, const BlockView& block, ExportContext&) {
  const Json* tags = metaValue(block, "tags");
  if (tags == nullptr || !tags->is_array() || tags->empty()) return;
  out += "**Tags:** ";
  bool first = true;
  for (const auto& tag : *tags) {
    if (!tag.is_string() || formats::isBlank(tag.get_ref<const std::string&>())) continue;
    if (!first) out += ' ';
    first = false;
    out += "`#";
    out += tag.get_ref<const std::string&>();
    out += '`';
  }
}

void writeColumns(std::string& out, const BlockView& block, ExportContext& context) {
  const Json* columns = metaValue(block, "columns");
  if (columns == nullptr || !columns->is_array() || columns->empty()) return;
  out += ":::columns";
  for (const auto& column : *columns) {
    out += "\n::: col\n";
    if (!column.is_array() || context.nesting >= kMaxNesting) continue;
    std::vector<BlockView> blocks;
    blocks.reserve(column.size());
    for (const auto& element : column)
      if (const auto view = BlockView::of(element)) blocks.push_back(*view);
    std::string markdown = exportBlocks(blocks, context.nesting + 1, *context.scratch);
    while (!markdown.empty() && markdown.back() == '\n') markdown.pop_back();
    out += markdown;
  }
  out += "\n:::";
}

using Writer = void (*)(std::string& out, const BlockView& block, ExportContext& context);

struct TypeWriter {
  std::string_view type;
  Writer write;
};

// Every type not listed here is written as its inline text.
constexpr TypeWriter kWriters[] = {
    {"paragraph", writeInline},   {"bullet-list", writeBullet}, {"numbered-list", writeNumbered},
    {"todo", writeTodo},          {"heading", writeHeading},    {"title", writeTitle},
    {"quote", writeQuote},        {"code", writeCode},          {"mermaid", writeMermaid},
    {"divider", writeDivider},    {"callout", writeCallout},    {"image", writeImage},
    {"link", writeLink},          {"toggle", writeToggle},      {"table", writeTable},
    {"tags", writeTags},          {"mention", writeInline},     {"columns", writeColumns},
    {"equation", writeEquation},
};

Writer writerFor(std::string_view type) {
  for (const auto& entry : kWriters)
    if (entry.type == type) return entry.write;
  return writeInline;
}

bool isListRunType(std::string_view type) { return type == "bullet-list" || type == "numbered-list" || type == "todo"; }

// Appends `text` with `spaces` put before each of its non-empty lines.
void appendIndented(std::string& out, std::string_view text, std::size_t spaces) {
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    const std::size_t length = (end == std::string_view::npos ? text.size() : end) - start;
    if (length > 0) out.append(spaces, ' ');
    out.append(text, start, length);
    if (end == std::string_view::npos) return;
    out += '\n';
    start = end + 1;
  }
}

// Blocks written one after another, with the layout between them: list runs, blank lines
// and the indentation of nested blocks. Whether a blank line follows a block depends on
// the block after it, so the line feeds after the last block stay open until the next one
// arrives; finish() ends the text with exactly one.
class BlockLayout {
 public:
  BlockLayout(std::string& out, std::size_t nesting, formats::InlineScratch& scratch)
      : out_(out), context_{0, nesting, &scratch} {}

  void add(const BlockView& block) {
    if (previous_) separate(block);
    previous_ = false;
    // An empty title writes nothing: a file without a title is written back without one.
    if (block.type == "title" && inlineOf(block.content, context_).empty()) return;
    if (block.type != "numbered-list") context_.previousNumber = 0;
    const auto depth = static_cast<std::size_t>(std::min(std::floor(formats::metaIndent(block)), kMaxExportIndent));
    while (columns_.size() <= depth) columns_.push_back(columns_.back() + 3);
    std::string_view written;
    if (depth > 0) {
      text_.clear();
      writerFor(block.type)(text_, block, context_);
      appendIndented(out_, text_, columns_[depth]);
      written = text_;
    } else {
      const std::size_t start = out_.size();
      writerFor(block.type)(out_, block, context_);
      written = std::string_view(out_).substr(start);
    }
    const bool listItem = isListRunType(block.type);
    if (listItem) {
      const std::size_t marker = block.type == "numbered-list" ? written.find(". ") + 2 : 2;
      columns_.resize(depth + 1);
      columns_.push_back(columns_[depth] + std::max<std::size_t>(3, marker));
    }
    out_ += '\n';
    previous_ = true;
    previousType_ = block.type;
    previousIndent_ = formats::metaIndent(block);
    if (listItem) previousContent_ = block.content;
  }

  // Ends the text in one line feed (none when it is empty).
  void finish() {
    while (!out_.empty() && out_.back() == '\n') out_.pop_back();
    if (!out_.empty()) out_ += '\n';
  }

 private:
  // The blank line after the previous block, unless `next` continues its list run.
  void separate(const BlockView& next) {
    const bool listItem = isListRunType(previousType_);
    const double nextIndent = formats::metaIndent(next);
    // Items of one list (nested ones of any type included) follow each other without a
    // blank line, which would space the whole list out.
    const bool runContinues = listItem && isListRunType(next.type) &&
                              (next.type == previousType_ || nextIndent != previousIndent_);
    // An empty item holds the blocks nested under it only when no blank line follows it.
    const bool emptyItemWithChildren =
        listItem && nextIndent > previousIndent_ && inlineOf(previousContent_, context_).empty();
    if (!runContinues && !emptyItemWithChildren) out_ += '\n';
  }

  std::string& out_;
  std::string text_;
  ExportContext context_;
  // The columns at which the blocks nested under the last item of each depth start: three
  // spaces per level, more after a wider marker ("10. ") so they stay inside its item.
  std::vector<std::size_t> columns_{0};
  // What the separation after the last block needs of it.
  bool previous_ = false;
  std::string previousType_;
  double previousIndent_ = 0;
  std::string previousContent_;  // list items only
};

std::string exportBlocks(const std::vector<BlockView>& blocks, std::size_t nesting,
                         formats::InlineScratch& scratch) {
  std::string out;
  BlockLayout layout(out, nesting, scratch);
  for (const auto& block : blocks) layout.add(block);
  layout.finish();
  return out;
}

}  // namespace

std::string blocksToMarkdown(const std::vector<Block>& blocks) {
  std::string text;
  MarkdownWriter writer(text);
  for (const auto& block : blocks) writer.add(block);
  writer.finish();
  return text;
}

struct MarkdownWriter::Layout {
  explicit Layout(std::string& out) : blocks(out, 0, scratch) {}
  formats::InlineScratch scratch;
  BlockLayout blocks;
};

MarkdownWriter::MarkdownWriter(TextSink sink, std::size_t chunkBytes)
    : text_(std::move(sink), chunkBytes), layout_(std::make_unique<Layout>(text_.text())) {}

MarkdownWriter::MarkdownWriter(std::string& whole) : text_(whole), layout_(std::make_unique<Layout>(text_.text())) {}

MarkdownWriter::~MarkdownWriter() = default;

void MarkdownWriter::add(const Block& block) {
  layout_->blocks.add(BlockView::of(block));
  // The line feeds at the end stay: the next block may follow them with a blank line, or
  // the end of the text replace them by one.
  const std::string& text = text_.text();
  text_.handOnWhenFull(text.find_last_not_of('\n') + 1);  // 0 when only line feeds
}

void MarkdownWriter::finish() {
  layout_->blocks.finish();
  // The pieces handed on end in text, which the text's one last line feed follows.
  if (text_.text().empty() && text_.handedOn()) text_.text() = "\n";
  text_.flush();
}

}  // namespace vellit
