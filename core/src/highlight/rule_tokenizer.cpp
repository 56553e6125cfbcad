// The rule-driven tokenizer. At each position the tests run in a fixed order: block
// comment, line comment, string, number, word. So a "#" starts a comment where the
// language has "#" comments and a number (as in "#ff8800") elsewhere, and a keyword wins
// over a literal ("null" is a keyword in SQL). Words that are neither keyword, literal nor
// function name, and every other character, stay plain text.
#include <array>
#include <optional>
#include <span>

#include "tokenizers.hpp"

namespace vellit::highlight {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isWordStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$'; }
bool isWordChar(char c) { return isWordStart(c) || isDigit(c); }

// The bytes at which some token may start; every other byte is plain text at once.
std::array<bool, 256> tokenStarts(const LanguageRules& rules) {
  std::array<bool, 256> starts{};
  for (int c = 0; c < 256; ++c) starts[c] = isWordStart(static_cast<char>(c)) || isDigit(static_cast<char>(c));
  starts['#'] = true;
  if (!rules.lineComment.empty()) starts[static_cast<unsigned char>(rules.lineComment.front())] = true;
  if (!rules.blockCommentOpen.empty()) starts[static_cast<unsigned char>(rules.blockCommentOpen.front())] = true;
  for (const char quote : rules.quotes) starts[static_cast<unsigned char>(quote)] = true;
  for (const SpecialForm& form : formsOf(rules.forms))
    for (const char c : form.starts) starts[static_cast<unsigned char>(c)] = true;
  return starts;
}

// The first special form of the language that reads a token at `pos`.
std::optional<FormMatch> readSpecialForm(std::span<const SpecialForm> forms, std::string_view text, std::size_t pos) {
  for (const SpecialForm& form : forms) {
    if (form.starts.find(text[pos]) == std::string_view::npos) continue;
    if (auto match = form.read(text, pos)) return match;
  }
  return std::nullopt;
}

// Whether `word` is in `set`, in any letter case when `anyCase` (the set is lower case).
bool inSet(const WordSet& set, std::string_view word, bool anyCase) {
  if (!anyCase) return set.contains(word);
  char lower[32];
  if (word.size() > sizeof lower) return false;
  for (std::size_t i = 0; i < word.size(); ++i) lower[i] = word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] + 32) : word[i];
  return set.contains(std::string_view(lower, word.size()));
}

// Ends of the tokens that start at `pos` (each returns a position past `pos`).

std::size_t blockCommentEnd(std::string_view text, std::size_t pos, const LanguageRules& rules) {
  const std::size_t close = text.find(rules.blockCommentClose, pos + rules.blockCommentOpen.size());
  return close == std::string_view::npos ? text.size() : close + rules.blockCommentClose.size();
}

std::size_t lineCommentEnd(std::string_view text, std::size_t pos) {
  const std::size_t lineFeed = text.find('\n', pos);
  return lineFeed == std::string_view::npos ? text.size() : lineFeed;
}

// A string runs to the next unescaped copy of its quote, or to the end of the text.
std::size_t stringEnd(std::string_view text, std::size_t pos) {
  const char quote = text[pos];
  std::size_t i = pos + 1;
  while (i < text.size()) {
    const char c = text[i];
    if (c == quote) return i + 1;
    i += c == '\\' ? 2 : 1;
  }
  return text.size();
}

bool startsNumber(std::string_view text, std::size_t pos) {
  return isDigit(text[pos]) || (text[pos] == '#' && pos + 1 < text.size() && isHexDigit(text[pos + 1]));
}

// "#", then "0x" (any case), then hexadecimal digits, points and underscores: "#ff8800",
// "0x1F", "1e10" and "1.2.3" are one number each.
std::size_t numberEnd(std::string_view text, std::size_t pos) {
  std::size_t i = pos + (text[pos] == '#' ? 1 : 0);
  if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) i += 2;
  while (i < text.size() && (isHexDigit(text[i]) || text[i] == '.' || text[i] == '_')) ++i;
  return i;
}

std::size_t wordEnd(std::string_view text, std::size_t pos) {
  std::size_t i = pos + 1;
  while (i < text.size() && isWordChar(text[i])) ++i;
  return i;
}

}  // namespace

void tokenizeWithRules(std::string_view text, const LanguageRules& rules, TokenWriter& out) {
  const std::array<bool, 256> starts = tokenStarts(rules);
  const WordSet& keywords = keywordSet(rules.keywords);
  const WordSet& literals = literalWords();
  const std::span<const SpecialForm> forms = formsOf(rules.forms);
  std::size_t plainStart = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (!starts[static_cast<unsigned char>(text[pos])]) {
      ++pos;
      continue;
    }
    const std::string_view rest = text.substr(pos);
    TokenKind kind;
    std::size_t end;
    if (const auto form = readSpecialForm(forms, text, pos)) {
      if (!form->kind) {  // text the generic rules must not read as a token
        pos = form->end;
        continue;
      }
      kind = *form->kind;
      end = form->end;
    } else if (!rules.blockCommentOpen.empty() && rest.starts_with(rules.blockCommentOpen)) {
      kind = TokenKind::Comment;
      end = blockCommentEnd(text, pos, rules);
    } else if (!rules.lineComment.empty() && rest.starts_with(rules.lineComment)) {
      kind = TokenKind::Comment;
      end = lineCommentEnd(text, pos);
    } else if (rules.quotes.find(text[pos]) != std::string_view::npos) {
      kind = TokenKind::String;
      end = stringEnd(text, pos);
    } else if (startsNumber(text, pos)) {
      kind = TokenKind::Number;
      end = numberEnd(text, pos);
    } else if (isWordStart(text[pos])) {
      end = wordEnd(text, pos);
      const std::string_view word = text.substr(pos, end - pos);
      if (inSet(keywords, word, rules.keywordsInAnyCase)) {
        kind = TokenKind::Keyword;
      } else if (inSet(literals, word, rules.keywordsInAnyCase)) {
        kind = TokenKind::Boolean;
      } else if (end < text.size() && text[end] == '(') {
        kind = TokenKind::Function;
      } else {
        pos = end;  // a plain word stays in the plain run
        continue;
      }
    } else {
      ++pos;  // a character that only might have started a token: a lone "/", a "#" before no hex digit
      continue;
    }
    out.plain(text.substr(plainStart, pos - plainStart));
    out.token(kind, text.substr(pos, end - pos));
    pos = plainStart = end;
  }
  out.plain(text.substr(plainStart));
}

}  // namespace vellit::highlight
