// Inline Markdown → inline HTML: the text is escaped, then images, links, bold, italic
// and code spans are rewritten, each in one left-to-right pass. Every pass finds the
// leftmost match, as a global regular-expression replacement would, but its searches for
// "]", ")", "*" and "`" only move forward, so no input makes a pass quadratic.
#include <algorithm>
#include <iterator>
#include <string>

#include "inline_markup.hpp"
#include "text_scan.hpp"
#include "vellit/markdown.hpp"

namespace vellit {

namespace {

using formats::ForwardFinder;

constexpr auto npos = std::string_view::npos;

// Attribute values are written between double quotes, so a quote inside one is escaped;
// so are the characters the later passes look for ("[", "]", "*", "`"), so that no
// link, emphasis or code span is made inside an attribute (formats::kAttributeMarks).
void appendAttribute(std::string& out, std::string_view value) {
  for (const char c : value) {
    if (c == '"') {
      out += "&quot;";
      continue;
    }
    const auto* mark = std::find_if(std::begin(formats::kAttributeMarks), std::end(formats::kAttributeMarks),
                                    [c](const formats::AttributeMark& entry) { return entry.character == c; });
    if (mark != std::end(formats::kAttributeMarks)) {
      out += mark->reference;
    } else {
      out += c;
    }
  }
}

// "![alt](address)" → an image element; the alt may be empty and holds no "]", the
// address holds no ")".
void replaceImages(std::string_view text, std::string& out) {
  out.clear();
  ForwardFinder bracket(text, ']');
  ForwardFinder paren(text, ')');
  std::size_t pos = 0;
  for (std::size_t bang = text.find("!["); bang != npos; bang = text.find("![", bang + 1)) {
    if (bang < pos) continue;
    const std::size_t altEnd = bracket.find(bang + 2);
    if (altEnd == npos) break;
    if (altEnd + 1 >= text.size() || text[altEnd + 1] != '(') continue;
    const std::size_t addressEnd = paren.find(altEnd + 2);
    if (addressEnd == npos) break;
    out.append(text, pos, bang - pos);
    out += "<img src=\"";
    appendAttribute(out, text.substr(altEnd + 2, addressEnd - altEnd - 2));
    out += "\" alt=\"";
    appendAttribute(out, text.substr(bang + 2, altEnd - bang - 2));
    out += "\">";
    pos = addressEnd + 1;
    bang = addressEnd;
  }
  out.append(text, pos);
}

// "[text](address)" → a link element; the text is not empty and holds no "]".
void replaceLinks(std::string_view text, std::string& out) {
  out.clear();
  ForwardFinder bracket(text, ']');
  ForwardFinder paren(text, ')');
  std::size_t pos = 0;
  for (std::size_t open = text.find('['); open != npos; open = text.find('[', open + 1)) {
    if (open < pos) continue;
    const std::size_t textEnd = bracket.find(open + 1);
    if (textEnd == npos) break;
    if (textEnd == open + 1 || textEnd + 1 >= text.size() || text[textEnd + 1] != '(') continue;
    const std::size_t addressEnd = paren.find(textEnd + 2);
    if (addressEnd == npos) break;
    out.append(text, pos, open - pos);
    out += "<a href=\"";
    appendAttribute(out, text.substr(textEnd + 2, addressEnd - textEnd - 2));
    out += "\">";
    out.append(text, open + 1, textEnd - open - 1);
    out += "</a>";
    pos = addressEnd + 1;
    open = addressEnd;
  }
  out.append(text, pos);
}

// "**text**" → bold; the text is not empty and holds no "*".
void replaceBold(std::string_view text, std::string& out) {
  out.clear();
  ForwardFinder star(text, '*');
  std::size_t pos = 0;
  for (std::size_t open = text.find("**"); open != npos; open = text.find("**", open + 1)) {
    if (open < pos) continue;
    const std::size_t close = star.find(open + 2);
    if (close == npos) break;
    if (close == open + 2 || close + 1 >= text.size() || text[close + 1] != '*') continue;
    out.append(text, pos, open - pos);
    out += "<b>";
    out.append(text, open + 2, close - open - 2);
    out += "</b>";
    pos = close + 2;
    open = close + 1;
  }
  out.append(text, pos);
}

// "*text*" → italic, where neither "*" is part of "**" and the text is not empty and
// holds no "*" and no line feed.
void replaceItalic(std::string_view text, std::string& out) {
  out.clear();
  ForwardFinder star(text, '*');
  ForwardFinder lineFeed(text, '\n');
  std::size_t pos = 0;
  for (std::size_t open = text.find('*'); open != npos; open = text.find('*', open + 1)) {
    if (open < pos || (open > 0 && text[open - 1] == '*')) continue;
    const std::size_t close = star.find(open + 1);
    if (close == npos) break;
    if (close == open + 1 || lineFeed.find(open + 1) < close) continue;
    if (close + 1 < text.size() && text[close + 1] == '*') continue;
    out.append(text, pos, open - pos);
    out += "<i>";
    out.append(text, open + 1, close - open - 1);
    out += "</i>";
    pos = close + 1;
    open = close;
  }
  out.append(text, pos);
}

// "~~text~~" → strike-through; the text is not empty and holds no "~".
void replaceStrike(std::string_view text, std::string& out) {
  out.clear();
  ForwardFinder tilde(text, '~');
  std::size_t pos = 0;
  for (std::size_t open = text.find("~~"); open != npos; open = text.find("~~", open + 1)) {
    if (open < pos) continue;
    const std::size_t close = tilde.find(open + 2);
    if (close == npos) break;
    if (close == open + 2 || close + 1 >= text.size() || text[close + 1] != '~') continue;
    out.append(text, pos, open - pos);
    out += "<s>";
    out.append(text, open + 2, close - open - 2);
    out += "</s>";
    pos = close + 2;
    open = close + 1;
  }
  out.append(text, pos);
}

// "`text`" → a code element; the text is not empty.
void replaceCode(std::string_view text, std::string& out) {
  out.clear();
  std::size_t pos = 0;
  for (std::size_t open = text.find('`'); open != npos;) {
    const std::size_t close = text.find('`', open + 1);
    if (close == npos) break;
    if (close == open + 1) {
      open = close;
      continue;
    }
    out.append(text, pos, open - pos);
    out += "<code>";
    out.append(text, open + 1, close - open - 1);
    out += "</code>";
    pos = close + 1;
    open = text.find('`', pos);
  }
  out.append(text, pos);
}

}  // namespace

void formats::appendEscapedHtmlText(std::string& out, std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t special = text.find_first_of("&<>", pos);
    out.append(text, pos, special == npos ? npos : special - pos);
    if (special == npos) break;
    out += text[special] == '&' ? "&amp;" : text[special] == '<' ? "&lt;" : "&gt;";
    pos = special + 1;
  }
}

std::string formats::escapeHtmlText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendEscapedHtmlText(out, text);
  return out;
}

void formats::appendInlineHtml(std::string& out, std::string_view text, InlineScratch& scratch) {
  if (text.empty()) return;
  std::string& html = scratch.current;
  html.clear();
  appendEscapedHtmlText(html, text);
  // Each pass reads `html` and writes the other buffer, then the two trade places.
  const auto pass = [&](void (*rewrite)(std::string_view, std::string&)) {
    rewrite(html, scratch.next);
    html.swap(scratch.next);
  };
  if (html.find('[') != npos) {
    if (html.find("![") != npos) pass(replaceImages);
    pass(replaceLinks);
  }
  if (html.find('*') != npos) {
    pass(replaceBold);
    pass(replaceItalic);
  }
  if (html.find("~~") != npos) pass(replaceStrike);
  if (html.find('`') != npos) pass(replaceCode);
  out += html;
}

std::string markdownInlineToHtml(std::string_view text) {
  formats::InlineScratch scratch;
  std::string html;
  formats::appendInlineHtml(html, text, scratch);
  return html;
}

}  // namespace vellit
