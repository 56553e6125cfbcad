// Inline HTML → inline Markdown, as a fixed sequence of rewrites over the text: line
// breaks, bold, italic, code, links, then every other tag dropped and the basic entities
// decoded. Each rewrite is one left-to-right pass; the searches for closing tags and
// ">" only move forward, so every pass is linear however the tags are (mis)nested.
#include <array>
#include <span>
#include <string>

#include "inline_markup.hpp"
#include "text_scan.hpp"
#include "vellit/markdown.hpp"
#include "vellit/text.hpp"

namespace vellit {

namespace {

using formats::ForwardFinder;
using formats::matchesNoCase;
using formats::whiteSpaceAt;

constexpr auto npos = std::string_view::npos;

using TagNames = std::span<const std::string_view>;
constexpr std::string_view kBoldNames[] = {"b", "strong"};
constexpr std::string_view kItalicNames[] = {"i", "em"};
constexpr std::string_view kCodeNames[] = {"code"};
constexpr std::string_view kStrikeNames[] = {"s", "strike", "del"};
constexpr std::string_view kLinkNames[] = {"a"};

// The first closing tag "</name>" (one of `names`, any case) at or after a position.
// Positions asked for never decrease, so earlier answers are reused.
class ClosingTagFinder {
 public:
  ClosingTagFinder(std::string_view text, TagNames names) : text_(text), names_(names), lessThan_(text, '<') {}

  struct Found {
    std::size_t start = npos;
    std::size_t end = npos;
  };

  Found find(std::size_t from) {
    const bool stillValid = searched_ && from >= from_ && (found_.start == npos || from <= found_.start);
    from_ = from;
    searched_ = true;
    if (!stillValid) found_ = search(from);
    return found_;
  }

 private:
  std::string_view text_;
  TagNames names_;
  ForwardFinder lessThan_;
  Found found_;
  std::size_t from_ = 0;
  bool searched_ = false;

