// Block → HTML: one writer per block type (the table at the end). Block HTML goes through
// the sanitiser; plain texts (sources, addresses, tags) are escaped; diagram, equation
// and code markup comes from the engines, which escape every text they write.
#include <algorithm>
#include <array>
#include <cmath>

#include "html_export_parts.hpp"
#include "html_sanitize.hpp"
#include "inline_markup.hpp"
#include "text_scan.hpp"
#include "vellit/equation.hpp"
#include "vellit/highlight.hpp"
#include "vellit/json_text.hpp"
#include "vellit/mermaid.hpp"
#include "vellit/text.hpp"

namespace vellit::formats {

namespace {

// A table is padded to its widest row only while that stays within this many cells (or
// the cells it really has), so a few hostile rows cannot make the page quadratic.
constexpr std::size_t kMaxPaddedCells = std::size_t{1} << 20;

// Both helpers keep only the sanitiser's html and ignore its hasBlocks flag. Phrasing is for
// places that must hold text-level content only.
void appendFlow(std::string& out, std::string_view html) { out += sanitizeHtml(html, HtmlContext::Flow).html; }
void appendPhrasing(std::string& out, std::string_view html) { out += sanitizeHtml(html, HtmlContext::Phrasing).html; }

// Block HTML in a text block: a <p> (or the given text-level element) while it holds
// text only, a <div> of the same class when it holds blocks of its own.
void appendTextBlock(std::string& out, std::string_view tag, std::string_view classes, std::string_view html) {
  // The text is sanitised as Flow even when the tag is "p". hasBlocks then chooses a div, because
  // a <p> cannot contain blocks in valid HTML.
  const SanitizedHtml clean = sanitizeHtml(html, HtmlContext::Flow);
  const std::string_view element = clean.hasBlocks ? "div" : tag;
  out += '<';
  out += element;
  // The classes are written as given, without escaping. Every caller here passes a literal.
  if (!classes.empty()) {
    out += " class=\"";
    out += classes;
    out += '"';
  }
  out += '>';
  out += clean.html;
  out += "</";
  out += element;
  out += '>';
}

void writeParagraph(std::string& out, const BlockView& block, std::size_t) {
  // A paragraph has no class. This writer also serves every type missing from kWriters.
  appendTextBlock(out, "p", "", block.content);
}

// A heading shows text only; one with no text to show (an empty block, or only markup
// the allow list drops) writes nothing, as a heading needs text.
void appendHeading(std::string& out, int level, std::string_view className, std::string_view html) {
  const std::string clean = sanitizeHtml(html, HtmlContext::Phrasing).html;
  if (isBlank(blockPlainText(clean))) return;
  // The level is 1..6 here (title passes 1, exportHeadingLevel clamps), so one digit character is
  // enough: level 3 gives '3' and "<h3".
  const char digit = static_cast<char>('0' + level);
  out += "<h";
  out += digit;
  out += " class=\"";
  out += className;
  out += "\">";
  out += clean;
  out += "</h";
  out += digit;
  out += '>';
}

void writeTitle(std::string& out, const BlockView& block, std::size_t) {
  appendHeading(out, 1, "vl-title", block.content);
}

void writeHeading(std::string& out, const BlockView& block, std::size_t) {
  appendHeading(out, exportHeadingLevel(block), "vl-heading", block.content);
}

void writeQuote(std::string& out, const BlockView& block, std::size_t) {
  out += "<blockquote class=\"vl-quote\">";
  appendFlow(out, block.content);
  out += "</blockquote>";
}

void writeDivider(std::string& out, const BlockView&, std::size_t) { out += "<hr class=\"vl-divider\">"; }

// A source block that its engine could not draw: the message, then the source.
void appendRenderFailure(std::string& out, std::string_view message, std::string_view source) {
  out += "<div class=\"vl-render-error\"><p class=\"vl-render-error__message\">";
  appendEscapedHtmlText(out, message);
  out += "</p><pre class=\"vl-code\"><code>";
  // HTML parsers drop a line feed directly after <pre>, so a source that starts with one gets an
  // extra line feed to keep it.
  if (source.starts_with('\n')) out += '\n';
  appendEscapedHtmlText(out, source);
  out += "</code></pre></div>";
}

void writeCode(std::string& out, const BlockView& block, std::size_t) {
  // A missing or non-text "lang" is passed as "" to resolveLanguage. A label is written for each
  // entry of codeLanguages whose id matches, and none for plaintext.
  const std::string_view language = resolveLanguage(metaText(block, "lang").value_or(""));
  out += "<div class=\"vl-code-block\">";
  if (language != "plaintext") {
    for (const auto& known : codeLanguages()) {
      if (known.id != language) continue;
      out += "<div class=\"vl-code-block__lang\">";
      appendEscapedHtmlText(out, known.label);
      out += "</div>";
    }
  }
  out += "<pre class=\"vl-code\"><code>";
  // Same rule as for failed sources: an extra line feed stands in for the one the parser drops
  // after <pre>.
  if (block.content.starts_with('\n')) out += '\n';
  out += highlightCode(block.content, language);
  out += "</code></pre></div>";
}

// The leading space lets the class be appended directly after the figure's other classes.
std::string_view bareClass(const BlockView& block) { return metaIsTrue(block, "bare") ? " vl-figure--bare" : ""; }

void writeMermaid(std::string& out, const BlockView& block, std::size_t) {
  MermaidOptions options;
  // The edge style is set only when "edgeStyle" is text; otherwise MermaidOptions keeps its
  // default.
  if (const auto style = metaText(block, "edgeStyle")) options.edgeStyle = edgeStyleNamed(*style);
  const RenderResult rendered = renderMermaid(block.content, options);
  out += "<figure class=\"vl-figure vl-diagram";
  out += bareClass(block);
  out += "\">";
  // On failure the figure holds the engine's message and the escaped source in place of the
  // drawing.
  if (rendered.ok()) {
    out += rendered.value;
  } else {
    appendRenderFailure(out, rendered.error, block.content);
  }
  out += "</figure>";
}

void writeEquation(std::string& out, const BlockView& block, std::size_t) {
  const EquationResult rendered = renderEquation(block.content);
  out += "<figure class=\"vl-figure vl-equation";
  out += bareClass(block);
  out += "\">";
  if (rendered.ok()) {
    out += rendered.value.svg;
  } else {
    appendRenderFailure(out, rendered.error, block.content);
  }
  out += "</figure>";
}

struct CalloutKind {
  std::string_view variant;
  std::string_view icon;  // a character that reads as the editor's icon
};
constexpr std::array<CalloutKind, 4> kCalloutKinds = {{
    {"info", "i"},
    {"warning", "!"},
    {"success", "\u2713"},
    {"danger", "\u00D7"},
}};

// A kind outside the four shows the box without kind colouring and without an icon.
void writeCallout(std::string& out, const BlockView& block, std::size_t) {
  // A missing or non-text variant counts as "info". Unknown text such as "note" matches no entry
  // in the table.
  const std::string_view variant = metaText(block, "variant").value_or("info");
  const auto kind = std::find_if(kCalloutKinds.begin(), kCalloutKinds.end(),
                                 [&](const CalloutKind& k) { return k.variant == variant; });
  out += "<div class=\"vl-callout";
  if (kind != kCalloutKinds.end()) {
    out += " vl-callout--";
    out += kind->variant;
  }
  out += "\" role=\"note\">";
  if (kind != kCalloutKinds.end()) {
    out += "<span class=\"vl-callout__icon\" aria-hidden=\"true\">";
    out += kind->icon;
    out += "</span>";
  }
  out += "<div class=\"vl-callout__main\">";
  // The title goes through appendTextBlock, so a title that holds block markup is written as a div
  // with the same class.
  if (const auto title = metaText(block, "title")) appendTextBlock(out, "p", "vl-callout__title", *title);
  out += "<div class=\"vl-callout__text\">";
  appendFlow(out, block.content);
  out += "</div></div></div>";
}

// `width` when it is a whole number of percent from 1 to 100.
std::optional<std::string_view> imageWidth(const BlockView& block) {
  const std::string_view width = metaText(block, "width").value_or("");
  // A length of 2 to 4 characters allows "1%" through "100%". For "50%", the digits are "50" and
  // the percent is 50.
  if (width.size() < 2 || width.size() > 4 || width.back() != '%') return std::nullopt;
  const std::string_view digits = width.substr(0, width.size() - 1);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  // At most three digits reach stoi, so it cannot overflow. "007%" passes as 7 and is written back
  // unchanged.
  const int percent = std::stoi(std::string(digits));
  if (percent < 1 || percent > 100) return std::nullopt;
  return width;
}

// The figure's alignment and width: a size preset, a dragged percentage (written as its
// style) or the picture's natural width.
std::string imageClasses(const BlockView& block) {
  std::string classes = "vl-image";
  const std::string_view align = metaText(block, "align").value_or("center");
  // Any alignment other than "left" or "right", an absent one included, is centred.
  classes += align == "left" ? " vl-image--left" : align == "right" ? " vl-image--right" : " vl-image--center";
  const std::string_view size = metaText(block, "size").value_or("");
  // A preset does not cancel a valid width: size "small" with width "50%" gets the small class,
  // and writeImage still writes style="width:50%".
  if (size == "small" || size == "medium" || size == "large" || size == "full") {
    classes += " vl-image--";
    classes += size;
  } else if (!imageWidth(block)) {
    classes += " vl-image--natural";
  }
  return classes;
}

void writeImage(std::string& out, const BlockView& block, std::size_t) {
  // A blank address writes nothing at all, not even an empty figure.
  if (isBlank(block.content)) return;  // no picture chosen yet
  out += "<figure class=\"";
  out += imageClasses(block);
  out += '"';
  if (const auto width = imageWidth(block)) {
    out += " style=\"width:";
    out += *width;
    out += '"';
  }
  out += '>';
  // imageAddress refuses absolute local paths and schemes other than http, https and data:image/.
  // A refused address is shown as text in the figure.
  if (const auto address = imageAddress(block.content)) {
    out += "<img src=\"";
    appendAttributeText(out, *address);
    out += "\" alt=\"";
    appendAttributeText(out, metaText(block, "alt").value_or(""));
    out += "\" loading=\"lazy\">";
  } else {
    out += "<p class=\"vl-image__refused\">Image not shown: ";
    appendEscapedHtmlText(out, jsTrim(block.content));
    out += "</p>";
  }
  // A caption that has no text once stripped of markup writes no figcaption.
  if (const auto caption = metaText(block, "caption"); caption && !isBlank(blockPlainText(*caption))) {
    out += "<figcaption>";
    appendFlow(out, *caption);
    out += "</figcaption>";
  }
  out += "</figure>";
}

void writeLink(std::string& out, const BlockView& block, std::size_t) {
  const std::string_view address = jsTrim(block.content);
  if (address.empty()) return;
  const std::string_view title = metaText(block, "title").value_or("");
  const auto href = linkCardHref(address);
  out += "<p class=\"vl-link\">";
  out += href ? "<a class=\"vl-link__card\" href=\"" : "<span class=\"vl-link__card\"";
  if (href) {
    appendAttributeText(out, *href);
    out += '"';
  }
  out += "><span class=\"vl-link__icon\" aria-hidden=\"true\">\u2197</span><span class=\"vl-link__body\">";
  out += "<span class=\"vl-link__title\">";
  // A blank title falls back to the address, so the card always shows some text.
  appendEscapedHtmlText(out, isBlank(title) ? address : title);
  out += "</span><span class=\"vl-link__address\">";
  appendEscapedHtmlText(out, address);
  // The closing tags match the element that was opened, either an a or a span.
  out += href ? "</span></span></a></p>" : "</span></span></span></p>";
}

void writeToggle(std::string& out, const BlockView& block, std::size_t) {
  // The open attribute is written only when "open" is the boolean true.
  out += metaIsTrue(block, "open") ? "<details class=\"vl-toggle\" open>" : "<details class=\"vl-toggle\">";
  out += "<summary>";
  appendPhrasing(out, block.content);
  out += "</summary><div class=\"vl-toggle__body\">";
  // Without a text "body", the body div is still written, but empty.
  if (const auto body = metaText(block, "body")) appendFlow(out, *body);
  out += "</div></details>";
}

// The grid as the editor shows it: entries that are not lists dropped, cells that are not
// text as their text form, short rows padded; without any row, the editor's default.
std::vector<std::vector<std::string>> tableRows(const BlockView& block) {
  std::vector<std::vector<std::string>> rows;
  const Json* stored = metaValue(block, "rows");
  std::size_t cells = 0;
  // widest starts at 1, so when every row is an empty list, each row is padded to one empty cell.
  std::size_t widest = 1;
  if (stored != nullptr && stored->is_array()) {
    for (const auto& row : *stored) {
      if (!row.is_array()) continue;
      auto& kept = rows.emplace_back();
      for (const auto& cell : row) kept.push_back(cell.is_string() ? cell.get<std::string>() : jsStringOf(cell));
      cells += kept.size();
      widest = std::max(widest, kept.size());
    }
  }
  // Without any list row, the default is a header row of three named columns and two empty rows.
  if (rows.empty()) return {{"Column 1", "Column 2", "Column 3"}, {"", "", ""}, {"", "", ""}};
  // The grid is padded only if the padded size stays within max(2^20, real cells). For example,
  // 100 rows with a widest row of 10 give 1000 cells and are padded. 1000 rows with one row of a
  // million cells exceed both limits, so each row keeps its own length.
  if (widest * rows.size() <= std::max(kMaxPaddedCells, cells))
    for (auto& row : rows) row.resize(widest);
  return rows;
}

std::string_view cellAlignment(const BlockView& block, std::size_t column) {
  const Json* alignment = metaValue(block, "align");
  // Alignment is read per column index. A column past the end of the list, or an entry that is not
  // text, gets no class.
  if (alignment == nullptr || !alignment->is_array() || column >= alignment->size() || !(*alignment)[column].is_string())
    return "";
  const auto& value = (*alignment)[column].get_ref<const std::string&>();
  if (value == "left") return " class=\"vl-align-left\"";
  if (value == "center") return " class=\"vl-align-center\"";
  if (value == "right") return " class=\"vl-align-right\"";
  return "";
}

void writeTable(std::string& out, const BlockView& block, std::size_t) {
  const auto rows = tableRows(block);
  out += "<div class=\"vl-table\"><table>";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // The first row is always the header, in thead with th cells. tableRows never returns an empty
    // grid, so thead is always written.
    if (r == 0) out += "<thead>";
    if (r == 1) out += "<tbody>";
    out += "<tr>";
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      out += r == 0 ? "<th scope=\"col\"" : "<td";
      out += cellAlignment(block, c);
      out += '>';
      appendFlow(out, rows[r][c]);
      out += r == 0 ? "</th>" : "</td>";
    }
    out += "</tr>";
    if (r == 0) out += "</thead>";
  }
  // tbody was opened only when a second row existed, so it is closed only then.
  if (rows.size() > 1) out += "</tbody>";
  out += "</table></div>";
}

