/*
 * Writes coordinates and escaped text into SVG markup, always appending to the caller's string and
 * never clearing it.
 */
#include "svg_text.hpp"

#include <charconv>
#include <cmath>

namespace vellit::equation {

void appendCoord(std::string& out, double v) {
  // Scales to hundredths before flooring: 3.14159 becomes 314.659, floors to 314 and gives 3.14,
  // while -3.256 floors to -326 and gives -3.26.
  double rounded = std::floor(v * 100 + 0.5) / 100;
  if (rounded == 0) rounded = 0;  // turns -0 into 0
  char buffer[400];  // fixed notation of the largest double fits
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed);
  out.append(buffer, ec == std::errc() ? end : buffer);
}

void appendEscapedXml(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\t': case '\n': case '\r': out += c; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\uFFFD";
        } else if (text.substr(i, 3) == "\xEF\xBF\xBE" || text.substr(i, 3) == "\xEF\xBF\xBF") {
          out += "\uFFFD";  // U+FFFE or U+FFFF
          i += 2;
        } else {
          out += c;
        }
    }
  }
}

}  // namespace vellit::equation
