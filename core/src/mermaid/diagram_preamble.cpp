/*
 * Pulls the preamble out of a diagram source and later draws it into the finished SVG.
 * readPreamble splits the source into line spans. PreambleReader then reads an optional
 * front-matter block and scans every remaining line for directives and accessibility statements.
 * It marks each consumed line blank, and the returned text keeps one entry per original line.
 * decorateSvg takes the filled DiagramPreamble and puts <title> and <desc> right after the root
 * opening tag. When there is a title and no title drawn by the kind, it also enlarges the root and
 * moves the drawing down under a title band.
 */
#include "diagram_preamble.hpp"

#include <algorithm>
#include <vector>

#include "toolkit/diagram_title.hpp"
#include "toolkit/source_text.hpp"
#include "toolkit/svg_format.hpp"
#include "toolkit/text_measure.hpp"

namespace vellit::mermaid {

namespace {

// A title band is as high as the kinds' own: margin, title line, gap.
constexpr double kTitleBand = 30;

// Half-open span [start, end) of one line in the source, its line feed excluded.
struct Line {
  std::size_t start;
  std::size_t end;
};

// The loop runs while start <= size, so a trailing line feed gives a final empty line and an empty
// text gives one empty line: "a\n" gives {0,1} and {2,2}. Joining the spans with line feeds
// rebuilds the text exactly.
std::vector<Line> linesOf(std::string_view text) {
  std::vector<Line> lines;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back({start, end});
    start = end + 1;
  }
  return lines;
}

// The value after `key`, optional white space and ":", or nothing when `line` is not that.
bool keyedValue(std::string_view line, std::string_view key, std::string_view& value) {
  // Matches only at the very start of `line`, so an indented front-matter key is not taken. After
  // the key only white space may come before ':', so "accTitleX: y" and "accDescr {" are rejected.
  if (!line.starts_with(key)) return false;
  const std::size_t colon = skipSpace(line, key.size());
  if (colon >= line.size() || line[colon] != ':') return false;
  value = trimSpace(line.substr(colon + 1));
  return true;
}

// Keeps the line spans of one source and one blank flag per line; frontMatter and statement fill
// the preamble and set flags, then read joins the lines.
class PreambleReader {
 public:
  PreambleReader(std::string_view source, DiagramPreamble& preamble)
      : source_(source), lines_(linesOf(source)), blank_(lines_.size(), false), preamble_(preamble) {}

  std::string read() {
    std::size_t index = frontMatter();
    while (index < lines_.size()) index = statement(index);
    std::string out;
    out.reserve(source_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      if (i > 0) out += '\n';
      if (!blank_[i]) out += text(i);
    }
    return out;
  }

 private:
  std::string_view text(std::size_t i) const { return source_.substr(lines_[i].start, lines_[i].end - lines_[i].start); }

  // A "---" line first (after blank lines) opens front matter that a second "---" line
  // closes; without the closing line nothing is front matter.
  std::size_t frontMatter() {
    std::size_t first = 0;
    while (first < lines_.size() && trimSpace(text(first)).empty()) ++first;
    // Returning 0 leaves every line, a lone "---" included, to statement.
    if (first == lines_.size() || trimSpace(text(first)) != "---") return 0;
    std::size_t close = first + 1;
    while (close < lines_.size() && trimSpace(text(close)) != "---") ++close;
    if (close == lines_.size()) return 0;
    std::vector<std::string_view> inside;
    for (std::size_t i = first + 1; i < close; ++i) inside.push_back(text(i));
    // The settings reader sees only the lines between the markers; the loop below blanks the
    // markers as well.
    readFrontMatterSettings(inside, preamble_.settings);
    for (std::size_t i = first; i <= close; ++i) {
      std::string_view value;
      // Only top-level keys: nested ones ("config:" → "  title:") belong to options.
      if (i > first && i < close && keyedValue(text(i), "title", value)) preamble_.title = yamlScalar(value);
      blank_[i] = true;
    }
    return close + 1;
  }

  // Blanks lines first..last (inclusive); returns the next line's index.
  std::size_t blank(std::size_t first, std::size_t last) {
    // The bound on i makes a `last` past the end harmless; the returned index then reaches or
    // passes the line count, which ends read's loop.
    for (std::size_t i = first; i <= last && i < lines_.size(); ++i) blank_[i] = true;
    return last + 1;
  }

  // The line that holds `marker` at or after line `from`, or the last line.
  std::size_t lineHolding(std::size_t from, std::string_view marker, std::size_t offset) const {
    // On the first line the search skips its first `offset` characters, so the "%%" of the opening
    // "%%{" is not taken as part of a closer. With no closer anywhere, every line to the end
    // belongs to the directive.
    for (std::size_t i = from; i < lines_.size(); ++i)
      if (text(i).find(marker, i == from ? offset : 0) != std::string_view::npos) return i;
    return lines_.size() - 1;
  }

