// The special forms of single languages (special_forms.hpp).
#include "special_forms.hpp"

#include <array>

namespace vellit::highlight {

namespace {

constexpr auto npos = std::string_view::npos;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isLineSpace(char c) { return c == ' ' || c == '\t'; }

// The start of the line that holds `pos`.
std::size_t lineStart(std::string_view text, std::size_t pos) {
  const std::size_t lineFeed = pos == 0 ? npos : text.rfind('\n', pos - 1);
  return lineFeed == npos ? 0 : lineFeed + 1;
}

// The end of the line that holds `pos` (its line feed, or the end of the text).
std::size_t lineEnd(std::string_view text, std::size_t pos) {
  const std::size_t lineFeed = text.find('\n', pos);
  return lineFeed == npos ? text.size() : lineFeed;
}

// A quoted run from `pos` (at its opening `quote`) to the next unescaped `quote`, the
// backslash escaping; the end of the text when unclosed.
std::size_t escapedEnd(std::string_view text, std::size_t pos, char quote) {
  for (std::size_t i = pos + 1; i < text.size(); i += text[i] == '\\' ? 2 : 1)
    if (text[i] == quote) return i + 1;
  return text.size();
}

// --- Python: triple-quoted strings, which may hold single quotes and line feeds.

std::optional<FormMatch> pythonTripleString(std::string_view text, std::size_t pos) {
  const std::string_view triple = text.substr(pos, 3);
  if (triple != "\"\"\"" && triple != "'''") return std::nullopt;
  for (std::size_t i = pos + 3; i < text.size(); i += text[i] == '\\' ? 2 : 1)
    if (text.substr(i, 3) == triple) return FormMatch{i + 3, TokenKind::String};
  return FormMatch{text.size(), TokenKind::String};
}

// --- Shell and YAML: "#" starts a comment only at the start of a word ("$#", "${#a[@]}"
// and "a#b" hold no comment).

bool startsShellWord(std::string_view text, std::size_t pos) {
  if (pos == 0) return true;
  const char before = text[pos - 1];
  return isSpace(before) || before == ';' || before == '&' || before == '|' || before == '(' || before == ')';
}

std::optional<FormMatch> shellHashInWord(std::string_view text, std::size_t pos) {
  if (startsShellWord(text, pos)) return std::nullopt;
  return FormMatch{pos + 1, std::nullopt};
}

std::optional<FormMatch> yamlHashInScalar(std::string_view text, std::size_t pos) {
  if (pos == 0 || isSpace(text[pos - 1])) return std::nullopt;
  return FormMatch{pos + 1, std::nullopt};
}

// --- JSON: a string followed by ":" is a key.

std::optional<FormMatch> jsonKey(std::string_view text, std::size_t pos) {
  const std::size_t end = escapedEnd(text, pos, '"');
  std::size_t next = end;
  while (next < text.size() && isSpace(text[next])) ++next;
  if (next >= text.size() || text[next] != ':') return std::nullopt;
  return FormMatch{end, TokenKind::Attr};
}

// --- YAML: keys, anchors, aliases and tags, block scalars, and quotes that open a
// string only where a value starts.

bool startsYamlValue(std::string_view text, std::size_t pos) {
  if (pos == 0) return true;
  const char before = text[pos - 1];
  return isSpace(before) || before == '[' || before == '{' || before == ',';
}

// The indentation of a line and the position of its content after any "- " markers.
struct YamlLine {
  std::size_t indent = 0;
  std::size_t content = 0;
};
YamlLine yamlLine(std::string_view text, std::size_t start) {
  std::size_t pos = start;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  const std::size_t indent = pos - start;
  while (pos + 1 < text.size() && text[pos] == '-' && isLineSpace(text[pos + 1])) {
    pos += 2;
    while (pos < text.size() && text[pos] == ' ') ++pos;
  }
  return {indent, pos};
}

// A plain key at the start of a line (after its indentation and "- " markers), up to a
// ":" that ends the line or is followed by white space.
std::optional<FormMatch> yamlKey(std::string_view text, std::size_t pos) {
  // Only the line's indentation and "- " markers may stand before the key; the walk back
  // stops at the first other character, so it stays within them.
  std::size_t before = pos;
  while (before > 0 && (text[before - 1] == ' ' || (text[before - 1] == '-' && isLineSpace(text[before]))) ) --before;
  if (before > 0 && text[before - 1] != '\n') return std::nullopt;
  const std::size_t end = lineEnd(text, pos);
  for (std::size_t i = pos; i < end; ++i) {
    if (text[i] == '#' && i > pos && isSpace(text[i - 1])) return std::nullopt;
    if (text[i] == ':' && (i + 1 == end || isLineSpace(text[i + 1]))) {
      if (i == pos) return std::nullopt;
      std::size_t keyEnd = i;
      while (keyEnd > pos && isLineSpace(text[keyEnd - 1])) --keyEnd;
      return FormMatch{keyEnd, TokenKind::Attr};
    }
  }
  return std::nullopt;
}

// "&anchor", "*alias", "!tag" and "!!type" where a value starts.
std::optional<FormMatch> yamlNode(std::string_view text, std::size_t pos) {
  if (!startsYamlValue(text, pos)) return std::nullopt;
  std::size_t end = pos + 1;
  if (text[pos] == '!' && end < text.size() && text[end] == '!') ++end;
  while (end < text.size() && !isSpace(text[end]) && text[end] != ',' && text[end] != '[' && text[end] != ']' &&
         text[end] != '{' && text[end] != '}')
    ++end;
  if (end == pos + 1 && text[pos] != '!') return std::nullopt;
  return FormMatch{end, TokenKind::Keyword};
}

// "|" or ">" (with "+", "-" and a digit after it) ending a line whose value it opens:
// the indicator and the lines indented deeper than its line that follow are one string.
std::optional<FormMatch> yamlBlockScalar(std::string_view text, std::size_t pos) {
  if (pos == 0 || !isLineSpace(text[pos - 1])) return std::nullopt;
  std::size_t indicatorEnd = pos + 1;
  while (indicatorEnd < text.size() && (text[indicatorEnd] == '+' || text[indicatorEnd] == '-' ||
                                        (text[indicatorEnd] >= '1' && text[indicatorEnd] <= '9')))
    ++indicatorEnd;
  const std::size_t end = lineEnd(text, pos);
  for (std::size_t i = indicatorEnd; i < end; ++i)
    if (!isLineSpace(text[i])) return std::nullopt;
  const std::size_t parentIndent = yamlLine(text, lineStart(text, pos)).indent;
  std::size_t scalarEnd = indicatorEnd;
  for (std::size_t line = end + 1; end < text.size() && line <= text.size();) {
    const std::size_t next = lineEnd(text, line);
    std::size_t indent = 0;
    while (line + indent < next && text[line + indent] == ' ') ++indent;
    const bool blank = line + indent == next;
    if (!blank && indent <= parentIndent) break;
    if (!blank) scalarEnd = next;
    if (next >= text.size()) break;
    line = next + 1;
  }
  return FormMatch{scalarEnd, TokenKind::String};
}

std::optional<FormMatch> yamlQuote(std::string_view text, std::size_t pos) {
  if (startsYamlValue(text, pos) || text[pos - 1] == ':' || text[pos - 1] == '-') return std::nullopt;
  return FormMatch{pos + 1, std::nullopt};  // an apostrophe inside a plain value
}

// --- C#: verbatim strings @"…" (a doubled quote is a quote, a backslash is itself) and
// interpolated strings $"…", $@"…", @$"…".

std::optional<FormMatch> csharpString(std::string_view text, std::size_t pos) {
  std::size_t quote = pos;
  bool verbatim = false;
  while (quote < text.size() && quote < pos + 2 && (text[quote] == '@' || text[quote] == '$')) {
    verbatim = verbatim || text[quote] == '@';
    ++quote;
  }
  if (quote >= text.size() || text[quote] != '"') return std::nullopt;
  if (!verbatim) return FormMatch{escapedEnd(text, quote, '"'), TokenKind::String};
  for (std::size_t i = quote + 1; i < text.size(); ++i) {
    if (text[i] != '"') continue;
    if (i + 1 < text.size() && text[i + 1] == '"') {
      ++i;
      continue;
    }
    return FormMatch{i + 1, TokenKind::String};
  }
  return FormMatch{text.size(), TokenKind::String};
}

// --- JavaScript and TypeScript: regular-expression literals, which may hold quotes.

bool mayPrecedeRegex(std::string_view text, std::size_t pos) {
  std::size_t i = pos;
  while (i > 0 && isLineSpace(text[i - 1])) --i;
  if (i == 0) return true;
  const char before = text[i - 1];
  if (std::string_view("(,=:[!&|?{};+-*%<>~^\n").find(before) != npos) return true;
  // After a keyword that ends an expression's start: return, typeof, …
  std::size_t wordStart = i;
  while (wordStart > 0 && ((text[wordStart - 1] >= 'a' && text[wordStart - 1] <= 'z'))) --wordStart;
  const std::string_view word = text.substr(wordStart, i - wordStart);
  return word == "return" || word == "typeof" || word == "case" || word == "do" || word == "else" || word == "in" ||
         word == "of" || word == "yield" || word == "await" || word == "void" || word == "delete";
}

std::optional<FormMatch> scriptRegex(std::string_view text, std::size_t pos) {
  if (pos + 1 >= text.size() || text[pos + 1] == '/' || text[pos + 1] == '*' || !mayPrecedeRegex(text, pos))
    return std::nullopt;
  bool inClass = false;
  for (std::size_t i = pos + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') return std::nullopt;  // no closing slash on the line: a division
    if (c == '\\') {
      ++i;
    } else if (c == '[') {
      inClass = true;
    } else if (c == ']') {
      inClass = false;
    } else if (c == '/' && !inClass) {
      std::size_t end = i + 1;
      while (end < text.size() && text[end] >= 'a' && text[end] <= 'z') ++end;
      return FormMatch{end, TokenKind::String};
    }
  }
  return std::nullopt;
}

// clang-format off
constexpr std::array<SpecialForm, 1> kPythonForms = {{{"\"'", pythonTripleString}}};
constexpr std::array<SpecialForm, 1> kShellForms = {{{"#", shellHashInWord}}};
constexpr std::array<SpecialForm, 1> kJsonForms = {{{"\"", jsonKey}}};
constexpr std::array<SpecialForm, 5> kYamlForms = {{
    {"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_\"'.$/", yamlKey},
    {"&*!", yamlNode},
    {"|>", yamlBlockScalar},
    {"#", yamlHashInScalar},
    {"'\"", yamlQuote},
}};
constexpr std::array<SpecialForm, 1> kCSharpForms = {{{"@$", csharpString}}};
constexpr std::array<SpecialForm, 1> kScriptForms = {{{"/", scriptRegex}}};
// clang-format on

}  // namespace

std::span<const SpecialForm> formsOf(Forms forms) {
  switch (forms) {
    case Forms::Script: return kScriptForms;
    case Forms::Python: return kPythonForms;
    case Forms::Shell: return kShellForms;
    case Forms::Json: return kJsonForms;
    case Forms::Yaml: return kYamlForms;
    case Forms::CSharp: return kCSharpForms;
    case Forms::None: break;
  }
  return {};
}

}  // namespace vellit::highlight
