/*
 * Splits labels into lines and wraps them, measuring every length in UTF-16 code units through
 * utf16Length. The line lists are views into the label, so the label must outlive them, while
 * wrapLabel and wrapText return owned strings. The split functions share splitAtBreaks and differ
 * only in whether line feeds break and whether pieces are trimmed. The width and count functions
 * skip splitting when the label contains no '<'.
 */
#include "text_measure.hpp"

#include <algorithm>

#include "source_text.hpp"
#include "vellit/text.hpp"

namespace vellit::mermaid {

std::size_t textLength(std::string_view text) { return utf16Length(text); }

std::size_t longestLine(const std::vector<std::string_view>& lines) {
  std::size_t longest = 0;
  for (const auto line : lines) longest = std::max(longest, textLength(line));
  return longest;
}

std::size_t breakTagLength(std::string_view text, std::size_t pos, bool anyCase) {
  // Near the end of the text this view is shorter than three bytes and never matches. Example:
  // "<br />x" at 0 skips the space to 4, takes the '/' and returns 6; "<brx>" returns 0.
  const std::string_view head = text.substr(pos, 3);
  if (anyCase ? !equalsIgnoringCase(head, "<br") : head != "<br") return 0;
  std::size_t i = skipSpace(text, pos + 3);
  if (i < text.size() && text[i] == '/') ++i;
  if (i < text.size() && text[i] == '>') return i + 1 - pos;
  return 0;
}

namespace {

std::vector<std::string_view> splitAtBreaks(std::string_view label, bool anyCase, bool atLineFeeds) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i < label.size();) {
    std::size_t tag = label[i] == '<' ? breakTagLength(label, i, anyCase) : 0;
    if (tag == 0 && atLineFeeds && label[i] == '\n') tag = 1;
    if (tag == 0) {
      ++i;
      continue;
    }
    pieces.push_back(label.substr(start, i - start));
    i += tag;
    start = i;
  }
  // The text after the last break is always added, so the result has one piece more than there are
  // breaks: "a<br>" gives {"a", ""} and an empty label gives {""}.
  pieces.push_back(label.substr(start));
  return pieces;
}

// Length in UTF-16 units of the code point that starts with `lead`.
std::size_t unitsOfLead(unsigned char lead) { return lead >= 0xF0 ? 2 : 1; }

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::vector<std::string_view> splitLabelLines(std::string_view label) {
  auto lines = splitAtBreaks(label, /*anyCase=*/true, /*atLineFeeds=*/true);
  for (auto& line : lines) line = trimSpace(line);
  return lines;
}

std::vector<std::string_view> edgeLabelLines(std::string_view label) {
  return splitAtBreaks(label, /*anyCase=*/true, /*atLineFeeds=*/false);
}

std::vector<std::string_view> textLines(std::string_view label) {
  auto lines = splitAtBreaks(label, /*anyCase=*/true, /*atLineFeeds=*/false);
  for (auto& line : lines) line = trimSpace(line);
  return lines;
}

std::size_t labelWidth(std::string_view label) {
  // Without a '<', the whole label counts as one untrimmed line, line feeds included;
  // labelLineCount likewise gives 1.
  if (label.find('<') == std::string_view::npos) return textLength(label);
  return longestLine(textLines(label));
}

std::size_t labelLineCount(std::string_view label) {
  if (label.find('<') == std::string_view::npos) return 1;
  return textLines(label).size();
}

std::vector<std::string> wrapLabel(std::string_view label, std::size_t width) {
  if (label.find('<') == std::string_view::npos) return wrapText(label, width);  // no break tags
  std::vector<std::string> lines;
  for (const auto piece : textLines(label)) {
    if (piece.empty()) continue;
    for (auto& line : wrapText(piece, width)) lines.push_back(std::move(line));
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

std::vector<std::string> wrapText(std::string_view text, std::size_t width) {
  if (width == 0) width = 1;
  std::vector<std::string> lines;
  std::string line;
  std::size_t lineLength = 0;  // in UTF-16 units
  for (std::size_t pos = skipSpace(text, 0); pos < text.size(); pos = skipSpace(text, pos)) {
    const std::size_t wordEnd = findSpace(text, pos);
    const std::string_view word = text.substr(pos, wordEnd - pos);
    pos = wordEnd;
    const std::size_t wordLength = textLength(word);
    if (!line.empty() && lineLength + 1 + wordLength > width) {
      lines.push_back(std::move(line));
      line.clear();
      lineLength = 0;
    }
    if (!line.empty()) {
      line += ' ';
      ++lineLength;
    }
    line += word;
    lineLength += wordLength;
    if (lineLength <= width) continue;
    // Cut the overlong line into pieces of `width` units in one pass, keeping the rest.
    std::size_t cut = 0;
    // Example: the word "abcdefg" at width 3 emits "abc" and "def", then keeps "g" as the start of
    // the current line, which later words may join.
    while (lineLength > width) {
      std::size_t end = cut;
      std::size_t units = 0;
      while (end < line.size()) {
        const std::size_t next = unitsOfLead(static_cast<unsigned char>(line[end]));
        // The units > 0 test always takes at least one character, so a surrogate pair of 2 units
        // still goes out alone at width 1 and the loop keeps moving.
        if (units + next > width && units > 0) break;
        units += next;
        ++end;
        while (end < line.size() && isContinuation(static_cast<unsigned char>(line[end]))) ++end;
      }
      lines.emplace_back(line, cut, end - cut);
      cut = end;
      lineLength -= units;
    }
    line.erase(0, cut);
  }
  if (!line.empty()) lines.push_back(std::move(line));
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace vellit::mermaid
