// Small pieces of inline markup shared by export and import.
#pragma once

#include <string>
#include <string_view>

namespace vellit::formats {

// "&", "<" and ">" written as "&amp;", "&lt;" and "&gt;" (quotes left alone).
std::string escapeHtmlText(std::string_view text);
void appendEscapedHtmlText(std::string& out, std::string_view text);

// The entities "&nbsp;" (as a plain space), "&lt;", "&gt;", "&quot;", "&#39;" and
// "&amp;" decoded, in any letter case. One pass, so a decoded "&" never starts another
// entity, exactly as decoding "&amp;" last gives.
std::string decodeBasicEntities(std::string_view text);

}  // namespace vellit::formats
