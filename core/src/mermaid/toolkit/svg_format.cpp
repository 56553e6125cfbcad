#include "svg_format.hpp"

#include <charconv>
#include <cmath>

namespace vellit::mermaid {

namespace {

// Stands for the characters XML does not allow in a document.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

double roundCoord(double v) { return std::floor(v * 100 + 0.5) / 100; }

void appendCoord(std::string& out, double v) {
  const double cents = std::floor(v * 100 + 0.5);
  // Zero of either sign prints as "0"; values no layout produces print as "0", not "nan".
  if (cents == 0 || !std::isfinite(cents)) {
    out += '0';
    return;
  }
  if (std::abs(cents) < 1e15) {
    // cents / 100 is the double nearest to that two-decimal number, and at this magnitude
    // no shorter decimal reads back as the same double: the decimal itself is the
    // shortest form.
    auto whole = static_cast<long long>(std::abs(cents));
    const int fraction = static_cast<int>(whole % 100);
    whole /= 100;
    if (cents < 0) out += '-';
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, whole).ptr;
    out.append(digits, end);
    if (fraction != 0) {
      out += '.';
      out += static_cast<char>('0' + fraction / 10);
      if (fraction % 10 != 0) out += static_cast<char>('0' + fraction % 10);
    }
    return;
  }
  char buffer[400];  // the longest fixed form of a finite double fits comfortably
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, cents / 100, std::chars_format::fixed);
  out.append(buffer, written.ptr);
}

std::string formatCoord(double v) {
  std::string out;
  appendCoord(out, v);
  return out;
}

double wholeSize(double v) {
  // Rounds like JavaScript's Math.round: halves go up, also for values just under .5.
  double whole = std::floor(v);
  if (v - whole >= 0.5) whole += 1;
  return whole >= 1 ? whole : 1;
}

void appendEscaped(std::string& out, std::string_view text) {
  // Bytes written as they are go out in runs: labels are mostly plain text.
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    std::string_view replacement;
    std::size_t replaced = 1;
    switch (byte) {
      case '&': replacement = "&amp;"; break;
      case '<': replacement = "&lt;"; break;
      case '>': replacement = "&gt;"; break;
      case '"': replacement = "&quot;"; break;
      case '\t': case '\n': case '\r': continue;
      default:
        if (byte < 0x20) {
          replacement = kReplacement;
        } else if (byte == 0xEF && (text.substr(i, 3) == "\xEF\xBF\xBE" || text.substr(i, 3) == "\xEF\xBF\xBF")) {
          replacement = kReplacement;  // U+FFFE or U+FFFF
          replaced = 3;
        } else {
          continue;
        }
    }
    out.append(text.data() + run, i - run);
    out += replacement;
    i += replaced - 1;
    run = i + 1;
  }
  out.append(text.data() + run, text.size() - run);
}

std::string escapeXml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendEscaped(out, text);
  return out;
}

}  // namespace vellit::mermaid