  Found search(std::size_t from) {
    for (std::size_t pos = from;; ++pos) {
      pos = lessThan_.find(pos);
      if (pos == npos) return {};
      if (pos + 1 >= text_.size() || text_[pos + 1] != '/') continue;
      for (const auto name : names_) {
        const std::size_t nameEnd = pos + 2 + name.size();
        if (matchesNoCase(text_, pos + 2, name) && nameEnd < text_.size() && text_[nameEnd] == '>') return {pos, nameEnd + 1};
      }
    }
  }
};

void replaceLineBreaks(std::string_view text, std::string_view lineBreak, std::string& out) {
  out.clear();
  std::size_t pos = 0;
  for (std::size_t lt = text.find('<'); lt != npos; lt = text.find('<', lt + 1)) {
    if (const std::size_t end = formats::lineBreakTagEnd(text, lt)) {
      out.append(text, pos, lt - pos);
      out += lineBreak;
      pos = end;
      lt = end - 1;
    }
  }
  out.append(text, pos);
}

// The end of an opening tag "<name>" or "<name attributes>" at text[pos] for one of
// `names`, or npos.
std::size_t openingTagEnd(std::string_view text, std::size_t pos, TagNames names, ForwardFinder& greaterThan) {
  for (const auto name : names) {
    const std::size_t nameEnd = pos + 1 + name.size();
    if (!matchesNoCase(text, pos + 1, name) || nameEnd >= text.size()) continue;
    if (text[nameEnd] == '>') return nameEnd + 1;
    if (whiteSpaceAt(text, nameEnd) > 0) {
      const std::size_t close = greaterThan.find(nameEnd);
      if (close != npos) return close + 1;
    }
  }
  return npos;
}

// Every element of one of `names` (opening tag to the nearest closing tag of any of
// them) becomes its inner HTML between `before` and `after`.
void replaceElements(std::string_view text, TagNames names, std::string_view before, std::string_view after,
                     std::string& out) {
  out.clear();
  ForwardFinder lessThan(text, '<');
  ForwardFinder greaterThan(text, '>');
  ClosingTagFinder closing(text, names);
  std::size_t pos = 0;
  for (std::size_t scan = 0;;) {
    const std::size_t open = lessThan.find(scan);
    if (open == npos) break;
    const std::size_t innerStart = openingTagEnd(text, open, names, greaterThan);
    if (innerStart == npos) {
      scan = open + 1;
      continue;
    }
    const auto close = closing.find(innerStart);
    if (close.start == npos) break;  // no closing tag left: no later element can match
    out.append(text, pos, open - pos);
    out += before;
    out.append(text, innerStart, close.start - innerStart);
    out += after;
    pos = scan = close.end;
  }
  out.append(text, pos);
}

// The value of the attribute `lowerName` in single or double quotes among a tag's
// attributes.
std::optional<std::string_view> quotedAttribute(std::string_view attributes, std::string_view lowerName) {
  const char first[] = {lowerName[0], static_cast<char>(lowerName[0] - 32), '\0'};
  for (std::size_t at = 0; (at = attributes.find_first_of(first, at)) != npos; ++at) {
    if (!matchesNoCase(attributes, at, lowerName) || at == 0 || whiteSpaceAt(attributes, at - 1) == 0) continue;
    std::size_t pos = formats::skipWhiteSpace(attributes, at + lowerName.size());
    if (pos >= attributes.size() || attributes[pos] != '=') continue;
    pos = formats::skipWhiteSpace(attributes, pos + 1);
    if (pos >= attributes.size() || (attributes[pos] != '"' && attributes[pos] != '\'')) continue;
    const std::size_t valueEnd = attributes.find(attributes[pos], pos + 1);
    if (valueEnd == npos) continue;
    return attributes.substr(pos + 1, valueEnd - pos - 1);
  }
  return std::nullopt;
}

// Every link element with a quoted `href` becomes "[inner](address)".
void replaceLinks(std::string_view text, std::string& out) {
  out.clear();
  ForwardFinder lessThan(text, '<');
  ForwardFinder greaterThan(text, '>');
  ClosingTagFinder closing(text, kLinkNames);
  std::size_t pos = 0;
  for (std::size_t scan = 0;;) {
    const std::size_t open = lessThan.find(scan);
    if (open == npos) break;
    scan = open + 1;
    if (!matchesNoCase(text, open + 1, "a") || whiteSpaceAt(text, open + 2) == 0) continue;
    const std::size_t tagEnd = greaterThan.find(open + 2);
    if (tagEnd == npos) break;
    const auto href = quotedAttribute(text.substr(open + 2, tagEnd - open - 2), "href");
    if (!href) continue;
    const auto close = closing.find(tagEnd + 1);
    if (close.start == npos) break;
    out.append(text, pos, open - pos);
    out += '[';
    out.append(text, tagEnd + 1, close.start - tagEnd - 1);
    out += "](";
    formats::appendAttributeValue(out, *href);
    out += ')';
    pos = scan = close.end;
  }
  out.append(text, pos);
}

// Every image element with a quoted `src` becomes "![alt](address)", so that images in
// text, in table cells and inside links are written back where they were.
void replaceImages(std::string_view text, std::string& out) {
  out.clear();
  ForwardFinder greaterThan(text, '>');
  std::size_t pos = 0;
  for (std::size_t open = text.find('<'); open != npos; open = text.find('<', open + 1)) {
    if (!matchesNoCase(text, open + 1, "img") || whiteSpaceAt(text, open + 4) == 0) continue;
    const std::size_t tagEnd = greaterThan.find(open + 4);
    if (tagEnd == npos) break;
    const std::string_view attributes = text.substr(open + 4, tagEnd - open - 4);
    const auto src = quotedAttribute(attributes, "src");
    if (!src) continue;
    out.append(text, pos, open - pos);
    out += "![";
    formats::appendAttributeValue(out, quotedAttribute(attributes, "alt").value_or(""));
    out += "](";
    formats::appendAttributeValue(out, *src);
    out += ')';
    pos = tagEnd + 1;
    open = tagEnd;
  }
  out.append(text, pos);
}

// Every remaining tag ("<" and at least one character up to ">") is removed.
void removeTags(std::string_view text, std::string& out) {
  out.clear();
  ForwardFinder greaterThan(text, '>');
  std::size_t pos = 0;
  for (std::size_t open = text.find('<'); open != npos; open = text.find('<', open + 1)) {
    if (open + 1 >= text.size() || text[open + 1] == '>') continue;
    const std::size_t close = greaterThan.find(open + 1);
    if (close == npos) break;
    out.append(text, pos, open - pos);
    pos = close + 1;
    open = close;
  }
  out.append(text, pos);
}

struct Entity {
  std::string_view name;  // lower case, with "&" and ";"
  std::string_view text;
};
constexpr std::array<Entity, 6> kEntities = {{
    {"&nbsp;", " "},
    {"&lt;", "<"},
    {"&gt;", ">"},
    {"&quot;", "\""},
    {"&#39;", "'"},
    {"&amp;", "&"},
}};

}  // namespace

void formats::appendDecodedBasicEntities(std::string& out, std::string_view text) {
  std::size_t pos = 0;
  for (std::size_t amp = text.find('&'); amp != npos; amp = text.find('&', amp + 1)) {
    for (const auto& entity : kEntities) {
      if (!matchesNoCase(text, amp, entity.name)) continue;
      out.append(text, pos, amp - pos);
      out += entity.text;
      pos = amp + entity.name.size();
      amp = pos - 1;
      break;
    }
  }
  out.append(text, pos);
}

void formats::appendAttributeValue(std::string& out, std::string_view value) {
  std::size_t pos = 0;
  for (std::size_t amp = value.find("&#"); amp != npos; amp = value.find("&#", amp + 1)) {
    for (const auto& mark : kAttributeMarks) {
      if (value.substr(amp, mark.reference.size()) != mark.reference) continue;
      out.append(value, pos, amp - pos);
      out += mark.character;
      pos = amp + mark.reference.size();
      break;
    }
  }
  out.append(value, pos);
}

std::string formats::decodeBasicEntities(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendDecodedBasicEntities(out, text);
  return out;
}

void formats::appendMarkdownInline(std::string& out, std::string_view html, InlineScratch& scratch, LineBreaks breaks) {
  if (html.empty()) return;
  std::string& text = scratch.current;
  text.assign(html);
  // Each pass reads `text` and writes the other buffer, then the two trade places.
  const auto pass = [&](const auto& rewrite) {
    rewrite(text, scratch.next);
    text.swap(scratch.next);
  };
  const std::string_view lineBreak = breaks == LineBreaks::Hard ? "\\\n" : "\n";
  if (text.find('<') != npos) {
    pass([&](std::string_view in, std::string& to) { replaceLineBreaks(in, lineBreak, to); });
    pass(replaceImages);
    pass([](std::string_view in, std::string& to) { replaceElements(in, kBoldNames, "**", "**", to); });
    pass([](std::string_view in, std::string& to) { replaceElements(in, kItalicNames, "*", "*", to); });
    pass([](std::string_view in, std::string& to) { replaceElements(in, kStrikeNames, "~~", "~~", to); });
    pass([](std::string_view in, std::string& to) { replaceElements(in, kCodeNames, "`", "`", to); });
    pass(replaceLinks);
    pass(removeTags);
  }
  if (text.find('&') != npos) {
    scratch.next.clear();
    appendDecodedBasicEntities(scratch.next, text);
    text.swap(scratch.next);
  }
  std::string_view trimmed = jsTrim(text);
  // A hard break at the very end shows nothing, and its backslash would show as text.
  while (breaks == LineBreaks::Hard && trimmed.size() >= 1 && trimmed.back() == '\\' &&
         trimmed.data() + trimmed.size() < text.data() + text.size() && trimmed.data()[trimmed.size()] == '\n')
    trimmed = jsTrim(trimmed.substr(0, trimmed.size() - 1));
  out += trimmed;
}

std::string htmlToMarkdownInline(std::string_view html) {
  formats::InlineScratch scratch;
  std::string markdown;
  formats::appendMarkdownInline(markdown, html, scratch);
  return markdown;
}

}  // namespace vellit
