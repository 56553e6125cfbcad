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
  out.plain(pending);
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
      i = attrEnd;  // a bare attribute stays plain
      continue;
    }
    const std::size_t valueStart = skipSpace(tag, equals + 1);
    std::size_t valueEnd = valueStart;
    if (valueStart < tag.size() && (tag[valueStart] == '"' || tag[valueStart] == '\'')) {
      const std::size_t close = tag.find(tag[valueStart], valueStart + 1);
      if (close != std::string_view::npos) valueEnd = close + 1;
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

}  // namespace

void tokenizeMarkup(std::string_view text, TokenWriter& out) {
  std::size_t plainStart = 0;
  std::size_t pos = text.find('<');
  while (pos != std::string_view::npos) {
    const std::string_view rest = text.substr(pos);
    std::size_t end;
    if (rest.starts_with("<!--")) {
      const std::size_t close = text.find("-->", pos + 4);
      end = close == std::string_view::npos ? text.size() : close + 3;
      out.plain(text.substr(plainStart, pos - plainStart));
      out.token(TokenKind::Comment, text.substr(pos, end - pos));
      plainStart = end;
    } else {
      const std::size_t close = text.find('>', pos + 1);
      end = close == std::string_view::npos ? text.size() : close + 1;
      if (writeTag(text.substr(pos, end - pos), text.substr(plainStart, pos - plainStart), out)) plainStart = end;
    }
    pos = text.find('<', end);
  }
  out.plain(text.substr(plainStart));
}

}  // namespace vellit::highlight
