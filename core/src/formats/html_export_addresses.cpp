// The addresses the export writes into links and pictures: the same rules the editor
// uses to decide what a link card opens and which pictures it loads.
#include <array>

#include "html_export_parts.hpp"
#include "text_scan.hpp"
#include "vellit/text.hpp"

namespace vellit::formats {

namespace {

constexpr std::array<std::string_view, 4> kLinkKeptSchemes = {"http:", "https:", "mailto:", "tel:"};
constexpr std::array<std::string_view, 3> kLinkOpenedSchemes = {"http:", "https:", "mailto:"};
constexpr std::array<std::string_view, 2> kImageLoadedSchemes = {"http", "https"};
constexpr std::string_view kImageData = "data:image/";

template <std::size_t N>
bool startsWithAny(std::string_view text, const std::array<std::string_view, N>& prefixes) {
  for (const auto prefix : prefixes)
    if (matchesNoCase(text, 0, prefix)) return true;
  return false;
}

bool isLetter(char c) { return lowerAscii(c) >= 'a' && lowerAscii(c) <= 'z'; }

// A Windows drive path ("C:\pictures\a.png") reads like a one-letter scheme.
bool isDrivePath(std::string_view text) {
  return text.size() >= 3 && isLetter(text[0]) && text[1] == ':' && (text[2] == '\\' || text[2] == '/');
}

// The scheme of an address ("https"), or nothing when it has none.
std::optional<std::string_view> schemeOf(std::string_view address) {
  if (address.empty() || !isLetter(address[0])) return std::nullopt;
  for (std::size_t i = 1; i < address.size(); ++i) {
    const char c = address[i];
    if (c == ':') return address.substr(0, i);
    if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '.' && c != '-') return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> linkCardHref(std::string_view address) {
  const std::string_view trimmed = jsTrim(address);
  if (trimmed.empty()) return std::nullopt;
  if (!startsWithAny(trimmed, kLinkKeptSchemes)) return "https://" + std::string(trimmed);
  if (!startsWithAny(trimmed, kLinkOpenedSchemes)) return std::nullopt;
  return std::string(trimmed);
}

std::optional<std::string_view> imageAddress(std::string_view address) {
  const std::string_view trimmed = jsTrim(address);
  if (trimmed.empty()) return std::nullopt;
  if (!isDrivePath(trimmed)) {
    if (const auto scheme = schemeOf(trimmed)) {
      for (const auto loaded : kImageLoadedSchemes)
        if (equalsNoCase(*scheme, loaded)) return trimmed;
      if (matchesNoCase(trimmed, 0, kImageData)) return trimmed;
      return std::nullopt;
    }
  }
  if (trimmed.starts_with('/') || trimmed.starts_with('\\') || isDrivePath(trimmed)) return std::nullopt;
  return trimmed;
}

void appendAttributeText(std::string& out, std::string_view value) {
  for (const char c : value) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '"') {
      out += "&quot;";
    } else if (c == '<') {
      // Harmless inside quotes, but escaped so that no text resembling a tag is written.
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else {
      out += c;
    }
  }
}

}  // namespace vellit::formats
