// Unfolding a quote's or callout's HTML back into blocks, the inverse of
// foldBlocksToHtml: export writes those blocks as Markdown inside the quote, so that a
// quote of several paragraphs, a list or a heading keeps them instead of running its
// texts together.
#include <string>

#include "block_meta.hpp"
#include "inline_markup.hpp"
#include "markdown_block_parser.hpp"
#include "text_scan.hpp"

namespace vellit::formats {

namespace {

constexpr auto npos = std::string_view::npos;

// Whether an opening tag "<name>" or "<name " starts at html[pos].
bool opensTag(std::string_view html, std::size_t pos, std::string_view name) {
  if (html.substr(pos, 1) != "<" || !matchesNoCase(html, pos + 1, name)) return false;
  const std::size_t after = pos + 1 + name.size();
  return after < html.size() && (html[after] == '>' || html[after] == ' ' || html[after] == '/');
}

// The element `name` whose opening tag starts at html[pos]: its inner HTML and the
// position after its closing tag (elements of the same name inside it are counted).
// Without a closing tag the element runs to the end.
struct Element {
  std::string_view inner;
  std::size_t end = 0;
};
Element elementAt(std::string_view html, std::size_t pos, std::string_view name) {
  const std::size_t open = html.find('>', pos);
  if (open == npos) return {{}, html.size()};
  std::size_t depth = 1;
  for (std::size_t at = html.find('<', open + 1); at != npos; at = html.find('<', at + 1)) {
    if (opensTag(html, at, name)) {
      ++depth;
    } else if (html.substr(at, 2) == "</" && matchesNoCase(html, at + 2, name) && html.substr(at + 2 + name.size(), 1) == ">") {
      if (--depth == 0) return {html.substr(open + 1, at - open - 1), at + 3 + name.size()};
    }
  }
  return {html.substr(open + 1), html.size()};
}

constexpr std::string_view kBlockTags[] = {"p",  "h1", "h2", "h3",  "h4",    "h5",        "h6",
                                           "ul", "ol", "pre", "hr", "table", "blockquote"};

// The block tag that opens at html[pos], or empty.
std::string_view blockTagAt(std::string_view html, std::size_t pos) {
  for (const auto tag : kBlockTags)
    if (opensTag(html, pos, tag)) return tag;
  return {};
}

Block block(std::string_view type, std::string content) { return Block{{}, std::string(type), std::move(content), std::nullopt}; }

void unfoldInto(std::vector<Block>& blocks, std::string_view html, std::size_t indent);

// The first block element at the top level of an item's HTML (where what is nested under
// the item starts), or its end.
std::size_t firstBlockElement(std::string_view html) {
  for (std::size_t at = html.find('<'); at != npos; at = html.find('<', at + 1))
    if (!blockTagAt(html, at).empty()) return at;
  return html.size();
}

void addListItems(std::vector<Block>& blocks, std::string_view inner, bool ordered, std::size_t indent) {
  std::size_t number = 0;
  for (std::size_t at = inner.find('<'); at != npos; at = inner.find('<', at)) {
    if (!opensTag(inner, at, "li")) {
      ++at;
      continue;
    }
    const Element item = elementAt(inner, at, "li");
    const std::size_t nested = firstBlockElement(item.inner);
    Block entry = block(ordered ? "numbered-list" : "bullet-list", std::string(item.inner.substr(0, nested)));
    if (ordered) setMeta(entry, "index", ++number);
    if (indent > 0) setMeta(entry, "indent", indent);
    blocks.push_back(std::move(entry));
    unfoldInto(blocks, item.inner.substr(nested), indent + 1);
    at = item.end;
  }
}

// The cells of every row ("th" and "td", inner HTML) of a table element.
Json tableRows(std::string_view inner) {
  Json rows = Json::array();
  for (std::size_t at = inner.find('<'); at != npos; at = inner.find('<', at + 1)) {
    if (!opensTag(inner, at, "tr")) continue;
    const Element row = elementAt(inner, at, "tr");
    Json cells = Json::array();
    for (std::size_t cell = row.inner.find('<'); cell != npos; cell = row.inner.find('<', cell + 1)) {
      const std::string_view tag = opensTag(row.inner, cell, "th") ? "th" : opensTag(row.inner, cell, "td") ? "td" : "";
      if (tag.empty()) continue;
      const Element element = elementAt(row.inner, cell, tag);
      cells.push_back(std::string(element.inner));
      cell = element.end - 1;
    }
    rows.push_back(std::move(cells));
    at = row.end - 1;
  }
  return rows;
}

// A "pre" element holding a "code" element whose class may name the language.
Block codeBlock(std::string_view inner) {
  std::string_view source = inner;
  std::string_view language;
  if (opensTag(inner, 0, "code")) {
    const std::size_t tagEnd = inner.find('>');
    const std::string_view tag = inner.substr(0, tagEnd);
    if (const std::size_t at = tag.find("class=\"language-"); at != npos) {
      const std::size_t start = at + 16;
      language = tag.substr(start, tag.find('"', start) - start);
    }
    source = elementAt(inner, 0, "code").inner;
  }
  Block code = block(equalsNoCase(language, "mermaid") ? "mermaid" : "code", decodeBasicEntities(source));
  if (!language.empty() && code.type == "code") setMeta(code, "lang", std::string(language));
  return code;
}

}  // namespace

namespace {

// The blocks of `html` (which starts with a block element), at `indent`.
void unfoldInto(std::vector<Block>& blocks, std::string_view html, std::size_t indent) {
  const auto add = [&](Block unfolded) {
    if (indent > 0) setMeta(unfolded, "indent", indent);
    blocks.push_back(std::move(unfolded));
  };
  for (std::size_t pos = 0; pos < html.size();) {
    const std::string_view tag = blockTagAt(html, pos);
    if (tag.empty()) {  // text between block elements: a paragraph of its own
      std::size_t end = pos + 1;
      while ((end = html.find('<', end)) != npos && blockTagAt(html, end).empty()) ++end;
      if (end == npos) end = html.size();
      if (!isBlank(html.substr(pos, end - pos))) add(block("paragraph", std::string(html.substr(pos, end - pos))));
      pos = end;
      continue;
    }
    if (tag == "hr") {
      const std::size_t end = html.find('>', pos);
      add(block("divider", ""));
      pos = end == npos ? html.size() : end + 1;
      continue;
    }
    const Element element = elementAt(html, pos, tag);
    pos = element.end;
    if (tag == "p") {
      add(block("paragraph", std::string(element.inner)));
    } else if (tag == "ul" || tag == "ol") {
      addListItems(blocks, element.inner, tag == "ol", indent);
    } else if (tag == "pre") {
      add(codeBlock(element.inner));
    } else if (tag == "table") {
      Block table = block("table", "");
      setMeta(table, "rows", tableRows(element.inner));
      add(std::move(table));
    } else if (tag == "blockquote") {
      add(block("quote", std::string(element.inner)));
    } else {
      Block heading = block("heading", std::string(element.inner));
      setMeta(heading, "level", tag[1] - '0');
      add(std::move(heading));
    }
  }
}

}  // namespace

std::vector<Block> unfoldHtmlToBlocks(std::string_view html) {
  std::vector<Block> blocks;
  if (!blockTagAt(html, 0).empty()) unfoldInto(blocks, html, 0);
  return blocks;
}

}  // namespace vellit::formats
