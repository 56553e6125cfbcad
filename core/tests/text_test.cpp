/*
 * Checks the text helpers against JavaScript's rules: which characters trim removes and how many
 * UTF-16 units a string takes. It also checks how malformed UTF-8 is judged, counted and repaired.
 * Each table case goes through isValidUtf8, utf16Length and repairUtf8, so all three must agree on
 * how bytes group into characters.
 */
#include <gtest/gtest.h>

#include "vellit/text.hpp"

namespace {

TEST(JsText, TrimsAndCountsLikeJavaScript) {
  EXPECT_EQ(vellit::jsTrim("\u00A0\uFEFF a b \u3000\u2028"), "a b");
  EXPECT_EQ(vellit::jsTrim("\u200B x \u200B"), "\u200B x \u200B");  // zero-width space is not white space
  EXPECT_EQ(vellit::jsTrim(" \t\n "), "");
  // Worked count: a, é and € take one UTF-16 unit each, and the emoji above U+FFFF takes a
  // surrogate pair, so 1+1+1+2 = 5.
  EXPECT_EQ(vellit::utf16Length("a\u00E9\u20AC\U0001F600"), 5u);
}

TEST(Utf8, DecodesMalformedBytesAsReplacementCharacters) {
  struct Case {
    std::string_view bytes;
    bool valid;
    std::size_t utf16;
    std::string_view repaired;
  };
  const Case cases[] = {
      {"plain \xEF\xBF\xBD", true, 7, "plain \uFFFD"},
      {"\xC3\xA9", true, 1, "\u00E9"},
      {std::string_view("a\0b", 3), true, 3, std::string_view("a\0b", 3)},  // NUL is text
      {"\xC3", false, 1, "\uFFFD"},                                        // truncated
      {"\xC0\xAF", false, 2, "\uFFFD\uFFFD"},                              // overlong
      {"\xED\xA0\x80", false, 3, "\uFFFD\uFFFD\uFFFD"},                    // surrogate
      {"\xF4\x90\x80\x80", false, 4, "\uFFFD\uFFFD\uFFFD\uFFFD"},          // above U+10FFFF
      {"\xE2\x82x", false, 2, "\uFFFDx"},  // bad continuation starts the next character
      {"\xF0\x9F\x98", false, 1, "\uFFFD"},  // one maximal bad sequence, one replacement
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vellit::isValidUtf8(c.bytes), c.valid) << c.bytes;
    EXPECT_EQ(vellit::utf16Length(c.bytes), c.utf16) << c.bytes;
    EXPECT_EQ(vellit::repairUtf8(c.bytes), c.repaired) << c.bytes;
  }
}

}  // namespace
