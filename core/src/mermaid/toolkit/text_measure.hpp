// The text measurement model shared by every diagram kind. No font is ever measured:
// a character is 7 units wide and a line 18 high, whatever the character. Lengths count
// UTF-16 code units, as the interface counts characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vellit::mermaid {

inline constexpr double kMargin = 24;       // outer margin of every diagram
inline constexpr double kCharWidth = 7;     // estimated width of one character
inline constexpr double kLineHeight = 18;   // height of one text line
inline constexpr double kArrowGap = 8;      // edges stop this short of the target's side

// Length in characters (UTF-16 code units).
std::size_t textLength(std::string_view text);

// The longest of `lines` in characters; 0 for none.
std::size_t longestLine(const std::vector<std::string_view>& lines);

// A node label's lines: split at every "<br>", "<br/>" or "<br />" (white space allowed
// before the slash, any letter case) and at every line feed; each piece trimmed.
// Example: splitLabelLines("a<br> b\nc") == {"a", "b", "c"}.
std::vector<std::string_view> splitLabelLines(std::string_view label);

// An edge label's lines: split at the same break tags in any letter case, not at line
// feeds, and not trimmed. Example: edgeLabelLines("x<BR/>y") == {"x", "y"}.
std::vector<std::string_view> edgeLabelLines(std::string_view label);

// The lines of a label of any kind other than graph nodes and edges: split at the break
// tags in any letter case ("<br>", "<BR/>", "<br />" …), each piece trimmed.
// Example: textLines("a <br/>b") == {"a", "b"}.
std::vector<std::string_view> textLines(std::string_view label);

// A label's width in characters (its longest line) and its number of lines.
std::size_t labelWidth(std::string_view label);
std::size_t labelLineCount(std::string_view label);

// A label broken at its break tags (textLines), then each piece wrapped to `width`
// characters (wrapText); empty pieces are dropped. Gives one empty line for an empty label.
// Example: wrapLabel("a<br>bb cc", 5) == {"a", "bb cc"}.
std::vector<std::string> wrapLabel(std::string_view label, std::size_t width);

// Breaks `text` into lines of at most `width` characters at runs of white space; a word
// longer than a line is cut into pieces of `width` characters (never inside a code
// point). Gives one empty line when the text has no words.
// Example: wrapText("aa bb cc", 5) == {"aa bb", "cc"}.
std::vector<std::string> wrapText(std::string_view text, std::size_t width);

// The length of a `<br>` tag starting at text[pos] ("<br", optional white space, optional
// "/", ">"), or 0. `anyCase` also accepts "<BR>", "<Br/>" …
std::size_t breakTagLength(std::string_view text, std::size_t pos, bool anyCase);

}  // namespace vellit::mermaid
