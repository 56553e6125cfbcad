// Folding a quote's or callout's blocks into one HTML text.
#include <span>
#include <string>

#include "block_meta.hpp"
#include "inline_markup.hpp"
#include "markdown_block_parser.hpp"
#include "vellit/json_text.hpp"

namespace vellit::formats {

namespace {

// The two list block types map to their element names; any other type gets an empty view, which
// appendFolded takes as "not a list".
std::string_view listTag(std::string_view type) {
  if (type == "bullet-list") return "ul";
  if (type == "numbered-list") return "ol";
  return {};
}

// inner is written as it stands, with no escaping.
void appendElement(std::string& out, std::string_view tag, std::string_view inner) {
  out += '<';
  out += tag;
  out += '>';
  out += inner;
  out += "</";
  out += tag;
  out += '>';
}

// A row that is not a JSON array gives "<tr></tr>"; a string cell is written as its text, any
// other cell through jsStringOf.
void appendTableRow(std::string& out, const Json& row, std::string_view cellTag) {
  out += "<tr>";
  if (row.is_array())
    for (const auto& cell : row) appendElement(out, cellTag, cell.is_string() ? cell.get<std::string>() : jsStringOf(cell));
  out += "</tr>";
}

// The first entry of "rows" becomes the header row of th cells, each later entry a body row of td
// cells; [["a","b"],["1","2"]] gives one row in each. A missing, non-array or empty "rows" writes
// nothing, not even an empty table.
void appendTable(std::string& out, const Block& block) {
  const Json* rows = metaValue(BlockView::of(block), "rows");
  if (rows == nullptr || !rows->is_array() || rows->empty()) return;
  out += "<table><thead>";
  appendTableRow(out, (*rows)[0], "th");
  out += "</thead><tbody>";
  for (std::size_t r = 1; r < rows->size(); ++r) appendTableRow(out, (*rows)[r], "td");
  out += "</tbody></table>";
}

}  // namespace

namespace {

// The indent from the block's meta; list nesting is decided only by comparing these values.
double indentOf(const Block& block) { return metaIndent(BlockView::of(block)); }

// Declared ahead because appendListItem and appendFolded call each other to fold nested content.
void appendFolded(std::string& out, std::span<const Block> blocks);

// A list item with the blocks nested under it (indented deeper) inside its element.
// Returns the number of blocks it took.
std::size_t appendListItem(std::string& out, std::span<const Block> blocks) {
  const double indent = indentOf(blocks[0]);
  // The item takes every following block indented deeper than it, of any type: indents 0, 1, 2, 0
  // give end 3, so two blocks nest inside it.
  std::size_t end = 1;
  while (end < blocks.size() && indentOf(blocks[end]) > indent) ++end;
  out += "<li>";
  out += blocks[0].content;
  // The nested blocks are folded again, so deeper list items open their own list inside this li;
  // with nothing nested the subspan is empty and adds nothing.
  appendFolded(out, blocks.subspan(1, end - 1));
  out += "</li>";
  return end;
}

void appendFolded(std::string& out, std::span<const Block> blocks) {
  // i moves on by what each list item took, or by one at the ++i below for every other block.
  for (std::size_t i = 0; i < blocks.size();) {
    const Block& block = blocks[i];
    if (const std::string_view list = listTag(block.type); !list.empty()) {
      // A run: items of this type at this indent, each with what is nested under it.
      out += '<';
      out += list;
      out += '>';
      const double indent = indentOf(block);
      // The run ends at a block of another type or indent, so a bullet list followed by a numbered
      // list at the same indent gives two elements; blocks[i] is block on entry, so the loop
      // always takes at least one item.
      while (i < blocks.size() && blocks[i].type == block.type && indentOf(blocks[i]) == indent)
        i += appendListItem(out, blocks.subspan(i));
      out += "</";
      out += list;
      out += '>';
      continue;
    }
    ++i;
    if (block.type == "heading") {
      // The level is added to '0' to give one digit, so level 2 gives the tag "h2".
      const char tag[] = {'h', static_cast<char>('0' + exportHeadingLevel(BlockView::of(block))), '\0'};
      appendElement(out, tag, block.content);
    } else if (block.type == "code" || block.type == "mermaid") {
      // A mermaid block always gets the language "mermaid", while a code block takes its "lang"
      // meta, which may be absent.
      const auto language = block.type == "mermaid" ? std::optional<std::string_view>("mermaid") : metaText(BlockView::of(block), "lang");
      out += "<pre><code";
      // A class is written only for a non-empty language with no quote, angle bracket or
      // ampersand, which could end the attribute or start markup.
      if (language && !language->empty() && language->find_first_of("\"<>&") == std::string_view::npos) {
        out += " class=\"language-";
        out += *language;
        out += '"';
      }
      out += '>';
      // Code content is escaped as text here, whereas every other branch inserts content as it
      // stands.
      appendEscapedHtmlText(out, block.content);
      out += "</code></pre>";
    } else if (block.type == "quote" || block.type == "callout") {
      // A quote or callout among the folded blocks becomes a blockquote of its content alone; its
      // meta is not read.
      appendElement(out, "blockquote", block.content);
    } else if (block.type == "divider") {
      out += "<hr />";
    } else if (block.type == "table") {
      appendTable(out, block);
    } else {
      // Every other type, paragraphs included, becomes a p element.
      appendElement(out, "p", block.content);
    }
  }
}

}  // namespace

std::string foldBlocksToHtml(const std::vector<Block>& blocks) {
  if (blocks.empty()) return {};
  // A lone paragraph is returned as its bare content, with no p around it.
  if (blocks.size() == 1 && blocks[0].type == "paragraph") return blocks[0].content;
  std::string out;
  appendFolded(out, blocks);
  return out;
}

}  // namespace vellit::formats
