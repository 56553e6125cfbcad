// The line tests of Markdown import. Each looks at one line (no line feed in it) and says
// whether it has a given form, and if so hands back the parts the block rule needs.
// "Starts with" means at column 0; white space is JavaScript's `\s`.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellit::formats {

// Width of a line's leading white space in columns, a tab counting as 4.
std::size_t indentColumns(std::string_view line);

// The line without its first `columns` columns of leading white space (a tab that
// straddles the limit is removed whole).
std::string_view dropColumns(std::string_view line, std::size_t columns);

struct Fence {
  char marker = '`';          // '`' or '~'
  std::size_t length = 0;     // three or more
  std::size_t indent = 0;     // spaces before the marker run
  std::string_view word;      // the first word of the info text (empty when none)
};
// Up to three spaces, three or more backquotes (an info text without backquotes may
// follow) or three or more tildes (any info text).
std::optional<Fence> openingFence(std::string_view line);
// Up to three spaces, at least `opening.length` of its marker and optional white space.
bool isClosingFence(std::string_view line, const Fence& opening);

// Up to three spaces, a run of "=" (1) or of "-" (2) and optional white space: the level
// of the setext heading whose text the paragraph lines before it are; 0 otherwise.
int setextLevel(std::string_view line);

// Not blank and indented by four columns or more: a line of indented code.
bool isIndentedCodeLine(std::string_view line);

// Raw HTML that starts a block: how the block ends.
enum class HtmlBlockEnd {
  None,           // not the start of an HTML block
  Marker,         // at the first line holding the closing marker (htmlBlockEndMarker)
  BlankLine,      // before the next blank line
  BlankLineOnly,  // the same, but the line cannot interrupt a paragraph
};
HtmlBlockEnd htmlBlockStart(std::string_view line);
// For an HtmlBlockEnd::Marker start: the text whose presence ends the block.
std::string_view htmlBlockEndMarker(std::string_view line);
// Whether the line holds `marker` (compared without ASCII case).
bool holdsNoCase(std::string_view line, std::string_view lowerMarker);

// Up to three spaces and "[label]:": the start of a link reference definition, kept as
// it was written. Hands back the rest of the line, trimmed (the destination and title,
// or empty when they follow on the next lines).
std::optional<std::string_view> referenceDefinition(std::string_view line);

// Trimmed, starts with "$$": the opening of a display equation.
bool isEquationOpening(std::string_view line);

// Trimmed: ":::" (or more colons), optional white space and "columns" (any case).
bool isColumnsOpening(std::string_view line);
// Trimmed: ":::" (or more colons) and "col" or "column" (any case).
bool isColumnStart(std::string_view line);
// Trimmed: only colons, at least three.
bool isColumnsClosing(std::string_view line);
// Trimmed: three or more colons, whatever follows (a line of a columns container).
bool afterColonsLine(std::string_view line);

// Trimmed: exactly "---", "***" or "___".
bool isDividerLine(std::string_view line);

// "<details>", "<summary>", text, "</summary>" (tags in any case): the text.
std::optional<std::string_view> detailsSummary(std::string_view line);
// "</details>" (any case) with optional trailing white space.
bool isDetailsClosing(std::string_view line);

struct HeadingLine {
  int level = 0;
  std::string_view text;  // without the closing "#" run and surrounding white space
};
// Optional white space, one to six "#", white space and at least one more character.
std::optional<HeadingLine> headingLine(std::string_view line);

struct CalloutLine {
  std::string_view kind;   // the word between "[!" and "]"
  std::string_view title;  // the rest of the line, trimmed
};
// ">", optional white space, "[!", a word of letters, digits or underscores, "]".
std::optional<CalloutLine> calloutLine(std::string_view line);

// Up to three spaces and ">".
bool startsQuote(std::string_view line);
// The line without its leading ">" (and the spaces before it) and one following space.
std::string_view quoteBody(std::string_view line);

struct TaskLine {
  bool done = false;
  std::string_view text;
};
// Optional white space, "-", "*" or "+", white space, "[ ]" / "[x]" / "[X]", white space.
std::optional<TaskLine> taskLine(std::string_view line);

struct ListLine {
  std::size_t markerColumn = 0;   // columns of leading white space
  std::size_t contentColumn = 0;  // columns before the item's text
  bool ordered = false;
  std::string_view text;
  std::string_view number;  // the digits of an ordered marker
};
// Optional white space, a marker ("-", "*", "+" or up to nine digits and "." or ")"), then white
// space, or nothing (an empty item).
std::optional<ListLine> listLine(std::string_view line);

struct ImageLine {
  std::string_view alt;
  std::string_view address;
  std::string_view caption;
};
// "![alt](address)" or "![alt](address "caption")" and optional white space to the end.
std::optional<ImageLine> imageLine(std::string_view line);

// "**Tags:**", white space, text holding backquoted "#"-tags: the tags, trimmed; nothing
// when the line holds no tag that is non-empty once trimmed.
std::optional<std::vector<std::string>> tagsLine(std::string_view line);

// Starts with "|" after leading white space.
bool isTableRow(std::string_view line);
// Optional white space, "|", spaces, colons, "|" and "-", then "|" and optional white space.
bool isTableDelimiter(std::string_view line);

// Whether a line ends a paragraph that is being collected (it starts another block).
bool interruptsParagraph(std::string_view line);

}  // namespace vellit::formats
