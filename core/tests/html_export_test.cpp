// The HTML export of whole documents: every block type, list structure, the page around
// them, and hostile content that must stay inert.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "format_fixtures.hpp"
#include "vellit/document_file.hpp"
#include "vellit/html_export.hpp"
#include "vellit/json_text.hpp"

namespace vellit {
namespace {

// Parses a fixture under a fixed file name and returns the complete exported page, head included.
std::string pageOf(const std::string& fixture) {
  return documentToHtml(parseDocumentFile("x.tamselvellit", testing::readFixture(fixture)));
}

// Returns the text between the `<main>` opening line and `</main>`, so tests can compare block
// output without the page's head.
std::string bodyOf(const std::string& page) {
  const std::size_t start = page.find("<main class=\"vl-document\">\n");
  const std::size_t end = page.find("</main>");
  // Returning the whole page behind a marker makes a failing EXPECT_EQ show what was written
  // instead of an empty string.
  if (start == std::string::npos || end == std::string::npos) return "(no body) " + page;
  // 27 is the length of `<main class="vl-document">` plus its line feed, so the body starts just
  // after that newline.
  return page.substr(start + 27, end - start - 27);
}

// The body of a document holding the blocks of a JSON block list.
std::string bodyOfBlocks(std::string_view blocksJson) {
  // Builds a Document from parsed blocks only, with its two other members left empty.
  return bodyOf(documentToHtml(Document{blocksFromJsonText(blocksJson), {}, {}}));
}

// Each fragment is searched anywhere in the page, so markup around it is free. The fragments
// check, among other things, that the title escapes `&` and `<`, that diagrams and equations are
// written as inline SVG, and that a done to-do is drawn as a box with `role="img"` and a label.
TEST(HtmlExport, WritesEveryBlockType) {
  const std::string page = pageOf("every-block-type.tamselvellit");
  struct Expected {
    const char* type;
    const char* fragment;
  };
  const Expected expected[] = {
      {"title", R"~(<h1 class="vl-title">Every block — ünïcødé &amp; &lt;more&gt;</h1>)~"},
      {"heading", R"~(<h2 class="vl-heading">Intro <i>now</i></h2>)~"},
      {"paragraph", R"~(<p>Some <b>bold</b>, <i>italic</i>, <code>code</code> and a <a href="https://example.org">link</a>.</p>)~"},
      {"code", R"~(<div class="vl-code-block__lang">TypeScript</div><pre class="vl-code"><code><span class="tm-tok-keyword">const</span>)~"},
      {"mermaid", R"~(<figure class="vl-figure vl-diagram vl-figure--bare"><svg xmlns="http://www.w3.org/2000/svg" class="tm-mermaid__svg")~"},
      {"equation", R"~(<figure class="vl-figure vl-equation vl-figure--bare"><svg xmlns="http://www.w3.org/2000/svg")~"},
      {"quote", R"~(<blockquote class="vl-quote">Stay <b>hungry</b></blockquote>)~"},
      {"divider", R"~(<hr class="vl-divider">)~"},
      {"bullet-list", "<ul><li>one<ul><li>nested</li></ul></li><li>two</li></ul>"},
      {"numbered-list", R"~(<ol><li value="1">first</li><li value="2">second</li></ol>)~"},
      {"todo", R"~(<li class="vl-todo__item vl-todo__item--done"><span class="vl-todo__box vl-todo__box--done" role="img" aria-label="Done"></span><div class="vl-todo__text">closed</div></li>)~"},
      {"callout", R"~(<div class="vl-callout vl-callout--warning" role="note"><span class="vl-callout__icon" aria-hidden="true">!</span><div class="vl-callout__main"><p class="vl-callout__title">Careful</p><div class="vl-callout__text">Mind the gap</div>)~"},
      {"image", R"~(<figure class="vl-image vl-image--left vl-image--medium"><img src="https://example.org/cat.png" alt="A cat" loading="lazy"><figcaption>Our cat</figcaption></figure>)~"},
      {"link", R"~(<a class="vl-link__card" href="https://example.org">)~"},
      {"toggle", R"~(<details class="vl-toggle" open><summary>More</summary><div class="vl-toggle__body">Hidden text</div></details>)~"},
      {"table", R"~(<table><thead><tr><th scope="col">Name</th><th scope="col">Qty</th></tr></thead><tbody><tr><td>Apples</td><td>3</td></tr></tbody></table>)~"},
      {"columns", R"~(<div class="vl-columns"><div class="vl-column"><p>left</p>)~"},
      {"mention", R"~(<p class="vl-mention">Hi @Ann</p>)~"},
      {"tags", R"~(<ul class="vl-tags"><li class="vl-tag">#alpha</li><li class="vl-tag">#beta</li></ul>)~"},
      {"unknown type", "<p>custom <b>thing</b></p>"},
  };
  // The search covers the whole page, and each failure is labelled by its block type.
  for (const auto& e : expected) EXPECT_NE(page.find(e.fragment), std::string::npos) << e.type;
}

TEST(HtmlExport, BuildsListsFromItemsAndIndents) {
  EXPECT_EQ(bodyOfBlocks(R"~([
      {"id": "1", "type": "numbered-list", "content": "a", "meta": {"index": 1}},
      {"id": "2", "type": "bullet-list", "content": "a.1", "meta": {"indent": 1}},
      {"id": "3", "type": "paragraph", "content": "more of a.1", "meta": {"indent": 2}},
      {"id": "4", "type": "todo", "content": "a.2", "meta": {"indent": 1, "done": true}},
      {"id": "5", "type": "numbered-list", "content": "b", "meta": {"index": 2}},
      {"id": "6", "type": "bullet-list", "content": "c"},
      {"id": "7", "type": "paragraph", "content": "in c", "meta": {"indent": 3}},
      {"id": "8", "type": "paragraph", "content": "q"},
      {"id": "9", "type": "paragraph", "content": "p", "meta": {"indent": 9}}])~"),
            R"~(<ol><li value="1">a<ul><li>a.1<p>more of a.1</p>
</li></ul><ul class="vl-todo"><li class="vl-todo__item vl-todo__item--done"><span class="vl-todo__box vl-todo__box--done" role="img" aria-label="Done"></span><div class="vl-todo__text">a.2</div></li></ul></li><li value="2">b</li></ol><ul><li>c<p>in c</p>
</li></ul>
<p>q</p>
<div class="vl-indent-6"><p>p</p></div>
)~");
}

// A paragraph whose content holds blocks is written as a `<div>`. A heading instead flattens its
// content to text, so "x<p>y</p>" becomes "xy", and level 9 is written as `<h6>`.
TEST(HtmlExport, TextBlocksHoldingBlocksBecomeDivisions) {
  EXPECT_EQ(bodyOfBlocks(R"~([{"id": "1", "type": "paragraph", "content": "<p>a</p><ul><li>b</li></ul>"},
                               {"id": "2", "type": "heading", "content": "x<p>y</p>", "meta": {"level": 9}}])~"),
            "<div><p>a</p><ul><li>b</li></ul></div>\n<h6 class=\"vl-heading\">xy</h6>\n");
}

// The title loses all its content once the script is removed, and the heading holds only `<br>`;
// each writes just its line feed. An empty paragraph still writes `<p></p>`.
TEST(HtmlExport, HeadingsWithoutTextWriteNothing) {
  EXPECT_EQ(bodyOfBlocks(R"~([{"id": "t", "type": "title", "content": "<script>x</script>"},
                               {"id": "h", "type": "heading", "content": "<br>"},
                               {"id": "p", "type": "paragraph", "content": ""}])~"),
            "\n\n<p></p>\n");
}

// The page's `<title>` takes the title block's text with tags stripped and entities kept escaped,
// so "A &amp; <i>B</i>" gives "A &amp; B". The page also carries a content-security-policy meta
// and the diagram styles, and a document without blocks is titled "Untitled".
TEST(HtmlExport, WritesAValidPageAroundTheBlocks) {
  const std::string page = documentToHtml(Document{blocksFromJsonText(R"~([{"id": "t", "type": "title", "content": "A &amp; <i>B</i>"}])~"), {}, {}});
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"));
  EXPECT_NE(page.find("<title>A &amp; B</title>"), std::string::npos);
  EXPECT_NE(page.find(R"~(<meta http-equiv="Content-Security-Policy" content="default-src 'none';)~"), std::string::npos);
  EXPECT_NE(page.find(".tm-mermaid__node-shape"), std::string::npos);
  EXPECT_TRUE(page.ends_with("</main>\n</body>\n</html>\n"));
  EXPECT_NE(documentToHtml(Document{}).find("<title>Untitled</title>"), std::string::npos);
}

// An unrecognised diagram writes an error message plus its source escaped in `<code>`. An equation
// of only a space reports "Empty equation.".
TEST(HtmlExport, RenderFailuresShowTheirMessageAndSource) {
  const std::string body = bodyOfBlocks(R"~([{"id": "1", "type": "mermaid", "content": "nonsense <b>"},
                                             {"id": "2", "type": "equation", "content": " "}])~");
  EXPECT_NE(body.find(R"~(<p class="vl-render-error__message">Unrecognized diagram.)~"), std::string::npos) << body;
  EXPECT_NE(body.find("<code>nonsense &lt;b&gt;</code>"), std::string::npos) << body;
  EXPECT_NE(body.find(">Empty equation.</p>"), std::string::npos) << body;
}

// Every tag of the page, with its attributes.
std::vector<std::string> tagsOf(const std::string& page) {
  // Matches only a `<` followed by a letter, so end tags, comments and the doctype are not
  // collected.
  static const std::regex tag(R"~(<[a-zA-Z][^>]*>)~");
  std::vector<std::string> tags;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), tag); it != std::sregex_iterator(); ++it)
    tags.push_back(it->str());
  return tags;
}

// Every start tag of the page is checked for script or iframe elements, for `on...=` event
// attributes in any case, and for `href` or `src` values that begin, after optional spaces, with a
// script or data-text scheme.
TEST(HtmlExport, HostileContentStaysInert) {
  const std::string page = pageOf("html-export.tamselvellit");
  static const std::regex eventAttribute(R"~(\son[a-z]+\s*=)~", std::regex::icase);
  static const std::regex scriptAddress(R"~(\s(href|src)\s*=\s*"\s*(javascript|data:text|vbscript))~", std::regex::icase);
  for (const auto& tag : tagsOf(page)) {
    EXPECT_FALSE(tag.starts_with("<script") || tag.starts_with("<iframe") || tag.starts_with("<style>b")) << tag;
    EXPECT_FALSE(std::regex_search(tag, eventAttribute)) << tag;
    EXPECT_FALSE(std::regex_search(tag, scriptAddress)) << tag;
  }
  // This searches the raw page text as well, so a `<script` anywhere fails the test, not only one
  // the tag pattern picks out.
  EXPECT_EQ(page.find("<script"), std::string::npos);
  // What the hostile texts said is still there, as text.
  const char* shownAsText[] = {
      // the title rule reads the text of the whole title, a script's included
      R"~(<title>Export check &amp; alert("title")</title>)~",
      R"~(<h1 class="vl-title">Export <b>check</b> &amp; </h1>)~",
      // diagram labels and an edge label (wrapped, being long), escaped by the diagram engine
      "&lt;script&gt;alert(1)&lt;/script&gt;</tspan>",
      "&lt;img src=x onerror=alert(1)&gt;</tspan>",
      ">&lt;b</tspan>",
      ">onmouseover=alert(1)&gt;x&lt;/b&gt;</tspan>",
      // TeX \text{}, escaped by the equation engine
      "&lt;script&gt;alert(1)&lt;/script&gt;</text>",
      // a source that is no diagram, shown as its source
      "<code>this is not a diagram &lt;script&gt;alert(1)&lt;/script&gt;</code>",
      // code cannot close its own element
      "&lt;/code&gt;&lt;/pre&gt;&lt;script&gt;alert(1)&lt;/script&gt;",
      R"~(<p class="vl-image__refused">Image not shown: javascript:alert(1)</p>)~",
      R"~(<span class="vl-link__title">&lt;b&gt;Sneaky&lt;/b&gt;</span>)~",
      "Hi @Ann &lt;script&gt;alert(1)&lt;/script&gt;<br>second line",
      R"~(<li class="vl-tag">#&lt;b onclick=alert(1)&gt;beta&lt;/b&gt;</li>)~",
      R"~(<a>js link</a> <a>js2</a> <a>data</a> <a href="https://example.org/?a=1&amp;b=2">ok</a>)~",
      R"~(<span style="color:#c00">red</span> <span style="color:green">green</span> <span class="tm-mention" data-mention-id="u1">@Ann</span> svg text<mark>marked</mark>)~",
  };
  // Each hostile string must still be present in escaped form, which shows the content was
  // neutralised rather than deleted.
  for (const char* text : shownAsText) EXPECT_NE(page.find(text), std::string::npos) << text;
}

// 200 wrapped levels plus the outer block make 201 levels of columns. The paragraph "deep" at the
// bottom must not appear, and the body must stay small, so export stops descending past a depth
// limit.
TEST(HtmlExport, DeepColumnsAreBounded) {
  Json column = Json::array({Json{{"id", "p"}, {"type", "paragraph"}, {"content", "deep"}}});
  for (int i = 0; i < 200; ++i)
    column = Json::array({Json{{"id", "c"}, {"type", "columns"}, {"content", ""}, {"meta", {{"columns", Json::array({column})}}}}});
  const Block outer{"o", "columns", "", Json{{"columns", Json::array({column})}}};
  const std::string body = bodyOf(documentToHtml(Document{{outer}, {}, {}}));
  EXPECT_EQ(body.find("deep"), std::string::npos);
  EXPECT_LT(body.size(), 2000u);
}

}  // namespace
}  // namespace vellit
