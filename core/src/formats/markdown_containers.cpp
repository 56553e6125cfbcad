// Markdown import: the rules for blocks that hold other lines (lists, quotes, callouts,
// columns) and for pipe tables.
#include <algorithm>
#include <string>

#include "block_meta.hpp"
#include "markdown_block_parser.hpp"
#include "markdown_lines.hpp"
#include "text_scan.hpp"
#include "vellit/markdown.hpp"
#include "vellit/text.hpp"

namespace vellit::formats {

namespace {

struct CalloutVariant {
  std::string_view kind;  // lower case
  std::string_view variant;
};
constexpr CalloutVariant kCalloutVariants[] = {
    {"note", "info"},         {"tip", "success"},     {"warning", "warning"},
    {"important", "warning"}, {"caution", "danger"},
};

std::string_view calloutVariant(std::string_view kind) {
  for (const auto& entry : kCalloutVariants)
    if (equalsNoCase(kind, entry.kind)) return entry.variant;
  return "info";
}


// A nested block as the JSON object a columns block's meta holds, with a new identifier.
Json blockJson(Block&& block, RandomBytes& random) {
  Json json = Json::object();
  json.get_ref<Json::object_t&>().reserve(4);
  json["id"] = newImportBlockId(random);
  json["type"] = std::move(block.type);
  json["content"] = std::move(block.content);
  if (block.meta) json["meta"] = std::move(*block.meta);
  return json;
}

}  // namespace

// A table line's cells: the line trimmed, one leading and one trailing "|" removed,
// split at every "|" not preceded by a backslash; each cell trimmed, "\|" read as "|".
Json BlockParser::tableCells(std::string_view line) {
  std::string_view text = jsTrim(line);
  if (!text.empty() && text.front() == '|') text.remove_prefix(1);
  if (!text.empty() && text.back() == '|') text.remove_suffix(1);
  Json cells = Json::array();
  cells.get_ref<Json::array_t&>().reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '|')) + 1);
  const auto addCell = [&](std::string_view cell) {
    cell = jsTrim(cell);
    std::string unescaped;
    unescaped.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
      if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == '|') continue;
      unescaped += cell[i];
    }
    cells.push_back(inlineHtml(unescaped));
  };
  std::size_t start = 0;
  for (std::size_t bar = text.find('|'); bar != std::string_view::npos; bar = text.find('|', bar + 1)) {
    if (bar > 0 && text[bar - 1] == '\\') continue;
    addCell(text.substr(start, bar - start));
    start = bar + 1;
  }
  addCell(text.substr(start));
  return cells;
}

bool BlockParser::readColumns(std::string_view line) {
  if (!isColumnsOpening(line)) return false;
  std::vector<Lines> columns;
  std::size_t next = cursor_ + 1;
  for (; next < lines_.size(); ++next) {
    const std::string_view current = lines_[next];
    if (isColumnsClosing(current)) {
      ++next;
      break;
    }
    if (isColumnStart(current)) {
      columns.emplace_back();
      continue;
    }
    if (columns.empty()) columns.emplace_back();
    columns.back().push_back(current);
  }
  cursor_ = next;
  if (columns.empty()) columns.resize(2);
  Json list = Json::array();
  list.get_ref<Json::array_t&>().reserve(columns.size());
  for (const auto& column : columns) {
    std::vector<Block> blocks = parseNested(column, 0);
    if (blocks.empty()) blocks.push_back(newBlock("paragraph", ""));
    Json json = Json::array();
    json.get_ref<Json::array_t&>().reserve(blocks.size());
    for (auto& block : blocks) json.push_back(blockJson(std::move(block), session_.random));
    list.push_back(std::move(json));
  }
  Block block = newBlock("columns", "");
  setMeta(block, "columns", std::move(list));
  emit(std::move(block));
  return true;
}

bool BlockParser::readCallout(std::string_view line) {
  const auto callout = calloutLine(line);
  if (!callout) return false;
  ++cursor_;
  const Lines body = quoteLines();
  Block block = newBlock("callout", foldBlocksToHtml(parseNested(body, 0)));
  setMeta(block, "variant", std::string(calloutVariant(callout->kind)));
  if (!callout->title.empty()) setMeta(block, "title", inlineHtml(callout->title));
  emit(std::move(block));
  return true;
}

namespace {

// Whether a line can only be the text of a paragraph (so a lazy line may continue it).
bool isParagraphText(std::string_view line) {
  return !isBlank(line) && !isIndentedCodeLine(line) && !interruptsParagraph(line) && !afterColonsLine(line) &&
         !isTableRow(line) && htmlBlockStart(line) == HtmlBlockEnd::None && !referenceDefinition(line);
}

}  // namespace

// The lines of a quote or callout from the cursor on: every line that starts with ">",
// and the lazy ones that continue the paragraph its last line is in.
Lines BlockParser::quoteLines() {
  Lines body;
  for (; cursor_ < lines_.size(); ++cursor_) {
    const std::string_view line = lines_[cursor_];
    if (startsQuote(line)) {
      body.push_back(quoteBody(line));
      continue;
    }
    // The last line inside any quotes nested in this one decides.
    std::string_view last = body.empty() ? std::string_view() : body.back();
    while (startsQuote(last)) last = quoteBody(last);
    if (!isParagraphText(last) || isBlankAt(cursor_) || interruptsParagraph(line) || setextLevel(line) != 0) break;
    body.push_back(line);
  }
  return body;
}

