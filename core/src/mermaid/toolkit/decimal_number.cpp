#include "decimal_number.hpp"

#include <cmath>
#include <cstddef>

namespace vellit::mermaid {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::size_t decimalPrefixLength(std::string_view text) {
  std::size_t i = 0;
  bool point = false;
  bool digit = false;
  for (; i < text.size(); ++i) {
    if (isDigit(text[i])) {
      digit = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digit) return 0;
  return i;
}

std::optional<double> parseDecimal(std::string_view text, bool allowMinus) {
  const bool negative = allowMinus && text.starts_with('-');
  if (negative) text.remove_prefix(1);
  if (text.empty() || decimalPrefixLength(text) != text.size()) return std::nullopt;
  // The digits as one whole number, scaled once: exact for every value a source writes
  // with up to 15 significant digits, so "85.5" reads as exactly 85.5.
  double mantissa = 0;
  int fractionDigits = 0;
  bool inFraction = false;
  for (const char c : text) {
    if (c == '.') {
      inFraction = true;
      continue;
    }
    mantissa = mantissa * 10 + (c - '0');
    if (inFraction) ++fractionDigits;
  }
  const double value = fractionDigits > 0 ? mantissa / std::pow(10.0, fractionDigits) : mantissa;
  if (!std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace vellit::mermaid
