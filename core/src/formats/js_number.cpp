// Numbers printed as JavaScript's Number.prototype.toString (radix 10) prints them.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "vellit/json_text.hpp"

namespace vellit {

namespace {

constexpr double kMaxExactInteger = 9007199254740992.0;  // 2^53

// The shortest round-trip digits of a positive finite double and its decimal exponent n,
// such that the value is 0.d1d2…dk × 10^n.
struct ShortestDigits {
  std::string digits;
  int exponent = 0;
};

ShortestDigits shortestDigits(double positive) {
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, positive, std::chars_format::scientific);
  // "d.ddde±XX" or "de±XX"
  const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
  const std::size_t e = text.find('e');
  ShortestDigits result;
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') result.digits += text[i];
  result.exponent = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
  return result;
}

}  // namespace

void appendJsNumber(std::string& out, double number) {
  if (std::isnan(number)) {
    out += "NaN";
    return;
  }
  if (number == 0) {  // both zeros
    out += '0';
    return;
  }
  if (std::isinf(number)) {
    out += number < 0 ? "-Infinity" : "Infinity";
    return;
  }
  char buffer[32];
  if (std::fabs(number) <= kMaxExactInteger && number == std::floor(number)) {
    // Below 2^53 an integer's own digits are its shortest round-trip form.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(number));
    out.append(buffer, written.ptr);
    return;
  }
  if (number < 0) {
    out += '-';
    number = -number;
  }
  const auto [digits, n] = shortestDigits(number);
  const int k = static_cast<int>(digits.size());
  if (k <= n && n <= 21) {
    out += digits;
    out.append(static_cast<std::size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    out.append(digits, 0, static_cast<std::size_t>(n));
    out += '.';
    out.append(digits, static_cast<std::size_t>(n));
  } else if (-6 < n && n <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-n), '0');
    out += digits;
  } else {
    out += digits[0];
    if (k > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += 'e';
    out += n - 1 >= 0 ? '+' : '-';
    out += std::to_string(std::abs(n - 1));
  }
}

std::string formatJsNumber(double number) {
  std::string out;
  appendJsNumber(out, number);
  return out;
}

}  // namespace vellit