bool BlockParser::readQuote(std::string_view line) {
  if (!startsQuote(line)) return false;
  const Lines body = quoteLines();
  emit(newBlock("quote", foldBlocksToHtml(parseNested(body, 0))));
  return true;
}

bool BlockParser::readList(std::string_view line) {
  const auto first = listLine(line);
  if (!first) return false;
  const auto isItemOfThisList = [&](std::string_view candidate) {
    const auto marker = listLine(candidate);
    // A marker left of the first item's text is one more item of this list.
    return marker && marker->markerColumn < first->contentColumn && marker->ordered == first->ordered &&
           !taskLine(candidate) && !isDividerLine(candidate);
  };
  // Items are numbered on from the number the list starts with, as readers see them.
  std::size_t start = 0;
  for (const char digit : first->number) start = start * 10 + static_cast<std::size_t>(digit - '0');
  for (std::size_t position = std::max<std::size_t>(start, 1);; ++position) {
    readListItem(*listLine(lines_[cursor_]), position);
    if (cursor_ >= lines_.size()) break;
    // Blank lines between items belong to the list only when another item follows them.
    const std::size_t next = nextNonBlank(cursor_);
    if (next >= lines_.size() || !isItemOfThisList(lines_[next])) break;
    cursor_ = next;
  }
  return true;
}

void BlockParser::readListItem(const ListLine& item, std::size_t position) {
  // Filled only when the item has more than its first line; most items have not.
  Lines itemLines;
  const auto addLine = [&](std::string_view line) {
    if (itemLines.empty()) itemLines.push_back(item.text);
    itemLines.push_back(line);
  };
  std::size_t next = cursor_ + 1;
  while (next < lines_.size()) {
    const std::string_view current = lines_[next];
    if (isBlankAt(next)) {
      const std::size_t following = nextNonBlank(next);
      if (following >= lines_.size() || indentColumns(lines_[following]) < item.contentColumn) break;
      addLine({});
    } else if (indentColumns(current) >= item.contentColumn) {
      addLine(dropColumns(current, item.contentColumn));
    } else if (const auto marker = listLine(current); marker && marker->markerColumn < item.contentColumn) {
      break;  // the next item, or the end of this list
    } else if (!marker && interruptsParagraph(current)) {
      break;  // a block of its own (a rule, a heading, a fence …) cannot continue the item lazily
    } else {
      addLine(current);  // a lazy continuation
    }
    ++next;
  }
  cursor_ = next;

  const auto lines = itemLines.empty() ? std::span<const std::string_view>(&item.text, 1) : std::span(itemLines);
  std::vector<Block> children = parseNested(lines, depth_ + 1);
  Block block = newBlock(item.ordered ? "numbered-list" : "bullet-list", "");
  auto rest = children.begin();
  if (rest != children.end() && rest->type == "paragraph") {
    block.content = std::move(rest->content);
    ++rest;
  }
  if (item.ordered) setMeta(block, "index", position);
  if (depth_ > 0) setMeta(block, "indent", depth_);
  keep(std::move(block));
  for (; rest != children.end(); ++rest) keep(std::move(*rest));
}

namespace {

// The column alignments of a delimiter row ("left" for ":--", "center" for ":-:",
// "right" for "--:", "" for "---"), or null when no column is aligned.
Json tableAlignment(std::string_view delimiter) {
  std::string_view text = jsTrim(delimiter);
  if (!text.empty() && text.front() == '|') text.remove_prefix(1);
  if (!text.empty() && text.back() == '|') text.remove_suffix(1);
  Json alignment = Json::array();
  bool aligned = false;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t bar = std::min(text.find('|', start), text.size());
    const std::string_view cell = jsTrim(text.substr(start, bar - start));
    const bool left = !cell.empty() && cell.front() == ':';
    const bool right = cell.size() > 1 && cell.back() == ':';
    alignment.push_back(left && right ? "center" : left ? "left" : right ? "right" : "");
    aligned = aligned || left || right;
    start = bar + 1;
  }
  return aligned ? alignment : Json();
}

}  // namespace

bool BlockParser::readTable(std::string_view line) {
  if (!isTableRow(line) || cursor_ + 1 >= lines_.size() || !isTableDelimiter(lines_[cursor_ + 1])) return false;
  Json alignment = tableAlignment(lines_[cursor_ + 1]);
  Json rows = Json::array();
  rows.push_back(tableCells(line));
  for (cursor_ += 2; cursor_ < lines_.size() && isTableRow(lines_[cursor_]); ++cursor_) rows.push_back(tableCells(lines_[cursor_]));
  Block block = newBlock("table", "");
  setMeta(block, "rows", std::move(rows));
  if (!alignment.is_null()) setMeta(block, "align", std::move(alignment));
  emit(std::move(block));
  return true;
}

}  // namespace vellit::formats