  std::size_t statement(std::size_t index) {
    const std::string_view line = trimSpace(text(index));
    std::string_view value;
    if (line.starts_with("%%{")) {
      const std::size_t last = lineHolding(index, "}%%", 3);
      // `whole` runs from this line's start to the closing line's end, line feeds included. The
      // settings reader gets the text between "%%{" and the first "}%%" after it, or the rest of
      // `whole` when there is none.
      const std::string_view whole = source_.substr(lines_[index].start, lines_[last].end - lines_[index].start);
      const std::size_t start = whole.find("%%{") + 3;
      readDirectiveSettings(whole.substr(start, whole.find("}%%", start) - start), preamble_.settings);
      return blank(index, last);
    }
    if (keyedValue(line, "accTitle", value)) {
      preamble_.accTitle = std::string(value);
      return blank(index, index);
    }
    if (keyedValue(line, "accDescr", value)) {
      preamble_.accDescr = std::string(value);
      return blank(index, index);
    }
    // Reached only when keyedValue failed. "accDescr", optional spaces and "{" open a block, and 8
    // skips "accDescr"; any other such line is left to the kind.
    if (line.starts_with("accDescr")) {
      const std::size_t brace = skipSpace(line, 8);
      if (brace < line.size() && line[brace] == '{') return description(index, line.substr(brace + 1));
    }
    // Every other line stays as written and is not blanked.
    return index + 1;
  }

  // "accDescr {" with its text up to the closing brace, on this line or later ones.
  std::size_t description(std::size_t index, std::string_view rest) {
    // Takes the trimmed text before the first '}' on each line, skips empty pieces and joins the
    // rest with line feeds. Example: "accDescr { Steps" then "of the plan }" gives "Steps\nof the
    // plan". With no '}' the block runs to the last line.
    std::string text_;
    std::size_t i = index;
    for (;;) {
      const std::size_t close = rest.find('}');
      const std::string_view piece = trimSpace(rest.substr(0, close));
      if (!piece.empty()) {
        if (!text_.empty()) text_ += '\n';
        text_ += piece;
      }
      if (close != std::string_view::npos || i + 1 >= lines_.size()) break;
      rest = text(++i);
    }
    preamble_.accDescr = std::move(text_);
    return blank(index, i);
  }

  std::string_view source_;
  std::vector<Line> lines_;
  std::vector<bool> blank_;
  DiagramPreamble& preamble_;
};

// The number in `name="…"` of the root element's opening tag.
double rootNumber(std::string_view openTag, std::string_view name) {
  // The leading space keeps "width" from matching inside a longer name such as "stroke-width". A
  // missing attribute gives 0, and strtod stops at the closing quote.
  const std::string key = " " + std::string(name) + "=\"";
  const std::size_t at = openTag.find(key);
  if (at == std::string_view::npos) return 0;
  return std::strtod(std::string(openTag.substr(at + key.size(), 32)).c_str(), nullptr);
}

// The root element's opening tag with a new size (viewBox, width and height alike).
std::string resizedRoot(std::string_view openTag, double width, double height) {
  const std::string w = formatCoord(width);
  const std::string h = formatCoord(height);
  // Keeps the tag text before the viewBox attribute, then writes the new viewBox, width and height
  // and closes the tag.
  std::string tag(openTag.substr(0, openTag.find(" viewBox=\"")));
  tag += " viewBox=\"0 0 " + w + ' ' + h + "\" width=\"" + w + "\" height=\"" + h + "\">";
  return tag;
}

}  // namespace

std::string readPreamble(std::string_view source, DiagramPreamble& preamble) {
  return PreambleReader(source, preamble).read();
}

std::string decorateSvg(std::string svg, const DiagramPreamble& preamble) {
  const std::size_t openEnd = svg.find('>');
  // Anything that does not start with an <svg tag comes back unchanged.
  if (openEnd == std::string::npos || !svg.starts_with("<svg")) return svg;
  std::string accessible;
  if (!preamble.accTitle.empty()) accessible += "<title>" + escapeXml(preamble.accTitle) + "</title>";
  if (!preamble.accDescr.empty()) accessible += "<desc>" + escapeXml(preamble.accDescr) + "</desc>";

  // A kind that drew its own title marks it with this class; then only <title> and <desc> are
  // inserted.
  const bool band = !preamble.title.empty() && svg.find("class=\"tm-mermaid__title\"") == std::string::npos;
  if (!band) return svg.insert(openEnd + 1, accessible);

  const std::string_view openTag(svg.data(), openEnd + 1);
  // The band never narrows the drawing. It only widens the root when the title line plus a margin
  // on each side is wider.
  const double width = std::max(rootNumber(openTag, "width"),
                                static_cast<double>(textLength(preamble.title)) * kCharWidth + 2 * kMargin);
  const double height = rootNumber(openTag, "height") + kTitleBand;
  std::string out = resizedRoot(openTag, width, height);
  out += accessible;
  writeTitle(out, width, preamble.title);
  // The old content, between the opening tag and the last "</svg>", goes into a group moved down
  // by kTitleBand, so it sits under the title.
  out += "<g transform=\"translate(0 ";
  out += formatCoord(kTitleBand);
  out += ")\">";
  const std::size_t close = svg.rfind("</svg>");
  out.append(svg, openEnd + 1, close - openEnd - 1);
  out += "</g></svg>";
  return out;
}

}  // namespace vellit::mermaid
