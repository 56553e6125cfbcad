// The allow list of block HTML as tables; the rules are described in html_allow_list.hpp.
#include "html_allow_list.hpp"

#include <array>

#include "text_scan.hpp"
#include "vellit/text.hpp"

namespace vellit::formats {

namespace {

using enum ElementRole;

// The inline elements, then the block elements that imported quotes and callouts hold.
// "font" is obsolete in HTML5: it is written as a span whose style carries its colour.
constexpr std::array<AllowedElement, 35> kAllowedElements = {{
    {"b", Phrasing, "b"},           {"strong", Phrasing, "strong"}, {"i", Phrasing, "i"},
    {"em", Phrasing, "em"},         {"u", Phrasing, "u"},           {"s", Phrasing, "s"},
    {"strike", Phrasing, "s"},      {"del", Phrasing, "del"},       {"sup", Phrasing, "sup"},
    {"sub", Phrasing, "sub"},       {"code", Phrasing, "code"},     {"a", Phrasing, "a"},
    {"span", Phrasing, "span"},     {"font", Phrasing, "span"},     {"br", Void, "br"},
    {"mark", Phrasing, "mark"},
    {"p", TextBlock, "p"},          {"h1", TextBlock, "h1"},        {"h2", TextBlock, "h2"},
    {"h3", TextBlock, "h3"},        {"h4", TextBlock, "h4"},        {"h5", TextBlock, "h5"},
    {"h6", TextBlock, "h6"},        {"ul", List, "ul"},             {"ol", List, "ol"},
    {"li", Flow, "li"},             {"table", Table, "table"},      {"thead", Section, "thead"},
    {"tbody", Section, "tbody"},    {"tr", Row, "tr"},              {"th", Flow, "th"},
    {"td", Flow, "td"},             {"pre", TextBlock, "pre"},      {"hr", Void, "hr"},
    {"blockquote", Flow, "blockquote"},
}};

// These elements vanish together with their text, unlike unknown elements, whose children take
// their place.
constexpr std::array<std::string_view, 2> kDroppedWithContent = {"script", "style"};

// Relative addresses start with "/", "#" or ".". An address with any other scheme, or with none,
// matches no prefix.
constexpr std::array<std::string_view, 7> kAllowedHrefPrefixes = {"http:", "https:", "mailto:", "tel:", "/", "#", "."};

// The only style properties kept, in the order they are written back.
constexpr std::array<std::string_view, 2> kAllowedStyleProperties = {"color", "background-color"};

// A function name is compared whole and in any letter case, so "RGB(…)" is accepted and the order
// of the entries does not matter.
constexpr std::array<std::string_view, 9> kColourFunctions = {"rgba", "rgb", "hsla", "hsl", "hwb",
                                                            "lab",  "lch", "oklab", "oklch"};

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (lowerAscii(c) >= 'a' && lowerAscii(c) <= 'f'); }
bool isLetter(char c) { return lowerAscii(c) >= 'a' && lowerAscii(c) <= 'z'; }

// Inside a colour function: digits, letters, white space and . , % / + - only.
bool isColourArgument(char c) {
  // The range '\t'..'\r' covers tab, line feed, vertical tab, form feed and carriage return.
  // Parentheses are not allowed, so nothing nested such as url( can appear inside.
  return isLetter(c) || (c >= '0' && c <= '9') || c == ' ' || (c >= '\t' && c <= '\r') || c == '.' || c == ',' ||
         c == '%' || c == '/' || c == '+' || c == '-';
}

bool isSafeColour(std::string_view value) {
  if (value.empty()) return false;
  if (value[0] == '#') {
    const std::string_view digits = value.substr(1);
    // A hex colour holds 3 to 8 hex digits after "#", for example "#abc" or "#aabbccdd".
    if (digits.size() < 3 || digits.size() > 8) return false;
    for (const char c : digits)
      if (!isHexDigit(c)) return false;
    return true;
  }
  std::size_t name = 0;
  while (name < value.size() && isLetter(value[name])) ++name;
  if (name == 0) return false;
  // A value made only of letters, such as "red" or "transparent", is kept as a keyword without
  // being checked against any list.
  if (name == value.size()) return true;  // a keyword
  const std::string_view function = value.substr(0, name);
  bool known = false;
  for (const auto candidate : kColourFunctions) known = known || equalsNoCase(function, candidate);
  // The name must be a known function, followed directly by "(", with ")" as the last character.
  // For "rgb(1,2,3)", name is 3 and the arguments checked are "1,2,3".
  if (!known || value[name] != '(' || value.back() != ')') return false;
  // The substr drops the "(" and the final ")". For "rgb()" it is substr(4, 0), which is empty, so
  // the value passes.
  for (const char c : value.substr(name + 1, value.size() - name - 2))
    if (!isColourArgument(c)) return false;
  return true;
}

}  // namespace

const AllowedElement* allowedElement(std::string_view lowerName) {
  // A linear search over the table. The caller must lower-case the name first, since "B" finds
  // nothing.
  for (const auto& element : kAllowedElements)
    if (element.name == lowerName) return &element;
  return nullptr;
}

bool isDroppedWithContent(std::string_view lowerName) {
  for (const auto name : kDroppedWithContent)
    if (name == lowerName) return true;
  return false;
}

bool isAllowedHref(std::string_view value) {
  const std::string_view trimmed = jsTrim(value);
  for (const auto prefix : kAllowedHrefPrefixes)
    if (matchesNoCase(trimmed, 0, prefix)) return true;
  return false;
}

std::optional<std::string_view> safeColour(std::string_view value) {
  const std::string_view trimmed = jsTrim(value);
  // The view returned points into the caller's `value`.
  if (!isSafeColour(trimmed)) return std::nullopt;
  return trimmed;
}

std::string keptStyle(std::string_view style) {
  std::array<std::optional<std::string_view>, kAllowedStyleProperties.size()> kept;
  // The bound `start <= size` lets a last declaration without a trailing ";" be read. For
  // "color:red", end is 9, then start becomes 10 and the loop ends.
  for (std::size_t start = 0; start <= style.size();) {
    const std::size_t end = std::min(style.find(';', start), style.size());
    const std::string_view declaration = style.substr(start, end - start);
    start = end + 1;
    const std::size_t colon = declaration.find(':');
    // A declaration without a colon, such as the empty text between ";;", is skipped.
    if (colon == std::string_view::npos) continue;
    const std::string_view property = jsTrim(declaration.substr(0, colon));
    for (std::size_t i = 0; i < kAllowedStyleProperties.size(); ++i) {
      if (!equalsNoCase(property, kAllowedStyleProperties[i])) continue;
      // A later valid value for the same property overwrites an earlier one, but an invalid later
      // value leaves it: "color:red;color:url(x)" keeps red.
      if (const auto colour = safeColour(declaration.substr(colon + 1))) kept[i] = colour;
    }
  }
  std::string out;
  // Properties are written in table order, not input order: "background-color:#fff;color:red"
  // becomes "color:red;background-color:#fff".
  for (std::size_t i = 0; i < kAllowedStyleProperties.size(); ++i) {
    if (!kept[i]) continue;
    if (!out.empty()) out += ';';
    out += kAllowedStyleProperties[i];
    out += ':';
    out += *kept[i];
  }
  return out;
}

}  // namespace vellit::formats
