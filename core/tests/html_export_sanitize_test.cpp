// The export's sanitiser: the display allow list applied, and the result nested as
// valid HTML5 whatever the input.
#include <gtest/gtest.h>

#include <string>

#include "../src/formats/html_sanitize.hpp"

namespace vellit::formats {
namespace {

// One sanitiser input with the exact output it must give; the `what` text names the case in a
// failure message.
struct SanitizeCase {
  const char* what;
  std::string html;
  std::string expected;
};

// Sanitises in the Flow context and keeps only the `html` member of the result, so these tests
// compare markup alone and ignore flags such as `hasBlocks`.
std::string flow(std::string_view html) { return sanitizeHtml(html, HtmlContext::Flow).html; }

// Each case is compared whole, so an extra attribute, space or reordered attribute fails it. The
// duplicate-attribute case shows that the first `href` decides: its script scheme removes the
// address, and the safe second `href` is not used as a fallback. In the colour cases, `var(...)`
// and `url(...)` values are dropped, while `rgb(...)` without nesting is kept with the space after
// its colon removed.
TEST(HtmlExportSanitize, KeepsOnlyTheAllowList) {
  const SanitizeCase cases[] = {
      {"script, image and event attributes", R"~(x<script>alert(1)</script><img src=x onerror="alert(1)"><b onclick="alert(1)">y</b>)~",
       "x<b>y</b>"},
      {"script-scheme link loses its address", R"~(<a href="javascript:alert(1)">t</a>)~", "<a>t</a>"},
      {"scheme in any case, with white space", R"~(<a href=" JaVaScRiPt:alert(1)">t</a>)~", "<a>t</a>"},
      {"entity-encoded scheme", R"~(<a href="&#106;avascript:alert(1)">t</a>)~", "<a>t</a>"},
      {"data link", R"~(<a href="data:text/html,x">t</a>)~", "<a>t</a>"},
      {"web, mail, relative and fragment links kept, trimmed",
       R"~(<a href=" https://e.org/?a=1&amp;b=2 ">1</a><a href="mailto:a@b.c">2</a><a href="./n.md">3</a><a href="#x">4</a>)~",
       R"~(<a href="https://e.org/?a=1&amp;b=2">1</a><a href="mailto:a@b.c">2</a><a href="./n.md">3</a><a href="#x">4</a>)~"},
      {"the first of duplicate attributes counts", R"~(<a href="javascript:x" href="https://e.org">t</a>)~", "<a>t</a>"},
      {"only text and background colours survive", R"~(<span style="font-size:40px;color:#c00;background-color:url(x);">r</span>)~",
       R"~(<span style="color:#c00">r</span>)~"},
      {"colour functions without nesting", R"~(<span style="background-color: rgb(1, 2, 3); color: var(--x)">r</span>)~",
       R"~(<span style="background-color:rgb(1, 2, 3)">r</span>)~"},
      {"font becomes a coloured span", R"~(<font color="green" face="x">g</font>)~", R"~(<span style="color:green">g</span>)~"},
      {"unsafe font colour dropped", R"~(<font color="expression(alert(1))">g</font>)~", "<span>g</span>"},
      {"strike becomes s", "<strike>s</strike>", "<s>s</s>"},
      {"mention chip", R"~(<span class="x tm-mention" data-mention-id="u1" contenteditable="true">@Ann</span>)~",
       R"~(<span class="tm-mention" data-mention-id="u1">@Ann</span>)~"},
      {"attribute values are escaped", R"~(<span data-mention-id='"><script>x'>m</span>)~",
       R"~(<span data-mention-id="&quot;&gt;&lt;script&gt;x">m</span>)~"},
      {"style and comments vanish", "<style>b{}</style><!-- <b>c</b> -->t", "t"},
      {"raw text stays text", "<textarea><b>x</b></textarea><title>&lt;i&gt;</title>", "&lt;b&gt;x&lt;/b&gt;&lt;i&gt;"},
      {"SVG is no HTML: its links and scripts vanish", R"~(<svg><a href="javascript:x"><text>t</text></a><script>alert(1)</script></svg>)~", "t"},
      {"math too", R"~(<math><mi>x</mi><style>y</style></math>)~", "x"},
      {"an HTML tag ends SVG content", R"~(<svg><p>para</p></svg>)~", "<p>para</p>"},
      {"text is escaped", "&lt;script&gt; a < b & c", "&lt;script&gt; a &lt; b &amp; c"},
      {"unknown elements give their children", R"~(<div onclick="x"><section>a</section></div>)~", "a"},
      {"a tag cut off by the end is dropped", R"~(a<b onclick="x)~", "a"},
  };
  // EXPECT_EQ keeps looping after a failure, so one run reports every failing case by its `what`
  // label.
  for (const auto& c : cases) EXPECT_EQ(flow(c.html), c.expected) << c.what;
}

// The output is repaired to a legal tree, not just filtered. For example, in "<p>a<ul><li>b</ul>c"
// the list closes the open paragraph, the list's end tag closes its open item, and "c" is left at
// the top level. The case "an end tag outside its cell closes nothing" shows that `</b>` inside a
// cell does not reach the `<b>` opened before the table; that `<b>` is closed, empty, before the
// table begins.
TEST(HtmlExportSanitize, NestsAsHtml5Permits) {
  const SanitizeCase cases[] = {
      {"unclosed elements are closed", "<b>x<i>y", "<b>x<i>y</i></b>"},
      {"a list ends the paragraph", "<p>a<ul><li>b</ul>c", "<p>a</p><ul><li>b</li></ul>c"},
      {"a block ends the text-level elements", "<b>a<p>b</p></b>", "<b>a</b><p>b</p>"},
      {"an item outside a list gets one", "<li>x</li><li>y</li>", "<ul><li>x</li><li>y</li></ul>"},
      {"text in a list goes into an item", "<ul>x<li>y</li></ul>", "<ul><li>x</li><li>y</li></ul>"},
      {"a new item ends the open one", "<ol><li>a<li>b</ol>", "<ol><li>a</li><li>b</li></ol>"},
      {"nested lists stay in their item", "<ul><li>a<ul><li>b</li></ul></li></ul>", "<ul><li>a<ul><li>b</li></ul></li></ul>"},
      {"table parts outside a table are dropped", "<tr><td>x</td></tr>", "x"},
      {"rows get their section", "<table><tr><td>a</td></tr></table>", "<table><tbody><tr><td>a</td></tr></tbody></table>"},
      {"cells get their row", "<table><td>a<td>b</table>", "<table><tbody><tr><td>a</td><td>b</td></tr></tbody></table>"},
      {"text in a table goes before it", "<table>x<tr><td>a</td></tr></table>",
       "x<table><tbody><tr><td>a</td></tr></tbody></table>"},
      {"links do not nest", R"~(<a href="#a">1<a href="#b">2</a>)~", R"~(<a href="#a">1</a><a href="#b">2</a>)~"},
      {"headings do not nest", "<h2>a<h3>b</h3>", "<h2>a</h2><h3>b</h3>"},
      {"an end tag outside its cell closes nothing", "<b><table><tr><td>x</b>y</td></tr></table>",
       "<b></b><table><tbody><tr><td>xy</td></tr></tbody></table>"},
      {"a leading line feed of pre survives", "<pre>\n\nx</pre>", "<pre>\n\nx</pre>"},
  };
  for (const auto& c : cases) EXPECT_EQ(flow(c.html), c.expected) << c.what;
}

// In the Phrasing context, block elements are removed but their text and text-level formatting
// stay, so "a<p>b</p><ul><li><b>c</b></li></ul>" becomes "ab<b>c</b>".
TEST(HtmlExportSanitize, TextContextsFlattenBlocks) {
  EXPECT_EQ(sanitizeHtml("a<p>b</p><ul><li><b>c</b></li></ul>", HtmlContext::Phrasing).html, "ab<b>c</b>");
  // `hasBlocks` reports whether Flow output holds a block element; `<b>` and `<br>` do not count,
  // while `<p>` does.
  EXPECT_FALSE(sanitizeHtml("a<b>b</b><br>", HtmlContext::Flow).hasBlocks);
  EXPECT_TRUE(sanitizeHtml("a<p>b</p>", HtmlContext::Flow).hasBlocks);
}

// The sanitiser must finish without exhausting the stack, keep the text "x", and bound its output
// even for very deep input.
TEST(HtmlExportSanitize, DeepNestingIsBounded) {
  std::string deep;
  // There are 20000 repeats of four opening tags, so 80000 elements are open before "x" arrives.
  for (int i = 0; i < 20000; ++i) deep += "<b><ul><li><blockquote>";
  const std::string clean = flow(deep + "x");
  EXPECT_NE(clean.find('x'), std::string::npos);
  // Well under the size of the input, so elements beyond some depth are dropped rather than
  // written out and closed.
  EXPECT_LT(clean.size(), 2000u);
}

}  // namespace
}  // namespace vellit::formats
