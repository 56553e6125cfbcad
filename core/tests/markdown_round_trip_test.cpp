// Export → import over a document of every block type: what the Markdown round trip
// keeps, and what it is documented to change.
#include <gtest/gtest.h>

#include "format_fixtures.hpp"
#include "markdown_test_support.hpp"
#include "vellit/document_file.hpp"
#include "vellit/markdown.hpp"

namespace {

using vellit::testing::describe;
using vellit::testing::readFixture;

// Parses the shared native fixture that holds one block of every type; both the export and the
// round-trip tests start from it.
vellit::Document everyBlockType() {
  return vellit::parseDocumentFile("every.tamselvellit", readFixture("every-block-type.tamselvellit"));
}

// The exported text must match the stored Markdown fixture byte for byte, so any change to the
// export format shows up here first.
TEST(MarkdownRoundTrip, ExportOfEveryBlockTypeMatchesTheGoldenFile) {
  EXPECT_EQ(vellit::blocksToMarkdown(everyBlockType().blocks), readFixture("every-block-type.md"));
}

// Exports the native document to Markdown and reads it back. The expected list records which
// types, contents and meta keys come through, and how the blocks that cannot be written in
// Markdown come back.
TEST(MarkdownRoundTrip, KeepsTypesContentsAndTheMetaThatSurvive) {
  const auto blocks = vellit::markdownToBlocks(vellit::blocksToMarkdown(everyBlockType().blocks));
  // Unicode letters pass through unchanged, while "&", "<" and ">" in the title come back as HTML
  // entities.
  const std::vector<std::string> expected = {
      "title|Every block \u2014 \u00FCn\u00EFc\u00F8d\u00E9 &amp; &lt;more&gt;|",
      R"(heading|Intro <i>now</i>|{"level":2})",
      // Unknown meta keys live only in the native format.
      R"(paragraph|Some <b>bold</b>, <i>italic</i>, <code>code</code> and a <a href="https://example.org">link</a>.|)",
      "code|const a = 1;\nconsole.log(a < 2);|{\"lang\":\"ts\"}",
      "mermaid|graph TD\n  A-->B|",                      // bare and edgeStyle are gone
      R"(equation|e^{i\pi} + 1 = 0|)",
      "quote|Stay <b>hungry</b>|",
      "divider||",
      "bullet-list|one|",
      R"(bullet-list|nested|{"indent":1})",
      "bullet-list|two|",
      R"(numbered-list|first|{"index":1})",
      R"(numbered-list|second|{"index":2})",
      R"(todo|open|{"done":false})",
      R"(todo|closed|{"done":true})",
      R"(callout|Mind the gap|{"variant":"warning","title":"Careful"})",
      R"(image|https://example.org/cat.png|{"alt":"A cat","caption":"Our cat"})",  // size and align are gone
      R"(paragraph|<a href="https://example.org">Example</a>|)",                   // a link block becomes a link
      R"(toggle|More|{"body":"Hidden text"})",                                     // open is gone
      R"(table||{"rows":[["Name","Qty"],["Apples","3"]]})",
      R"(columns||{"columns":[[{"type":"paragraph","content":"left"}],)"
      R"([{"type":"paragraph","content":"right"},{"type":"bullet-list","content":"r1"}]]})",
      "paragraph|Hi @Ann|",  // a mention keeps only its text
      R"(tags||{"tags":["alpha","beta"]})",
      "paragraph|custom <b>thing</b>|",  // an unknown type is written as its text
  };
  // The whole list is compared at once, so a block that is added, lost or reordered also fails.
  EXPECT_EQ(describe(blocks), expected);
}

// Reading the golden Markdown and writing it again must give the same text, so this dialect is a
// fixed point of import followed by export.
TEST(MarkdownRoundTrip, ImportThenExportReproducesTheDialect) {
  const std::string markdown = readFixture("every-block-type.md");
  EXPECT_EQ(vellit::blocksToMarkdown(vellit::markdownToBlocks(markdown)), markdown);
}

// Each case starts from native blocks that Markdown cannot hold exactly, exports them, imports the
// result, and names the change that is expected.
TEST(MarkdownRoundTrip, DocumentedChanges) {
  struct Case {
    const char* name;
    std::vector<vellit::Block> blocks;
    std::vector<std::string> after;
  };
  // Builds a block with the fixed id "id"; the meta is parsed only when a JSON text is given, so a
  // call without one leaves meta unset. The result of parseJson is dereferenced directly, so each
  // meta literal here must be valid JSON.
  const auto block = [](const char* type, const char* content, const char* meta = "") {
    vellit::Block out{"id", type, content, std::nullopt};
    if (*meta != '\0') out.meta = *vellit::parseJson(meta);
    return out;
  };
  // Callout variants outside the four Markdown kinds are mapped: warn gives warning, error gives
  // danger, tip gives success, and an unknown name gives info. A caption holding a double quote
  // cannot be written as an image title, so it comes back as a paragraph with an inline img.
  const Case cases[] = {
      {"formatting outside the Markdown set is lost",
       {block("paragraph", "<u>u</u> <s>s</s> <mark>m</mark>")},
       {"paragraph|u <s>s</s> m|"}},
      {"a leading level-1 heading becomes the title", {block("heading", "H", R"({"level":1})")}, {"title|H|"}},
      {"callout kinds",
       {block("callout", "a", R"({"variant":"warn"})"), block("callout", "b", R"({"variant":"error"})"),
        block("callout", "c", R"({"variant":"tip"})"), block("callout", "d", R"({"variant":"purple"})")},
       {R"(callout|a|{"variant":"warning"})", R"(callout|b|{"variant":"danger"})", R"(callout|c|{"variant":"success"})",
        R"(callout|d|{"variant":"info"})"}},
      {"a caption with a double quote", {block("image", "a.png", R"({"caption":"say \"hi\""})")},
       {R"(paragraph|<img src="a.png &quot;say \&quot;hi\&quot;&quot;" alt="">|)"}},
      {"toggle body line breaks", {block("toggle", "S", R"({"body":"a<br>b"})")}, {"toggle|S|{\"body\":\"a\\nb\"}"}},
  };
  // The case name is streamed into the failure message so a failing case can be found.
  for (const auto& c : cases)
    EXPECT_EQ(describe(vellit::markdownToBlocks(vellit::blocksToMarkdown(c.blocks))), c.after) << c.name;
}

// Markdown as real files hold it: opening and saving changes nothing a reader sees.
TEST(MarkdownRoundTrip, KeepsWhatReadersSee) {
  // A case holds the Markdown as read, the blocks expected from it, and the text expected when it
  // is written back.
  struct Case {
    const char* name;
    const char* markdown;
    std::vector<std::string> blocks;
    const char* written;  // nullptr: written back exactly as read
  };
  // The cases with a written text show normalising changes: setext headings become hash headings,
  // indented code and tilde fences become backquote fences, every hard break becomes a backslash,
  // and single-line display equations are split over three lines.
  const Case cases[] = {
      {"no title line is added", "Text\n", {"paragraph|Text|"}, nullptr},
      {"an empty heading", "p\n\n## \n", {"paragraph|p|", R"(heading||{"level":2})"}, nullptr},
      {"inline images and badges", "A ![b](b.svg) and [![c](c.svg)](https://c.org)\n",
       {R"(paragraph|A <img src="b.svg" alt="b"> and <a href="https://c.org"><img src="c.svg" alt="c"></a>|)"}, nullptr},
      {"an image in a table cell", "| a |\n| --- |\n| ![i](i.png) |\n",
       {R"(table||{"rows":[["a"],["<img src=\"i.png\" alt=\"i\">"]]})"}, nullptr},
      {"reference links and their definitions", "See [docs][d].\n\n[d]: https://d.org \"Docs\"\n",
       {"paragraph|See [docs][d].|", R"(paragraph|[d]: https://d.org "Docs"|)"}, nullptr},
      {"setext headings", "Top\n===\n\nSub\n---\n", {"title|Top|", R"(heading|Sub|{"level":2})"}, "# Top\n\n## Sub\n"},
      {"indented code", "Text\n\n    code\n\n      more\n",
       {"paragraph|Text|", "code|code\n\n  more|"}, "Text\n\n```\ncode\n\n  more\n```\n"},
      {"hard line breaks", "a  \nb\\\nc<br>d\n", {"paragraph|a<br>b<br>c<br>d|"}, "a\\\nb\\\nc\\\nd\n"},
      {"hard breaks in list items and quotes", "- a\\\nb\n\n> c\\\n> d\n", {"bullet-list|a<br>b|", "quote|c<br>d|"}, nullptr},
      {"table alignment", "| l | c | r | n |\n| :--- | :---: | ---: | --- |\n",
       {R"(table||{"rows":[["l","c","r","n"]],"align":["left","center","right",""]})"}, nullptr},
      {"HTML blocks", "<div align=\"center\">\n  <img src=\"logo.png\">\n</div>\n\n<!-- note\n\nstill a comment -->\n",
       {"paragraph|&lt;div align=\"center\"&gt;\n  &lt;img src=\"logo.png\"&gt;\n&lt;/div&gt;|",
        "paragraph|&lt;!-- note\n\nstill a comment --&gt;|"},
       nullptr},
      {"display equations", "$$\na * b * c\n$$\n\n$$ x^2 $$\n", {"equation|a * b * c|", "equation|x^2|"},
       "$$\na * b * c\n$$\n\n$$\nx^2\n$$\n"},
      {"inline TeX stays as written", "Euler: $e^{i\\pi}$\n", {"paragraph|Euler: $e^{i\\pi}$|"}, nullptr},
      {"fences longer than the code's backquotes", "````md\n```\nx\n```\n````\n", {"code|```\nx\n```|{\"lang\":\"md\"}"}, nullptr},
      {"tilde fences", "~~~\nx\n~~~\n", {"code|x|"}, "```\nx\n```\n"},
      {"blocks inside a quote", "> # T\n>\n> one\n>\n> - a\n> - b\n>\n> ```js\n> x\n> ```\n>\n> > deeper\n",
       {"quote|<h1>T</h1><p>one</p><ul><li>a</li><li>b</li></ul><pre><code class=\"language-js\">x</code></pre><blockquote>deeper</blockquote>|"},
       nullptr},
      {"blocks nested under list items inside a quote", "> - a\n>\n>   inner\n>\n>   1. deep\n> - b\n",
       {"quote|<ul><li>a<p>inner</p><ol><li>deep</li></ol></li><li>b</li></ul>|"}, "> - a\n>\n>    inner\n>\n>    1. deep\n> - b\n"},
      {"blocks inside a callout", "> [!TIP] Hint\n> one\n>\n> 1. a\n> 2. b\n",
       {R"(callout|<p>one</p><ol><li>a</li><li>b</li></ol>|{"variant":"success","title":"Hint"})"}, nullptr},
  };
  // Three checks per case: the import matches, the export matches the expected text, and importing
  // the exported text gives the same blocks again, so a second round trip changes nothing.
  for (const auto& c : cases) {
    const auto blocks = vellit::markdownToBlocks(c.markdown);
    EXPECT_EQ(describe(blocks), c.blocks) << c.name;
    const std::string written = vellit::blocksToMarkdown(blocks);
    EXPECT_EQ(written, c.written != nullptr ? c.written : c.markdown) << c.name;
    EXPECT_EQ(describe(vellit::markdownToBlocks(written)), c.blocks) << c.name;
  }
}

TEST(MarkdownRoundTrip, AnEmptyTitleWritesNothing) {
  // The document holds an empty title block and then a paragraph; its other two members are left
  // empty.
  const vellit::Document document{{vellit::Block{"t", "title", "", std::nullopt}, vellit::Block{"p", "paragraph", "Hi", std::nullopt}}, {}, {}};
  // Written under a ".md" name, the empty title adds no heading line and no blank line before the
  // paragraph.
  EXPECT_EQ(vellit::serializeDocumentFile("a.md", document), "Hi\n");
  // A new document also writes nothing at all.
  EXPECT_EQ(vellit::serializeDocumentFile("a.md", vellit::newDocument()), "");
}

}  // namespace
