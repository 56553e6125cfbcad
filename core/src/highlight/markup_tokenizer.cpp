// The markup tokenizer for HTML and XML. Text outside tags is plain. "<!--" starts a
// comment that runs past the next "-->"; any other "<" starts a tag that runs past the
// next ">" (either runs to the end of the text when unclosed). A tag that starts with
// "<", an optional "/", optional white space and a name is tokenized; any other is plain.
#include "tokenizers.hpp"
#include "vellit/text.hpp"

namespace vellit::highlight {

namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isWordChar(char c) { return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_'; }
bool isTagNameChar(char c) { return isWordChar(c) || c == ':' || c == '-'; }
bool isAttrNameStart(char c) { return isAsciiLetter(c) || c == '_' || c == ':'; }
bool isAttrNameChar(char c) { return isWordChar(c) || c == ':' || c == '.' || c == '-'; }
bool isAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The end of a character reference ("&amp;", "&#38;", "&#x26;") at text[pos], or 0.
std::size_t entityEnd(std::string_view text, std::size_t pos) {
  std::size_t i = pos + 1;
  if (i < text.size() && text[i] == '#') {
    ++i;
    const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
    if (hex) ++i;
    const std::size_t digits = i;
    while (i < text.size() && i - digits < 8 &&
           ((text[i] >= '0' && text[i] <= '9') || (hex && ((text[i] >= 'a' && text[i] <= 'f') || (text[i] >= 'A' && text[i] <= 'F')))))
      ++i;
    if (i == digits) return 0;
  } else {
    const std::size_t name = i;
    while (i < text.size() && i - name < 32 && isWordChar(text[i])) ++i;
    if (i == name || !isAsciiLetter(text[name])) return 0;
  }
  return i < text.size() && text[i] == ';' ? i + 1 : 0;
}

// Text outside tags: plain, with its character references as tokens.
void writeText(std::string_view text, TokenWriter& out) {
  std::size_t plainStart = 0;
  for (std::size_t amp = text.find('&'); amp != std::string_view::npos; amp = text.find('&', amp + 1)) {
    const std::size_t end = entityEnd(text, amp);
    if (end == 0) continue;
    out.plain(text.substr(plainStart, amp - plainStart));
    out.token(TokenKind::Number, text.substr(amp, end - amp));
    plainStart = end;
    amp = end - 1;
  }
  out.plain(text.substr(plainStart));
}

// Past the white space (as JavaScript's \s) that starts at `pos`.
std::size_t skipSpace(std::string_view text, std::size_t pos) {
  while (pos < text.size()) {
    std::size_t next = pos;
    if (!isJsWhiteSpace(decodeUtf8(text, next))) break;
    pos = next;
  }
  return pos;
}

template <typename Predicate>
std::size_t runEnd(std::string_view text, std::size_t pos, Predicate keep) {
  while (pos < text.size() && keep(text[pos])) ++pos;
  return pos;
}

// Writes a tag (from its "<" to its ">" or the end of the text) as tokens, with the plain
// text before it in `pending`. Returns false, writing nothing, when the tag has no name;
// the caller then keeps it as plain text.
bool writeTag(std::string_view tag, std::string_view pending, TokenWriter& out) {
  const std::size_t opener = tag.size() > 1 && tag[1] == '/' ? 2 : 1;
  const std::size_t nameStart = skipSpace(tag, opener);
  if (nameStart >= tag.size() || !isAsciiLetter(tag[nameStart])) return false;
  const std::size_t nameEnd = runEnd(tag, nameStart + 1, isTagNameChar);
  writeText(pending, out);
  out.token(TokenKind::Punct, tag.substr(0, opener));
  out.plain(tag.substr(opener, nameStart - opener));
  out.token(TokenKind::Tag, tag.substr(nameStart, nameEnd - nameStart));

  std::size_t plainStart = nameEnd;
  std::size_t i = nameEnd;
  const auto flushPlain = [&](std::size_t end) { out.plain(tag.substr(plainStart, end - plainStart)); };
  while (i < tag.size()) {
    const char c = tag[i];
    if (c == '<' || c == '>' || c == '/') {
      flushPlain(i);
      out.token(TokenKind::Punct, tag.substr(i, 1));
      plainStart = ++i;
      continue;
    }
    if (!isAttrNameStart(c)) {
      ++i;
      continue;
    }
    // An attribute: name, "=" with white space around it, and optionally a quoted value.
    const std::size_t attrEnd = runEnd(tag, i + 1, isAttrNameChar);
    const std::size_t equals = skipSpace(tag, attrEnd);
    if (equals >= tag.size() || tag[equals] != '=') {
      flushPlain(i);  // a bare attribute ("disabled")
      out.token(TokenKind::Attr, tag.substr(i, attrEnd - i));
      plainStart = i = attrEnd;
      continue;
    }
    const std::size_t valueStart = skipSpace(tag, equals + 1);
    std::size_t valueEnd = valueStart;
    if (valueStart < tag.size() && (tag[valueStart] == '"' || tag[valueStart] == '\'')) {
      const std::size_t close = tag.find(tag[valueStart], valueStart + 1);
      if (close != std::string_view::npos) valueEnd = close + 1;
    } else {  // an unquoted value runs to white space or the end of the tag
      while (valueEnd < tag.size() && tag[valueEnd] != '>' && !isAsciiSpace(tag[valueEnd]) &&
             !(tag[valueEnd] == '/' && valueEnd + 1 < tag.size() && tag[valueEnd + 1] == '>'))
        ++valueEnd;
    }
    flushPlain(i);
    out.token(TokenKind::Attr, tag.substr(i, attrEnd - i));
    out.plain(tag.substr(attrEnd, valueStart - attrEnd));
    if (valueEnd > valueStart) out.token(TokenKind::String, tag.substr(valueStart, valueEnd - valueStart));
    plainStart = i = valueEnd;
  }
  flushPlain(tag.size());
  return true;
}

// The next position of each quote character at or after a position; the positions asked
// for never decrease, so the whole text is searched at most once per quote character.
class QuoteFinder {
 public:
  explicit QuoteFinder(std::string_view text) : text_(text) {}

  std::size_t find(char quote, std::size_t from) {
    Cache& cache = quote == '"' ? double_ : single_;
    // A remembered answer still holds: no quote was left after an earlier position, or
    // the one found lies at or after this one.
    if (cache.valid && (cache.found == std::string_view::npos || cache.found >= from)) return cache.found;
    cache.found = text_.find(quote, from);
    cache.valid = true;
    return cache.found;
  }

 private:
  struct Cache {
    bool valid = false;
    std::size_t found = std::string_view::npos;
  };
  std::string_view text_;
  Cache double_;
  Cache single_;
};

// The end of the tag that starts at text[pos]: past the first ">" that is not inside a
// quoted attribute value, or the end of the text. A value whose quote never closes
// does not hide a ">".
std::size_t tagEnd(std::string_view text, std::size_t pos, QuoteFinder& quotes) {
  for (std::size_t i = pos + 1;;) {
    const std::size_t stop = text.find_first_of(">\"'", i);
    if (stop == std::string_view::npos) return text.size();
    if (text[stop] == '>') return stop + 1;
    std::size_t before = stop;
    while (before > pos && isAsciiSpace(text[before - 1])) --before;
    const std::size_t close = text[before - 1] == '=' ? quotes.find(text[stop], stop + 1) : std::string_view::npos;
    if (close == std::string_view::npos) {
      i = stop + 1;
    } else {
      i = close + 1;
    }
  }
}

}  // namespace

void tokenizeMarkup(std::string_view text, TokenWriter& out) {
  QuoteFinder quotes(text);
  std::size_t plainStart = 0;
  std::size_t pos = text.find('<');
  while (pos != std::string_view::npos) {
    const std::string_view rest = text.substr(pos);
    std::size_t end;
    if (rest.starts_with("<!--")) {
      const std::size_t close = text.find("-->", pos + 4);
      end = close == std::string_view::npos ? text.size() : close + 3;
      writeText(text.substr(plainStart, pos - plainStart), out);
      out.token(TokenKind::Comment, text.substr(pos, end - pos));
      plainStart = end;
    } else {
      end = tagEnd(text, pos, quotes);
      if (writeTag(text.substr(pos, end - pos), text.substr(plainStart, pos - plainStart), out)) plainStart = end;
    }
    pos = text.find('<', end);
  }
  writeText(text.substr(plainStart), out);
}

}  // namespace vellit::highlight
