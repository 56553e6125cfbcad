// Any bytes as code in any language (chosen by the first byte): highlighting must not
// crash or hang, and the text content of the HTML must be the input, byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "vellit/highlight.hpp"

namespace {

// The text a browser shows for the highlighter's HTML: spans removed, the three escapes
// decoded. Aborts on anything else that looks like markup.
std::string shownText(std::string_view html) {
  constexpr std::string_view kOpen = "<span class=\"tm-tok-";
  std::string text;
  bool inSpan = false;
  for (std::size_t i = 0; i < html.size();) {
    const std::string_view rest = html.substr(i);
    if (!inSpan && rest.starts_with(kOpen)) {
      const std::size_t end = rest.find("\">", kOpen.size());
      if (end == std::string_view::npos) std::abort();
      inSpan = true;
      i += end + 2;
    } else if (inSpan && rest.starts_with("</span>")) {
      inSpan = false;
      i += 7;
    } else if (rest.starts_with("&amp;")) {
      text += '&';
      i += 5;
    } else if (rest.starts_with("&lt;") || rest.starts_with("&gt;")) {
      text += rest[1] == 'l' ? '<' : '>';
      i += 4;
    } else if (rest[0] == '<' || rest[0] == '>' || rest[0] == '&') {
      std::abort();
    } else {
      text += rest[0];
      ++i;
    }
  }
  if (inSpan) std::abort();
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto languages = vellit::codeLanguages();
  const std::string_view language = data[0] == 0xFF ? "shell" : languages[data[0] % languages.size()].id;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (shownText(vellit::highlightCode(text, language)) != text) std::abort();
  return 0;
}
