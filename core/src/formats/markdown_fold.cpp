// Folding a quote's or callout's blocks into one HTML text.
#include <string>

#include "block_meta.hpp"
#include "inline_markup.hpp"
#include "markdown_block_parser.hpp"
#include "vellit/json_text.hpp"

namespace vellit::formats {

namespace {

std::string_view listTag(std::string_view type) {
  if (type == "bullet-list") return "ul";
  if (type == "numbered-list") return "ol";
  return {};
}

void appendElement(std::string& out, std::string_view tag, std::string_view inner) {
  out += '<';
  out += tag;
  out += '>';
  out += inner;
  out += "</";
  out += tag;
  out += '>';
}

void appendTableRow(std::string& out, const Json& row, std::string_view cellTag) {
  out += "<tr>";
  if (row.is_array())
    for (const auto& cell : row) appendElement(out, cellTag, cell.is_string() ? cell.get<std::string>() : jsStringOf(cell));
  out += "</tr>";
}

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

std::string foldBlocksToHtml(const std::vector<Block>& blocks) {
  if (blocks.empty()) return {};
  if (blocks.size() == 1 && blocks[0].type == "paragraph") return blocks[0].content;
  std::string out;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const Block& block = blocks[i];
    if (const std::string_view list = listTag(block.type); !list.empty()) {
      const bool opensRun = i == 0 || blocks[i - 1].type != block.type;
      const bool closesRun = i + 1 == blocks.size() || blocks[i + 1].type != block.type;
      if (opensRun) {
        out += '<';
        out += list;
        out += '>';
      }
      appendElement(out, "li", block.content);
      if (closesRun) {
        out += "</";
        out += list;
        out += '>';
      }
    } else if (block.type == "heading") {
      const char tag[] = {'h', static_cast<char>('0' + exportHeadingLevel(BlockView::of(block))), '\0'};
      appendElement(out, tag, block.content);
    } else if (block.type == "code" || block.type == "mermaid") {
      const auto language = block.type == "mermaid" ? std::optional<std::string_view>("mermaid") : metaText(BlockView::of(block), "lang");
      out += "<pre><code";
      if (language && !language->empty() && language->find_first_of("\"<>&") == std::string_view::npos) {
        out += " class=\"language-";
        out += *language;
        out += '"';
      }
      out += '>';
      appendEscapedHtmlText(out, block.content);
      out += "</code></pre>";
    } else if (block.type == "quote" || block.type == "callout") {
      appendElement(out, "blockquote", block.content);
    } else if (block.type == "divider") {
      out += "<hr />";
    } else if (block.type == "table") {
      appendTable(out, block);
    } else {
      appendElement(out, "p", block.content);
    }
  }
  return out;
}

}  // namespace vellit::formats
