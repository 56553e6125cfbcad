/*
 * Checks blockPlainText, which turns a block's HTML into the text a browser's parser would yield.
 * Tags, comments, doctypes and processing instructions vanish, script, style and textarea keep
 * their contents, CDATA survives only inside svg, and everything after plaintext is taken
 * literally. Each table pairs an input with its expected text and runs each pair under a trace
 * that names the input. A last test feeds a long run of unfinished constructs and checks only that
 * some text comes back.
 */
#include <gtest/gtest.h>

#include "vellit/model.hpp"

namespace {

struct Case {
  const char* html;
  const char* text;
};

TEST(BlockPlainText, ReadsTextAsABrowserParsesIt) {
  const Case cases[] = {
      {"", ""},
      {"plain", "plain"},
      {"<b>My</b> notes&nbsp;", "My notes\u00A0"},
      {"<a href=\"x?a=1&b=2\" title='a > b'>link</a>", "link"},
      {"a<br>b<br/>c", "abc"},
      {"<p>one</p><p>two</p>", "onetwo"},
      {"1 < 2 and 3 <= 4", "1 < 2 and 3 <= 4"},
      {"tail <", "tail <"},
      {"x <!-- hidden --> y", "x  y"},
      {"x <!--> y", "x  y"},
      {"x <!doctype html> y <?php echo ?> z", "x  y  z"},
      {"a</>b</ c>d", "abd"},
      {"unclosed <b class='x", "unclosed "},
      {"<script>if (a < b && c) {}</script>!", "if (a < b && c) {}!"},
      {"<style>p > a { }</STYLE >ok", "p > a { }ok"},
      {"<textarea>&lt;b&gt;</textarea>", "<b>"},
      {"<pre>\nline</pre>", "line"},
      {"<svg><![CDATA[x<y]]></svg> <![CDATA[gone]]>", "x<y "},
      {"<plaintext><b>&amp;", "<b>&amp;"},
      {"a\r\nb\rc", "a\nb\nc"},
  };
  // Line ends are normalised, so CR LF and a lone CR both become LF, and the line feed right after
  // <pre> is dropped.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.html);
    EXPECT_EQ(vellit::blockPlainText(c.html), c.text);
  }
  // The explicit length of 8 keeps the NUL inside the view, and the NUL itself is dropped from the
  // output.
  EXPECT_EQ(vellit::blockPlainText(std::string_view("nul\0byte", 8)), "nulbyte");
}

TEST(BlockPlainText, DecodesCharacterReferences) {
  // A legacy name at the start of a reference decodes without a semicolon, so &notit; gives ¬
  // followed by it;. Numeric references decode even without a closing semicolon, and invalid code
  // points become U+FFFD; 128 and 0x99 map to € and ™ while 0x81 stays as it is. An & or &# with
  // nothing valid after it is left as written.
  const Case cases[] = {
      {"&amp;&lt;&gt;&quot;&apos;", "&<>\"'"},
      {"&eacute;t&eacute; &Eacute;", "\u00E9t\u00E9 \u00C9"},
      {"&CounterClockwiseContourIntegral;", "\u2233"},
      {"&NotEqualTilde;", "\u2242\u0338"},
      {"&amp &copy2026 &notit;", "& \u00A92026 \u00ACit;"},  // legacy names need no ';'
      {"&ampx; &unknown; & &;", "&x; &unknown; & &;"},
      {"&#65;&#x42;&#X43;&#68", "ABCD"},
      {"&#128512; &#x1F600;", "\U0001F600 \U0001F600"},
      {"&#0; &#xD800; &#x110000; &#99999999999;", "\uFFFD \uFFFD \uFFFD \uFFFD"},
      {"&#128; &#x99; &#x81;", "\u20AC \u2122 \u0081"},
      {"&# &#x &#xZ", "&# &#x &#xZ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.html);
    EXPECT_EQ(vellit::blockPlainText(c.html), c.text);
  }
}

TEST(BlockPlainText, StaysLinearOnPathologicalInput) {
  std::string html;
  for (int i = 0; i < 50000; ++i) html += "x < &#x &unknown; </ >";
  EXPECT_FALSE(vellit::blockPlainText(html).empty());
}

}  // namespace
