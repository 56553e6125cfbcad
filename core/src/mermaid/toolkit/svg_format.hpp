// Numbers and text as every diagram and the equation write them into SVG.
#pragma once

#include <string>
#include <string_view>

namespace vellit::mermaid {

// `v` rounded to two decimals, halves upward: floor(v × 100 + 0.5) / 100.
double roundCoord(double v);

// roundCoord(v) printed as the shortest decimal that reads back as the same double, with
// no exponent, trailing zeros or trailing point; negative zero prints as "0".
// Examples: 72.5 → "72.5", 49.0 → "49", 1/3 → "0.33", −0.004 → "0", −3.25 → "-3.25".
std::string formatCoord(double v);
void appendCoord(std::string& out, double v);

// A size of a graph diagram's envelope: rounded half up to a whole number, at least 1.
double wholeSize(double v);

// "&", "<", ">" and the double quote as character references; the characters XML does
// not allow in a document (control characters other than tab, line feed and carriage
// return, U+FFFE, U+FFFF) as U+FFFD, so the SVG always parses; everything else as is.
// `text` must be UTF-8.
std::string escapeXml(std::string_view text);
void appendEscaped(std::string& out, std::string_view text);

}  // namespace vellit::mermaid
