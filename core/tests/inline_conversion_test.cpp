/*
 * Tests the two inline converters, HTML to Markdown and Markdown to HTML, with tables of exact
 * input and output pairs. A final test feeds long runs of unmatched markers and tags to check that
 * both converters finish.
 */
#include <gtest/gtest.h>

#include "vellit/markdown.hpp"

namespace {

struct Case {
  const char* input;
  const char* output;
};

// Tag names and attributes are read in any case, and attributes other than `href` are ignored. In
// "<b>a<b>c</b>d</b>", the first `<b>` pairs with the first closing tag, giving "**ac**" then "d",
// and the extra `</b>` is dropped. Entities are decoded once, so "&amp;lt;" becomes "&lt;".
// No-break and ideographic spaces are trimmed at the ends.
TEST(HtmlToMarkdownInline, RewritesInTheFixedOrder) {
  const Case cases[] = {
      {"", ""},
      {"a<br>b<BR/>c<br />d", "a\nb\nc\nd"},
      {R"(<b>x</b> <strong class="k">y</strong> <B>Z</B>)", "**x** **y** **Z**"},
      {"<i><b>x</b></i>", "***x***"},
      {"<em>e</em> <i >f</i>", "*e* *f*"},
      {"<b>a</strong>", "**a**"},  // nearest closing tag of either name
      {"<b>a<b>c</b>d</b>", "**ac**d"},
      {"<code>*x*</code>", "`*x*`"},
      {R"(<a href="https://x.org/?a=1&amp;b=2">link</a>)", "[link](https://x.org/?a=1&b=2)"},
      {R"(<a class='x' href='y'>t</a>)", "[t](y)"},
      {R"(<a data-href="no" href="yes">t</a>)", "[t](yes)"},
      {R"(<A HREF="u"><b>bold</b> link</A>)", "[**bold** link](u)"},
      {"<a>t</a> <a name=\"n\">u</a>", "t u"},
      {R"(<u>u</u><s>s</s><sup>1</sup><sub>2</sub><mark>m</mark><span style="color:red">c</span>)", "u~~s~~12mc"},  // strike-through is kept as ~~
      {R"(<span class="tm-mention" data-mention-id="u1" contenteditable="false">@Ann</span> hi)", "@Ann hi"},
      {"&nbsp;x&lt;y&gt;&quot;&#39;&amp;lt;", "x<y>\"'&lt;"},
      {"&AMP;&Lt;&NBSP;", "&<"},
      {"<b>unclosed", "unclosed"},
      {"<bdi>x</bdi> <img src=\"x\"><p>para</p>", "x ![](x)para"},  // images are kept
      {R"(<a href="h"><img src="i.png" alt="A &amp; B"></a>)", "[![A & B](i.png)](h)"},
      {"a <> b", "a <> b"},
      {"- item", "- item"},  // Markdown characters are not escaped
      {"  <p>\u00A0spaced\u3000</p>  ", "spaced"},
  };
  for (const auto& c : cases) EXPECT_EQ(vellit::htmlToMarkdownInline(c.input), c.output) << c.input;
}

// Escaping runs first, so raw HTML in the text stays visible as text. Bold pairs before italic: in
// "*a** **a*b**", the "**" pair around the space becomes `<b> </b>`, the remaining single stars
// wrap "a<b> </b>a", and the trailing "**" has no partner.
TEST(MarkdownInlineToHtml, ConvertsAfterEscaping) {
  const Case cases[] = {
      {"", ""},
      {"**bold** and *it*", "<b>bold</b> and <i>it</i>"},
      {"a < b & c > d", "a &lt; b &amp; c &gt; d"},
      {"<b>x</b>", "&lt;b&gt;x&lt;/b&gt;"},
      {"![alt](a.png)", R"(<img src="a.png" alt="alt">)"},
      {"![](a.png) and ![x]()", R"(<img src="a.png" alt=""> and <img src="" alt="x">)"},
      {"[x](https://e.org)", R"(<a href="https://e.org">x</a>)"},
      {"[](x) [a] (b) [c](", "[](x) [a] (b) [c]("},
      {"[a[b](c)", R"(<a href="c">a[b</a>)"},
      // A double quote cannot end the attribute early.
      {R"([a](x"onclick="y))", R"(<a href="x&quot;onclick=&quot;y">a</a>)"},
      {"***a**", "*<b>a</b>"},
      {"*a** **a*b**", "<i>a<b> </b>a</i>b**"},
      {"*a\nb* *c*", "*a\nb<i> </i>c*"},  // the first pair holds a line feed; "* *" does not
      {"*a**b", "*a**b"},
      {"`**x**` `` `a`", "<code><b>x</b></code> `<code> </code>a`"},  // code spans are converted last
      {"a_b_ ~~c~~ \\*d\\*", "a_b_ <s>c</s> \\<i>d\\</i>"},
      {"![a](b) [c](d)", R"(<img src="b" alt="a"> <a href="d">c</a>)"},
  };
  for (const auto& c : cases) EXPECT_EQ(vellit::markdownInlineToHtml(c.input), c.output) << c.input;
}

// Each input is about 200000 bytes of openers with no closers. The assertion only checks for
// non-empty output; the test's real weight is that it finishes in reasonable time.
TEST(InlineRules, StayLinearOnUnmatchedMarkers) {
  // Each would rescan the rest of the text from every marker if a pass did not remember
  // how far its searches have already looked.
  const std::size_t n = 200000;
  std::string stars;
  // There are n/8 repeats of the seven-byte "*a **a ", about 175000 bytes mixing single and double
  // stars.
  for (std::size_t i = 0; i < n / 8; ++i) stars += "*a **a ";
  const std::string openers[] = {std::string(n, '['), std::string(n, '`'), [&] {
                                   std::string s;
                                   for (std::size_t i = 0; i < n / 2; ++i) s += "![";
                                   return s;
                                 }(),
                                 stars};
  for (const auto& text : openers) EXPECT_FALSE(vellit::markdownInlineToHtml(text).empty());

  std::string tags;
  // There are n/4 repeats of a 24-byte group, about 1.2 million bytes. Each group's last tag,
  // `<code x`, never reaches a `>`.
  for (std::size_t i = 0; i < n / 4; ++i) tags += "<b> <a href='x'> <code x";
  EXPECT_FALSE(vellit::htmlToMarkdownInline(tags).empty());
}

}  // namespace
