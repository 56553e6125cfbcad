// Markdown import: blocks kept as they were written (indented code, raw HTML, link
// reference definitions, "$$" display equations), so that opening and saving a file
// changes nothing the reader sees.
#include <algorithm>
#include <string>

#include "block_meta.hpp"
#include "inline_markup.hpp"
#include "markdown_block_parser.hpp"
#include "markdown_lines.hpp"
#include "text_scan.hpp"
#include "vellit/text.hpp"

namespace vellit::formats {

namespace {

// Lines joined with line feeds, escaped as text: a paragraph that shows the source and is
// written back exactly as it was read.
std::string escapedLines(LineView lines) {
  std::string html;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) html += '\n';
    appendEscapedHtmlText(html, lines[i]);
  }
  return html;
}

}  // namespace

bool BlockParser::readIndentedCode(std::string_view line) {
  if (!isIndentedCodeLine(line)) return false;
  std::size_t end = cursor_ + 1;  // one past the last code line
  for (std::size_t next = end; next < lines_.size(); ++next) {
    if (isIndentedCodeLine(lines_[next])) {
      end = next + 1;
    } else if (!isBlankAt(next)) {
      break;
    }
  }
  std::string source;
  for (std::size_t i = cursor_; i < end; ++i) {
    if (i > cursor_) source += '\n';
    source += dropColumns(lines_[i], 4);
  }
  cursor_ = end;
  emit(newBlock("code", std::move(source)));
  return true;
}

bool BlockParser::readHtmlBlock(std::string_view line) {
  const HtmlBlockEnd end = htmlBlockStart(line);
  if (end == HtmlBlockEnd::None) return false;
  std::size_t next = cursor_;
  if (end == HtmlBlockEnd::Marker) {
    const std::string_view marker = htmlBlockEndMarker(line);
    // The start line may close the block itself (after its opening marker).
    const std::size_t afterStart = skipWhiteSpace(line, 0) + 2;
    bool closed = holdsNoCase(line.substr(afterStart), marker);
    for (++next; !closed && next < lines_.size(); ++next) closed = holdsNoCase(lines_[next], marker);
  } else {
    while (next < lines_.size() && !isBlankAt(next)) ++next;
  }
  emit(newBlock("paragraph", escapedLines(lines_.subspan(cursor_, next - cursor_))));
  cursor_ = next;
  return true;
}

namespace {

// The closing character of a title that opens with `open`, or '\0' when `open` opens none.
char titleClose(char open) { return open == '"' ? '"' : open == '\'' ? '\'' : open == '(' ? ')' : '\0'; }

}  // namespace

// A definition may go on over the next lines: its destination alone on the next line, a
// title on the line after the destination, a title over several lines.
bool BlockParser::readDefinition(std::string_view line) {
  const auto rest = referenceDefinition(line);
  if (!rest) return false;
  std::size_t next = cursor_ + 1;
  const auto nonBlankAt = [&](std::size_t index) { return index < lines_.size() && !isBlankAt(index); };
  std::string_view text = *rest;
  if (text.empty()) {
    if (!nonBlankAt(next)) return false;
    text = jsTrim(lines_[next++]);
  }
  // The destination: "<…>" (spaces allowed inside), else a run without white space.
  std::size_t destinationEnd = 0;
  if (text[0] == '<' && text.find('>') != std::string_view::npos) {
    destinationEnd = text.find('>') + 1;
  } else {
    while (destinationEnd < text.size() && whiteSpaceAt(text, destinationEnd) == 0) ++destinationEnd;
  }
  std::string_view title = jsTrim(text.substr(destinationEnd));
  if (title.empty() && nonBlankAt(next) && titleClose(jsTrim(lines_[next])[0]) != '\0') title = jsTrim(lines_[next++]);
  if (!title.empty() && titleClose(title[0]) != '\0') {
    const char close = titleClose(title[0]);
    bool closed = title.size() > 1 && title.back() == close;
    std::size_t end = next;
    while (!closed && nonBlankAt(end)) closed = trimEnd(lines_[end++]).back() == close;
    if (closed) next = std::max(next, end);
  }
  emit(newBlock("paragraph", escapedLines(lines_.subspan(cursor_, next - cursor_))));
  cursor_ = next;
  return true;
}

bool BlockParser::readEquation(std::string_view line) {
  if (!isEquationOpening(line)) return false;
  std::string_view first = jsTrim(line).substr(2);
  std::string source;
  std::size_t next = cursor_ + 1;
  if (first.size() >= 2 && first.substr(first.size() - 2) == "$$") {  // "$$ x $$" on one line
    source = jsTrim(first.substr(0, first.size() - 2));
  } else {
    source = jsTrim(first);
    for (; next < lines_.size(); ++next) {
      const std::string_view text = trimEnd(lines_[next]);
      const bool closing = text.size() >= 2 && text.substr(text.size() - 2) == "$$";
      const std::string_view part = closing ? text.substr(0, text.size() - 2) : lines_[next];
      if (!closing || !isBlank(part)) {
        if (!source.empty()) source += '\n';
        source += closing ? trimEnd(part) : part;
      }
      if (closing) {
        ++next;
        break;
      }
    }
  }
  cursor_ = next;
  emit(newBlock("equation", std::move(source)));
  return true;
}

}  // namespace vellit::formats
