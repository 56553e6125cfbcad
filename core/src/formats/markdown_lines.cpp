/*
 * Classifies single Markdown lines for the block parser. Each function looks at one line and tells
 * whether it opens, closes or continues a construct such as a fence, heading, list item, HTML
 * block, table or ":::" columns block, and returns what it found as views into that same line.
 * Indentation is measured in columns by indentColumns and dropColumns, with a tab counting four,
 * while most openers accept at most three leading spaces through upToThreeSpaces. The functions
 * keep no state, so their order of calls does not matter, and interruptsParagraph combines many of
 * them to decide where a paragraph's lines end. Returned views stay valid only as long as the
 * caller's line text does.
 */
#include "markdown_lines.hpp"

#include <string>

#include "text_scan.hpp"
#include "vellit/text.hpp"

namespace vellit::formats {

namespace {

constexpr auto npos = std::string_view::npos;
// A tab counts four columns wherever it stands, not up to the next tab stop.
constexpr std::size_t kTabColumns = 4;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isWordChar(char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isBulletMarker(char c) { return c == '-' || c == '*' || c == '+'; }

// substr clamps at the end, so a text shorter than the prefix compares unequal rather than
// throwing.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The number of leading spaces when there are at most three, or npos.
std::size_t upToThreeSpaces(std::string_view line) {
  std::size_t pos = 0;
  while (pos < line.size() && line[pos] == ' ') ++pos;
  // Only ' ' counts, not tabs; four or more spaces give npos, which callers treat as too indented
  // to open anything, so "    ```" is no fence.
  return pos <= 3 ? pos : npos;
}

// Zero when line[pos] is not c or pos is at the end.
std::size_t runOf(std::string_view line, std::size_t pos, char c) {
  std::size_t end = pos;
  while (end < line.size() && line[end] == c) ++end;
  return end - pos;
}

// The position after a run of characters that are not white space.
std::size_t skipWord(std::string_view text, std::size_t pos) {
  while (pos < text.size() && whiteSpaceAt(text, pos) == 0) ++pos;
  return pos;
}

// The first character after the line's leading white space, or '\0'.
char firstVisible(std::string_view line) {
  const std::size_t pos = skipWhiteSpace(line, 0);
  return pos < line.size() ? line[pos] : '\0';
}

// The trimmed line with its run of three or more colons removed, or nothing.
std::optional<std::string_view> afterColons(std::string_view line) {
  // Tested before trimming so that a line of white space alone is rejected; "  ::: columns" gives
  // "columns", a bare ":::" gives an empty view and "::" gives nothing.
  if (firstVisible(line) != ':') return std::nullopt;
  const std::string_view trimmed = jsTrim(line);
  std::size_t colons = 0;
  while (colons < trimmed.size() && trimmed[colons] == ':') ++colons;
  if (colons < 3) return std::nullopt;
  return trimmed.substr(skipWhiteSpace(trimmed, colons));
}

}  // namespace

// Adds four for a tab and one for any other white space that whiteSpaceAt finds, however many
// bytes it spans; "\t  x" gives 6.
std::size_t indentColumns(std::string_view line) {
  std::size_t columns = 0;
  for (std::size_t pos = 0; const std::size_t length = whiteSpaceAt(line, pos); pos += length)
    columns += line[pos] == '\t' ? kTabColumns : 1;
  return columns;
}

// Drops whole characters until at least `columns` columns are gone, so a tab can overshoot:
// dropping 1 column from "\tx" leaves "x". It stops early at the first character that is not white
// space.
std::string_view dropColumns(std::string_view line, std::size_t columns) {
  std::size_t pos = 0;
  for (std::size_t dropped = 0; dropped < columns;) {
    const std::size_t length = whiteSpaceAt(line, pos);
    if (length == 0) break;
    dropped += line[pos] == '\t' ? kTabColumns : 1;
    pos += length;
  }
  return line.substr(pos);
}

std::optional<Fence> openingFence(std::string_view line) {
  const std::size_t indent = upToThreeSpaces(line);
  if (indent == npos || indent >= line.size() || (line[indent] != '`' && line[indent] != '~')) return std::nullopt;
  const char marker = line[indent];
  const std::size_t length = runOf(line, indent, marker);
  if (length < 3) return std::nullopt;
  const std::string_view info = line.substr(indent + length);
  // A backquote fence whose info text holds another backquote is not a fence, so "```a```" stays
  // paragraph text.
  if (marker == '`' && info.find('`') != npos) return std::nullopt;
  const std::size_t wordStart = skipWhiteSpace(info, 0);
  // The word is the first white-space-delimited word of the info text; "  ```cpp x" gives marker
  // '`', length 3, indent 2 and word "cpp".
  return Fence{marker, length, indent, info.substr(wordStart, skipWord(info, wordStart) - wordStart)};
}

// Only the opening marker counts, in a run at least as long, followed by white space alone; a
// fence opened with four backquotes is not closed by three.
bool isClosingFence(std::string_view line, const Fence& opening) {
  const std::size_t indent = upToThreeSpaces(line);
  if (indent == npos) return false;
  const std::size_t length = runOf(line, indent, opening.marker);
  return length >= opening.length && skipWhiteSpace(line, indent + length) == line.size();
}

// A run of any length, even a single "=", followed by white space alone; "=" gives level 1 and
// "---" gives 2.
int setextLevel(std::string_view line) {
  const std::size_t indent = upToThreeSpaces(line);
  if (indent == npos || indent >= line.size() || (line[indent] != '=' && line[indent] != '-')) return 0;
  const std::size_t length = runOf(line, indent, line[indent]);
  if (skipWhiteSpace(line, indent + length) != line.size()) return 0;
  return line[indent] == '=' ? 1 : 2;
}

// Four or more columns of indent on a line that is not blank.
bool isIndentedCodeLine(std::string_view line) { return indentColumns(line) >= 4 && !isBlank(line); }

namespace {

// Elements whose start tag begins an HTML block that may interrupt a paragraph.
constexpr std::string_view kHtmlBlockNames[] = {
    "address", "article", "aside", "base", "basefont", "blockquote", "body", "caption", "center", "col",
    "colgroup", "dd", "details", "dialog", "dir", "div", "dl", "dt", "fieldset", "figcaption", "figure",
    "footer", "form", "frame", "frameset", "h1", "h2", "h3", "h4", "h5", "h6", "head", "header", "hr",
    "html", "iframe", "legend", "li", "link", "main", "menu", "menuitem", "nav", "noframes", "ol",
    "optgroup", "option", "p", "param", "search", "section", "summary", "table", "tbody", "td", "tfoot",
    "th", "thead", "title", "tr", "track", "ul",
};
// Elements whose content runs to their end tag, blank lines included.
constexpr std::string_view kHtmlRawNames[] = {"pre", "script", "style", "textarea"};

// start is compared through matchesNoCase and is written in lower case for that reason; end is the
// text that closes the block.
struct HtmlMarker {
  std::string_view start;  // lower case
  std::string_view end;
};
constexpr HtmlMarker kHtmlMarkers[] = {
    {"<!--", "-->"}, {"<?", "?>"}, {"<![cdata[", "]]>"},
};

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The lower-case tag name at line[pos] (letters, digits and "-"), and its end.
std::string tagName(std::string_view line, std::size_t pos, std::size_t& end) {
  std::string name;
  end = pos;
  // Stops at the first character that is not a letter, digit or '-', leaving end there, so the
  // name is empty when line[pos] is none of these.
  while (end < line.size() && (isAsciiLetter(line[end]) || isDigit(line[end]) || line[end] == '-'))
    name += lowerAscii(line[end++]);
  return name;
}

template <std::size_t N>
bool isOneOf(std::string_view name, const std::string_view (&names)[N]) {
  for (const auto candidate : names)
    if (candidate == name) return true;
  return false;
}

// After a tag name: white space, ">", "/>" or the end of the line.
bool endsTagName(std::string_view line, std::size_t pos) {
  // substr clamps, so "/>" is checked without reading past the end.
  return pos >= line.size() || whiteSpaceAt(line, pos) > 0 || line[pos] == '>' || line.substr(pos, 2) == "/>";
}

}  // namespace

// Tests every start position with matchesNoCase, so the cost is the line length times the marker
// length.
bool holdsNoCase(std::string_view line, std::string_view lowerMarker) {
  for (std::size_t pos = 0; pos + lowerMarker.size() <= line.size(); ++pos)
    if (matchesNoCase(line, pos, lowerMarker)) return true;
  return false;
}

// Checks the same Marker cases as htmlBlockStart, in the same order: comment, processing
// instruction and CDATA markers, then "<!" declarations, then the raw element names.
std::string_view htmlBlockEndMarker(std::string_view line) {
  const std::size_t lt = upToThreeSpaces(line);
  for (const auto& marker : kHtmlMarkers)
    if (matchesNoCase(line, lt, marker.start)) return marker.end;
  if (line.substr(lt, 2) == "<!") return ">";
  std::size_t end = 0;
  const std::string name = tagName(line, lt + 1, end);
  if (name == "pre") return "</pre>";
  if (name == "script") return "</script>";
  if (name == "style") return "</style>";
  // Any line that matched none of the earlier cases gets "</textarea>".
  return "</textarea>";
}

// Marker blocks end at an end text, BlankLine blocks at a blank line, BlankLineOnly marks a lone
// tag; "<pre>" gives Marker, "<div class=x>" BlankLine, "<span>" BlankLineOnly and "<span>text"
// None.
HtmlBlockEnd htmlBlockStart(std::string_view line) {
  const std::size_t lt = upToThreeSpaces(line);
  if (lt == npos || lt + 1 >= line.size() || line[lt] != '<') return HtmlBlockEnd::None;
  for (const auto& marker : kHtmlMarkers)
    if (matchesNoCase(line, lt, marker.start)) return HtmlBlockEnd::Marker;
  // A "<!" declaration needs a letter after it, as in "<!DOCTYPE html>".
  if (line[lt + 1] == '!' && lt + 2 < line.size() && isAsciiLetter(line[lt + 2])) return HtmlBlockEnd::Marker;
  const bool closing = line[lt + 1] == '/';
  const std::size_t nameStart = lt + (closing ? 2 : 1);
  if (nameStart >= line.size() || !isAsciiLetter(line[nameStart])) return HtmlBlockEnd::None;
  std::size_t nameEnd = 0;
  const std::string name = tagName(line, nameStart, nameEnd);
  // Raw elements count only in opening tags, and only when the name is followed by white space,
  // ">" or the end, so "<prefix>" is no "pre".
  if (!closing && isOneOf(name, kHtmlRawNames) && (nameEnd >= line.size() || whiteSpaceAt(line, nameEnd) > 0 || line[nameEnd] == '>'))
    return HtmlBlockEnd::Marker;
  // Listed block names count both opening and closing, and even unfinished, so "<div" alone starts
  // a block.
  if (isOneOf(name, kHtmlBlockNames) && endsTagName(line, nameEnd)) return HtmlBlockEnd::BlankLine;
  // Any other complete tag alone on its line.
  const std::string_view rest = trimEnd(line.substr(nameEnd));
  if (rest.empty() || rest.back() != '>' || rest.find('<') != npos) return HtmlBlockEnd::None;
  // After the name the rest must begin with ">", white space or "/>", so "<a:b>" is rejected.
  if (!rest.empty() && rest.front() != '>' && whiteSpaceAt(rest, 0) == 0 && rest.substr(0, 2) != "/>") return HtmlBlockEnd::None;
  return HtmlBlockEnd::BlankLineOnly;
}

// Accepts "[label]:" after at most three spaces, with a label that is not blank and holds no '[';
// "[a]: /x" gives "/x", and an empty view when nothing follows the colon.
std::optional<std::string_view> referenceDefinition(std::string_view line) {
  const std::size_t open = upToThreeSpaces(line);
  if (open == npos || open >= line.size() || line[open] != '[') return std::nullopt;
  std::size_t close = open + 1;
  while (close < line.size() && line[close] != ']') close += line[close] == '\\' ? 2 : 1;
  if (close >= line.size() || close == open + 1 || isBlank(line.substr(open + 1, close - open - 1))) return std::nullopt;
  if (close + 1 >= line.size() || line[close + 1] != ':') return std::nullopt;
  if (line.substr(open + 1, close - open - 1).find('[') != npos) return std::nullopt;
  return jsTrim(line.substr(close + 2));
}

// Only the first two characters after trimming are checked, so "$$ x = 1" opens an equation too.
bool isEquationOpening(std::string_view line) { return jsTrim(line).substr(0, 2) == "$$"; }

// These three tests share afterColons and compare without regard to case: "::: Columns" opens,
// ":::col" or ":::column" starts a column, ":::" alone closes.
bool isColumnsOpening(std::string_view line) {
  const auto rest = afterColons(line);
  return rest && equalsNoCase(*rest, "columns");
}

bool isColumnStart(std::string_view line) {
  const auto rest = afterColons(line);
  return rest && (equalsNoCase(*rest, "col") || equalsNoCase(*rest, "column"));
}

bool afterColonsLine(std::string_view line) { return afterColons(line).has_value(); }

bool isColumnsClosing(std::string_view line) {
  const auto rest = afterColons(line);
  return rest && rest->empty();
}

// Three or more of one of '-', '*' or '_', with spaces and tabs between allowed: "- - -" and "***"
// qualify, "--" and "-*-" do not.
bool isDividerLine(std::string_view line) {
  const char first = firstVisible(line);
  if (first != '-' && first != '*' && first != '_') return false;
  // Three or more of the same character, with spaces or tabs between them allowed.
  std::size_t count = 0;
  for (std::size_t pos = skipWhiteSpace(line, 0); pos < line.size(); ++pos) {
    if (line[pos] == first) {
      ++count;
    } else if (line[pos] != ' ' && line[pos] != '\t') {
      // A different character ends the scan: the line qualifies only if the rest is blank and
      // three markers were already seen.
      return isBlank(line.substr(pos)) && count >= 3;
    }
  }
  return count >= 3;
}

// "<details>" must start at column 0 and the summary must close on the same line;
// "<details><summary>Hi</summary>" gives "Hi".
std::optional<std::string_view> detailsSummary(std::string_view line) {
  constexpr std::string_view kClose = "</summary>";
  if (!matchesNoCase(line, 0, "<details>")) return std::nullopt;
  // Both "<details>" and "<summary>" are 9 characters long, hence the 9 here and below.
  const std::size_t open = skipWhiteSpace(line, 9);
  if (!matchesNoCase(line, open, "<summary>")) return std::nullopt;
  const std::size_t start = open + 9;
  const std::string_view trimmed = trimEnd(line);
  // The size check keeps the closing tag from overlapping the opening one.
  if (trimmed.size() < start + kClose.size() || !matchesNoCase(trimmed, trimmed.size() - kClose.size(), kClose))
    return std::nullopt;
  return trimmed.substr(start, trimmed.size() - kClose.size() - start);
}

// The whole line, ignoring case and trailing white space; leading white space is not allowed.
bool isDetailsClosing(std::string_view line) { return equalsNoCase(trimEnd(line), "</details>"); }

// Any amount of leading white space is skipped here, then one to six hashes; "#5" is not a
// heading.
std::optional<HeadingLine> headingLine(std::string_view line) {
  const std::size_t start = skipWhiteSpace(line, 0);
  std::size_t hashes = 0;
  while (start + hashes < line.size() && line[start + hashes] == '#') ++hashes;
  if (hashes < 1 || hashes > 6) return std::nullopt;
  // An empty heading ("##" alone) is a heading too, as the exporter writes one.
  if (start + hashes < line.size() && whiteSpaceAt(line, start + hashes) == 0) return std::nullopt;
  std::string_view text = trimEnd(line.substr(skipWhiteSpace(line, start + hashes)));
  // A closing run of "#" counts only after white space (or as the whole text), so
  // "C#" keeps its "#".
  std::size_t closing = text.size();
  while (closing > 0 && text[closing - 1] == '#') --closing;
  // "## Title ##" gives "Title", "# C#" keeps "C#", and "## ##" gives an empty heading text.
  if (closing == 0 || whiteSpaceAt(text, closing - 1) > 0) text = trimEnd(text.substr(0, closing));
  return HeadingLine{static_cast<int>(hashes), text};
}

// '>' must be at column 0, then optional white space and "[!" with one or more letters, digits or
// '_' before "]".
std::optional<CalloutLine> calloutLine(std::string_view line) {
  if (line.empty() || line[0] != '>') return std::nullopt;
  const std::size_t open = skipWhiteSpace(line, 1);
  if (line.substr(open, 2) != "[!") return std::nullopt;
  std::size_t end = open + 2;
  while (end < line.size() && isWordChar(line[end])) ++end;
  if (end == open + 2 || end >= line.size() || line[end] != ']') return std::nullopt;
  // "> [!NOTE] Title" gives the kind "NOTE" and the text "Title", trimmed.
  return CalloutLine{line.substr(open + 2, end - open - 2), jsTrim(line.substr(end + 1))};
}

bool startsQuote(std::string_view line) {
  const std::size_t indent = upToThreeSpaces(line);
  return indent != npos && indent < line.size() && line[indent] == '>';
}

// With no '>' in the line, npos + 1 wraps to 0 and nothing is removed; otherwise at most one space
// after the '>' goes too.
std::string_view quoteBody(std::string_view line) {
  line.remove_prefix(line.find('>') + 1);
  if (!line.empty() && line[0] == ' ') line.remove_prefix(1);
  return line;
}

std::optional<TaskLine> taskLine(std::string_view line) {
  const std::size_t marker = skipWhiteSpace(line, 0);
  if (marker >= line.size() || !isBulletMarker(line[marker])) return std::nullopt;
  const std::size_t box = skipWhiteSpace(line, marker + 1);
  // The marker must be followed by white space, then "[ ]", "[x]" or "[X]".
  if (box == marker + 1 || line.size() - box < 3 || line[box] != '[' || line[box + 2] != ']') return std::nullopt;
  const char mark = line[box + 1];
  if (mark != ' ' && mark != 'x' && mark != 'X') return std::nullopt;
  const std::size_t text = skipWhiteSpace(line, box + 3);
  // White space and some text must follow the box, so "- [x]" alone is no task; "- [x] done" gives
  // done and "done".
  if (text == box + 3) return std::nullopt;
  return TaskLine{mark != ' ', line.substr(text)};
}

// Accepts a bullet or one to nine digits followed by '.' or ')', and returns the marker's column,
// the column where the item's content starts, whether it is ordered, its text and its number.
std::optional<ListLine> listLine(std::string_view line) {
  const std::size_t marker = skipWhiteSpace(line, 0);
  if (marker >= line.size()) return std::nullopt;
  std::size_t markerEnd = marker;
  bool ordered = false;
  if (isBulletMarker(line[marker])) {
    markerEnd = marker + 1;
  } else {
    while (markerEnd < line.size() && isDigit(line[markerEnd])) ++markerEnd;
    // At most nine digits: a longer number is text.
    if (markerEnd == marker || markerEnd - marker > 9 || markerEnd >= line.size() ||
        (line[markerEnd] != '.' && line[markerEnd] != ')'))
      return std::nullopt;
    ++markerEnd;
    ordered = true;
  }
  // Columns, not bytes: a leading tab puts the marker at column 4.
  const std::size_t markerColumn = indentColumns(line);
  const std::size_t markerWidth = markerEnd - marker;
  // The digits without the '.' or ')', e.g. "12" for "12)".
  const std::string_view number = ordered ? line.substr(marker, markerWidth - 1) : std::string_view();
  // An item with nothing after its marker gets its content column one past the marker.
  if (markerEnd == line.size()) return ListLine{markerColumn, markerColumn + markerWidth + 1, ordered, {}, number};  // an empty item
  const std::size_t text = skipWhiteSpace(line, markerEnd);
  // A marker needs white space after it, so "-x" and "1.x" are text.
  if (text == markerEnd) return std::nullopt;
  if (text == line.size()) return ListLine{markerColumn, markerColumn + markerWidth + 1, ordered, {}, number};
  const std::size_t spaces = indentColumns(line.substr(markerEnd));
  // Five or more columns after the marker: the item's text is indented code, its content
  // starts one column after the marker.
  if (spaces > 4) return ListLine{markerColumn, markerColumn + markerWidth + 1, ordered, dropColumns(line.substr(markerEnd), 1), number};
  // "  1. item" gives marker column 2, content column 2 + 2 + 1 = 5, text "item" and number "1";
  // "-     code" took the branch above, giving content column 2 and text "    code".
  return ListLine{markerColumn, markerColumn + markerWidth + spaces, ordered, line.substr(text), number};
}

// The line must start with "![" at column 0, and the alt text runs to the first ']', so alt text
// cannot hold brackets.
std::optional<ImageLine> imageLine(std::string_view line) {
  if (!startsWith(line, "![")) return std::nullopt;
  const std::size_t altEnd = line.find(']', 2);
  if (altEnd == npos || altEnd + 1 >= line.size() || line[altEnd + 1] != '(') return std::nullopt;
  const std::size_t addressStart = altEnd + 2;
  std::size_t addressEnd = addressStart;
  while (addressEnd < line.size() && line[addressEnd] != ')' && whiteSpaceAt(line, addressEnd) == 0) ++addressEnd;
  ImageLine image{line.substr(2, altEnd - 2), line.substr(addressStart, addressEnd - addressStart), {}};
  std::size_t pos = addressEnd;
  if (pos < line.size() && line[pos] != ')') {  // white space: a caption must follow
    const std::size_t quote = skipWhiteSpace(line, pos);
    if (quote >= line.size() || line[quote] != '"') return std::nullopt;
    const std::size_t captionEnd = line.find('"', quote + 1);
    if (captionEnd == npos) return std::nullopt;
    image.caption = line.substr(quote + 1, captionEnd - quote - 1);
    pos = captionEnd + 1;
  }
  // Only white space may follow the ')'; `![a](p.png "Cap")` gives alt "a", address "p.png" and
  // caption "Cap", and "![a]()" gives an empty address.
  if (pos >= line.size() || line[pos] != ')') return std::nullopt;
  if (skipWhiteSpace(line, pos + 1) != line.size()) return std::nullopt;
  return image;
}

// "**Tags:**" must start the line and be followed by white space and more text; "**Tags:** `#a`
// `#b`" gives "a" and "b".
std::optional<std::vector<std::string>> tagsLine(std::string_view line) {
  constexpr std::string_view kLabel = "**Tags:**";
  if (!startsWith(line, kLabel)) return std::nullopt;
  const std::size_t space = whiteSpaceAt(line, kLabel.size());
  if (space == 0 || kLabel.size() + space >= line.size()) return std::nullopt;
  std::vector<std::string> tags;
  for (std::size_t open = line.find('`', kLabel.size()); open != npos; open = line.find('`', open + 1)) {
    // A backquote not followed by '#' is skipped and the scan moves on one character, so the spans
    // must begin with "`#" to count.
    if (open + 1 >= line.size() || line[open + 1] != '#') continue;
    const std::size_t close = line.find('`', open + 2);
    if (close == npos) break;
    if (close == open + 2) continue;
    const std::string_view tag = jsTrim(line.substr(open + 2, close - open - 2));
    if (!tag.empty()) tags.emplace_back(tag);
    // The scan resumes after the closing backquote, so it is not taken as the start of another
    // span.
    open = close;
  }
  // A label with no tag span in it is not a tags line.
  if (tags.empty()) return std::nullopt;
  return tags;
}

// Only the first visible character is checked; the row's cells are not.
bool isTableRow(std::string_view line) {
  const std::size_t start = skipWhiteSpace(line, 0);
  return start < line.size() && line[start] == '|';
}

bool isTableDelimiter(std::string_view line) {
  const std::size_t start = skipWhiteSpace(line, 0);
  if (start >= line.size() || line[start] != '|') return false;
  const std::string_view rest = trimEnd(line.substr(start + 1));
  if (rest.size() < 2 || rest.back() != '|') return false;
  // Between the first and last '|' only spaces, colons, hyphens and further pipes may appear, e.g.
  // "|---|:--:|".
  return rest.substr(0, rest.size() - 1).find_first_not_of(" :|-") == npos;
}

bool interruptsParagraph(std::string_view line) {
  if (indentColumns(line) >= 4) return false;  // a continuation line, however it looks
  std::size_t hashes = 0;
  while (hashes < line.size() && line[hashes] == '#') ++hashes;
  // The hashes must start at column 0 here, whereas headingLine skips leading white space, so an
  // indented "## x" continues a paragraph.
  if (hashes >= 1 && hashes <= 6 && (hashes == line.size() || whiteSpaceAt(line, hashes) > 0)) return true;
  if (openingFence(line) || startsQuote(line) || startsWith(line, "![") || isEquationOpening(line)) return true;
  // A BlankLineOnly start, a lone tag that is not a block element, does not end a paragraph.
  if (htmlBlockStart(line) == HtmlBlockEnd::BlankLine || htmlBlockStart(line) == HtmlBlockEnd::Marker) return true;
  // "<details>" must start at column 0; a divider line such as "***" ends the paragraph here,
  // while a "---" under paragraph text was already taken by setextLevel in readParagraph.
  if (matchesNoCase(line, 0, "<details>") || isDividerLine(line) || taskLine(line)) return true;
  // A list item interrupts a paragraph unless it is empty or numbered from other than 1
  // (so a line that starts with a year or a count stays text).
  const auto item = listLine(line);
  return item && !item->text.empty() && (!item->ordered || item->number == "1");
}

}  // namespace vellit::formats
