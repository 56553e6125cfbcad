// Writing numbers and text into SVG markup.
#pragma once

#include <string>
#include <string_view>

namespace vellit::equation {

// Appends v rounded to two decimals (halves upward) in its shortest decimal form, without
// exponent or trailing zeros: 72.5, 49, 0.33, -3.25. Negative zero is written 0.
void appendCoord(std::string& out, double v);

// Appends text with "&", "<", ">" and '"' escaped. Characters XML does not allow in a
// document (control characters other than tab, line feed and carriage return, U+FFFE,
// U+FFFF) are written as U+FFFD so that the SVG always parses. `text` must be UTF-8.
void appendEscapedXml(std::string& out, std::string_view text);

}  // namespace vellit::equation
