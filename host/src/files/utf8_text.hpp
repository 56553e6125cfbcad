// UTF-8 checks for text that crosses the bridge: files must be valid UTF-8, program
// output is decoded leniently.
#pragma once

#include <string>
#include <string_view>

namespace vellit::host {

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or values
// above U+10FFFF). NUL bytes are valid.
bool isValidUtf8(std::string_view bytes);

// `bytes` as UTF-8 with every maximal ill-formed sequence replaced by U+FFFD.
std::string decodeUtf8Lossy(std::string_view bytes);

}  // namespace vellit::host
