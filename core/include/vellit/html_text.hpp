// Reading text out of HTML the way a browser's parser does.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vellit {

// Decodes the character reference that starts at text[pos] (which must be '&'), as the
// HTML tokenizer does in text content: named references from the standard's full list
// (the longest name that matches, with or without the closing semicolon where the list
// allows it), and decimal or hexadecimal numeric references (zero, surrogates and values
// above U+10FFFF give U+FFFD; 0x80–0x9F map through Windows-1252).
// Appends the decoded text to `out` and returns how many bytes of `text` it consumed,
// or returns 0 and appends nothing when no reference starts there.
std::size_t decodeCharacterReference(std::string_view text, std::size_t pos, std::string& out);

// Every character reference in `text` decoded, everything else kept.
std::string decodeCharacterReferences(std::string_view text);

// The text of an HTML fragment, as `textContent` of the parsed fragment reads: elements
// and comments removed, character references decoded, line endings normalised to "\n",
// the text of raw-text elements (script, style …) kept as written.
std::string htmlToPlainText(std::string_view html);

}  // namespace vellit
