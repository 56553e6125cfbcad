// Any bytes as a formula: rendering must not crash, hang or overflow the stack, and must
// give exactly one of a well-formed SVG envelope and an error message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "vellit/equation.hpp"
#include "vellit/text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  const vellit::EquationResult result = vellit::renderEquation(source);
  const std::string& svg = result.value.svg;
  if (svg.empty() == result.error.empty()) std::abort();
  if (result.ok() && !(svg.starts_with("<svg ") && svg.ends_with("</svg>"))) std::abort();
  if (!vellit::isValidUtf8(svg) || !vellit::isValidUtf8(result.value.note)) std::abort();
  // A note is one line: it names commands, which hold no line break.
  if (result.value.note.find('\n') != std::string::npos) std::abort();
  return 0;
}