void writeTags(std::string& out, const BlockView& block, std::size_t) {
  const Json* tags = metaValue(block, "tags");
  if (tags == nullptr || !tags->is_array()) return;
  // Items are collected first, so a list without any usable tag writes no empty <ul>.
  std::string items;
  for (const auto& tag : *tags) {
    if (!tag.is_string() || isBlank(tag.get_ref<const std::string&>())) continue;
    items += "<li class=\"vl-tag\">#";
    // Each tag is trimmed and shown after "#": " work " becomes "#work".
    appendEscapedHtmlText(items, jsTrim(tag.get_ref<const std::string&>()));
    items += "</li>";
  }
  if (items.empty()) return;
  out += "<ul class=\"vl-tags\">";
  out += items;
  out += "</ul>";
}

// The mention field's text as typed; its line breaks kept.
void writeMention(std::string& out, const BlockView& block, std::size_t) {
  if (isBlank(block.content)) return;
  out += "<p class=\"vl-mention\">";
  // Each line break becomes <br>: "a\nb" gives "a<br>b". A trailing line break leaves a trailing
  // <br> before an empty last piece.
  for (std::size_t start = 0;;) {
    const std::size_t end = block.content.find('\n', start);
    // With npos as the count, substr takes the rest of the text.
    appendEscapedHtmlText(out, block.content.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    out += "<br>";
    start = end + 1;
  }
  out += "</p>";
}

void writeColumns(std::string& out, const BlockView& block, std::size_t nesting) {
  const Json* columns = metaValue(block, "columns");
  // A missing or empty list of columns writes nothing, not even the wrapper.
  if (columns == nullptr || !columns->is_array() || columns->empty()) return;
  out += "<div class=\"vl-columns\">";
  for (const auto& column : *columns) {
    out += "<div class=\"vl-column\">";
    // Each nested columns block adds 1 to nesting. At kMaxHtmlNesting, or when a column is not a
    // list, the column div is left empty.
    if (column.is_array() && nesting < kMaxHtmlNesting) {
      std::vector<BlockView> blocks;
      for (const auto& element : column)
        if (const auto view = BlockView::of(element)) blocks.push_back(*view);
      appendBlocksHtml(out, blocks, nesting + 1);
    }
    out += "</div>";
  }
  out += "</div>";
}

using Writer = void (*)(std::string& out, const BlockView& block, std::size_t nesting);

// Pairs a block type with the function that writes it.
struct TypeWriter {
  std::string_view type;
  Writer write;
};

// List items (bullet, numbered, to-do) are written by the list runs around them
// (appendBlocksHtml); every type not listed here is written as a paragraph.
constexpr TypeWriter kWriters[] = {
    {"title", writeTitle},       {"paragraph", writeParagraph}, {"heading", writeHeading},
    {"code", writeCode},         {"mermaid", writeMermaid},     {"equation", writeEquation},
    {"quote", writeQuote},       {"divider", writeDivider},     {"callout", writeCallout},
    {"image", writeImage},       {"link", writeLink},           {"toggle", writeToggle},
    {"table", writeTable},       {"columns", writeColumns},     {"mention", writeMention},
    {"tags", writeTags},
};

}  // namespace

void appendBlockHtml(std::string& out, const BlockView& block, std::size_t nesting) {
  // The first entry whose type matches writes the block. `return` hands on the void call and ends
  // the search.
  for (const auto& entry : kWriters)
    if (entry.type == block.type) return entry.write(out, block, nesting);
  writeParagraph(out, block, nesting);
}

void appendListItemHtml(std::string& out, const BlockView& block) {
  // Only to-do items get a box, and its done state is read from "done". Other list kinds write
  // just their content, and the caller writes the <li> tags around it.
  if (block.type == "todo") {
    const bool done = metaIsTrue(block, "done");
    // The box is an empty span, so role="img" and aria-label carry its state for assistive
    // technology.
    out += done ? "<span class=\"vl-todo__box vl-todo__box--done\" role=\"img\" aria-label=\"Done\"></span>"
                : "<span class=\"vl-todo__box\" role=\"img\" aria-label=\"Not done\"></span>";
    out += "<div class=\"vl-todo__text\">";
    appendFlow(out, block.content);
    out += "</div>";
    return;
  }
  appendFlow(out, block.content);
}

}  // namespace vellit::formats
