// Any bytes as block HTML and as a document file, exported as HTML: the sanitiser and the
// page writer must not crash, hang or read out of bounds, no script element may come out,
// and cleaning a cleaned text must change nothing (its nesting is already valid).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../src/formats/html_sanitize.hpp"
#include "vellit/document_file.hpp"
#include "vellit/html_export.hpp"

namespace {

bool holdsScriptTag(std::string_view html) {
  for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
    std::string tag(html.substr(at + 1, 6));
    for (char& c : tag) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if (tag == "script") return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  using vellit::formats::HtmlContext;
  for (const HtmlContext context : {HtmlContext::Flow, HtmlContext::Phrasing}) {
    const std::string clean = vellit::formats::sanitizeHtml(text, context).html;
    if (holdsScriptTag(clean)) __builtin_trap();
    if (vellit::formats::sanitizeHtml(clean, context).html != clean) __builtin_trap();
  }
  for (const char* path : {"fuzz.tamselvellit", "fuzz.md"}) {
    if (holdsScriptTag(vellit::documentToHtml(vellit::parseDocumentFile(path, text)))) __builtin_trap();
  }
  return 0;
}
