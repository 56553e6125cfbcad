// The HTML that block content may show, as a table: the element set, what happens to
// every attribute, and the link addresses kept. The interface's sanitiser
// (ui/src/formats/inline-allow-list.ts) applies the same rules to what the editor shows;
// the HTML export applies them to what it writes, so an exported page holds nothing the
// editor would not display.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellit::formats {

// How an element is laid out, which decides where it may stand in valid HTML.
enum class ElementRole {
  Phrasing,   // b, i, a, span …: text-level, holds text-level content only
  Void,       // br, hr: no content, no end tag
  TextBlock,  // p, h1–h6, pre: a block that holds text-level content only
  Flow,       // li, blockquote, td, th: a block that may hold blocks
  List,       // ul, ol: holds list items only
  Table,      // table
  Section,    // thead, tbody
  Row,        // tr
};

struct AllowedElement {
  std::string_view name;       // lower case
  ElementRole role;
  std::string_view writtenAs;  // the HTML5 element written for it ("strike" is written "s")
};

// The element as the allow list knows it (name in lower case), or nullptr when it is not
// allowed and its children take its place.
const AllowedElement* allowedElement(std::string_view lowerName);

// Whether an element is dropped together with everything inside it (script, style).
bool isDroppedWithContent(std::string_view lowerName);

// Whether a link address is kept: trimmed, it starts (in any letter case) with
// "http:", "https:", "mailto:", "tel:", "/", "#" or ".".
bool isAllowedHref(std::string_view value);

// The text and background colours of a style attribute, written as
// "color:…;background-color:…" (either may be missing), or "" when neither is present
// in a safe form: a hex colour, a keyword, or one colour function with no nested
// parentheses (never url(), var() or expression()). Later declarations win.
std::string keptStyle(std::string_view style);

// A colour value in one of the safe forms above, trimmed, or nothing.
std::optional<std::string_view> safeColour(std::string_view value);

// The class that marks a mention chip; the only class kept.
inline constexpr std::string_view kMentionClass = "tm-mention";

}  // namespace vellit::formats
