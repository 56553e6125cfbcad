// Numbers as diagram sources write them: plain decimals, read the same way whatever the
// process's locale.
#pragma once

#include <optional>
#include <string_view>

namespace vellit::mermaid {

// The value of `text` when the whole of it is a decimal number: digits with at most one
// decimal point and at least one digit ("12", "0.5", ".5", "5."), preceded by "-" only
// when `allowMinus`. No exponent, no white space. Values too large for a double are none.
// Examples: parseDecimal("85.5") == 85.5, parseDecimal("1e3") == none,
// parseDecimal("-2", true) == -2.
std::optional<double> parseDecimal(std::string_view text, bool allowMinus = false);

// The length of the longest prefix of `text` made of digits with at most one decimal
// point; 0 when it holds no digit. Example: decimalPrefixLength("1.5d") == 3.
std::size_t decimalPrefixLength(std::string_view text);

}  // namespace vellit::mermaid
