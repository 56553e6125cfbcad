#include "svg_format.hpp"

#include <charconv>
#include <cmath>

namespace vellit::mermaid {

double roundCoord(double v) { return std::floor(v * 100 + 0.5) / 100; }

void appendCoord(std::string& out, double v) {
  const double rounded = roundCoord(v);
  // Zero (either sign) and values no layout produces print as 0 rather than "-0" or "nan".
  if (rounded == 0 || !std::isfinite(rounded)) {
    out += '0';
    return;
  }
  char buffer[400];  // the longest fixed form of a finite double fits comfortably
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed);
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
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

std::string escapeXml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendEscaped(out, text);
  return out;
}

}  // namespace vellit::mermaid
