/*
 * Checks markdownToBlocks by feeding it short Markdown texts and comparing the blocks it returns,
 * each written as a "type|content|meta" line without ids, against the expected lines in order. The
 * cases are grouped by construct: titles and headings, lists, to-dos, quotes and callouts, fences,
 * dividers, images and toggles, then tags, tables, columns and plain paragraphs. The last two
 * tests check that a long input whose block sizes change keeps every block, and that every block,
 * nested column blocks included, gets its own import id.
 */
#include <gtest/gtest.h>

#include <set>

#include "markdown_test_support.hpp"
#include "vellit/markdown.hpp"

namespace {

using vellit::testing::describe;

// One import case: the Markdown text and the described blocks expected from it, in order; an empty
// list means the text yields no blocks.
struct Case {
  const char* markdown;
  std::vector<std::string> blocks;  // "type|content|meta" per block
};

// Uses EXPECT rather than ASSERT so one failing case does not hide the rest; the input is streamed
// into the failure message to show which case failed.
void expectImports(const std::vector<Case>& cases) {
  for (const auto& c : cases) EXPECT_EQ(describe(vellit::markdownToBlocks(c.markdown)), c.blocks) << c.markdown;
}

// As the expected lines show, only a level-1 heading that is the first block becomes a title, and
// blank lines before it do not count. Seven hashes or no space after the hashes leave plain text.
// Closing hashes are stripped, but an escaped "\###" stays. Inline Markdown turns into HTML, and
// "&" is escaped.
TEST(MarkdownToBlocks, TitleAndHeadings) {
  expectImports({
      {"# Plan\n## Steps", {"title|Plan|", R"(heading|Steps|{"level":2})"}},
      {"Intro\n\n# Plan\n## Steps", {"paragraph|Intro|", R"(heading|Plan|{"level":1})", R"(heading|Steps|{"level":2})"}},
      {"\n\n# T", {"title|T|"}},
      {"  # Indented", {"title|Indented|"}},
      {"## Title ##  \n### #", {R"(heading|Title|{"level":2})", R"(heading||{"level":3})"}},
      {"####### seven\n#nospace\n## ", {"paragraph|####### seven #nospace|", R"(heading||{"level":2})"}},
      {"# Learn C#\n## a ##\n### b \\###", {"title|Learn C#|", R"(heading|a|{"level":2})", R"(heading|b \###|{"level":3})"}},
      {"# *A* & B", {"title|<i>A</i> &amp; B|"}},
  });
}

// Each two-space step of nesting adds one to the indent meta. Numbering follows the first number,
// so "3." then "7." gives indexes 3 and 4. A line without a marker joins the item above it. A
// ten-digit number followed by a dot is read as text, not as a list marker.
TEST(MarkdownToBlocks, Lists) {
  expectImports({
      {"- a\n  - b\n- c", {"bullet-list|a|", R"(bullet-list|b|{"indent":1})", "bullet-list|c|"}},
      // numbered on from the first number, as a reader sees the list ("7." reads as 4)
      {"3. x\n7. y", {R"(numbered-list|x|{"index":3})", R"(numbered-list|y|{"index":4})"}},
      {"-\n  a\n- b\n1234567890. c", {"bullet-list|a|", "bullet-list|b 1234567890. c|"}},  // ten digits are text
      {"- a\n\n\n- b", {"bullet-list|a|", "bullet-list|b|"}},
      {"- a\n\nafter", {"bullet-list|a|", "paragraph|after|"}},
      {"- a\n1. b\n* c", {"bullet-list|a|", R"(numbered-list|b|{"index":1})", "bullet-list|c|"}},
      {"- a\nlazy\n+ plus\n-\ttab", {"bullet-list|a lazy|", "bullet-list|plus|", "bullet-list|tab|"}},
      {"1. a\n\n   more\n2. b",
       {R"(numbered-list|a|{"index":1})", R"(paragraph|more|{"indent":1})", R"(numbered-list|b|{"index":2})"}},
      {"- item\n  ```\n  code\n\n  ```", {"bullet-list|item|", R"(code|code
|{"indent":1})"}},
      {"- \n- ```", {"bullet-list||", "bullet-list||", R"(code||{"indent":1})"}},
      {"- a\n  - b\n    1. c\n  - d",
       {"bullet-list|a|", R"(bullet-list|b|{"indent":1})", R"(numbered-list|c|{"index":1,"indent":2})",
        R"(bullet-list|d|{"indent":1})"}},
  });
}

// "[ ]" gives done false and "[x]" or "[X]" gives done true. A bare "- [ ]" with nothing after it
// stays a bullet whose content is the literal brackets.
TEST(MarkdownToBlocks, ToDos) {
  expectImports({
      {"- [ ] buy\n- [x] sell\n  * [X] nested line joins the run",
       {R"(todo|buy|{"done":false})", R"(todo|sell|{"done":true})", R"(todo|nested line joins the run|{"done":true})"}},
      {"- [ ]", {"bullet-list|[ ]|"}},
      {"- a\n  - [ ] t", {"bullet-list|a|", R"(todo|t|{"done":false,"indent":1})"}},
      {"- a\n- [ ] t", {"bullet-list|a|", R"(todo|t|{"done":false})"}},
  });
}

// Alert markers choose the callout variant: CAUTION gives danger, NOTE and unknown names give
// info, TIP gives success and IMPORTANT gives warning. Text after the marker becomes the title. A
// second marker inside the callout stays as text. Blocks nested in a quote are flattened into HTML
// inside its content, and a to-do there keeps only its text as a paragraph.
TEST(MarkdownToBlocks, QuotesAndCallouts) {
  expectImports({
      {"> [!CAUTION] Hot\n> Do not touch", {R"(callout|Do not touch|{"variant":"danger","title":"Hot"})"}},
      {"> [!FOO]", {R"(callout||{"variant":"info"})"}},
      {"> [!note]\n> a\n\n> [!Tip] *t*\n\n>[!IMPORTANT]",
       {R"(callout|a|{"variant":"info"})", R"(callout||{"variant":"success","title":"<i>t</i>"})",
        R"(callout||{"variant":"warning"})"}},
      {"> [!NOTE]\n>[!TIP] inside", {R"(callout|[!TIP] inside|{"variant":"info"})"}},
      {"> [!TIP]\n> - a\n> - b", {R"(callout|<ul><li>a</li><li>b</li></ul>|{"variant":"success"})"}},
      {"> one\n>\n> two", {"quote|<p>one</p><p>two</p>|"}},
      {"> quote\nlazy\n\nnot quote", {"quote|quote lazy|", "paragraph|not quote|"}},  // a lazy line continues the quote
      {">", {"quote||"}},
      {"> # H\n> ```\n> x<y\n> ```\n> ---\n> | a |\n> | - |\n> 1. n\n> - [x] t",
       {"quote|<h1>H</h1><pre><code>x&lt;y</code></pre><hr /><table><thead><tr><th>a</th></tr></thead><tbody></tbody>"
        "</table><ol><li>n</li></ol><p>t</p>|"}},
  });
}

// The fence language is matched without regard to case, so "Mermaid" still gives a mermaid block.
// An unclosed fence runs to the end of the text. An image title that is not a plain quoted string
// makes the line a paragraph holding an img tag. The closing details tag is also matched without
// regard to case.
TEST(MarkdownToBlocks, FencesDividersImagesAndToggles) {
  expectImports({
      {"```Mermaid\ngraph TD\n```", {"mermaid|graph TD|"}},
      {"```js\nunclosed\n\n# not a heading", {"code|unclosed\n\n# not a heading|{\"lang\":\"js\"}"}},
      {"   ```\n  kept  \n ```  ", {"code|kept  |"}},  // an indented fence takes its indent off its lines
      {"```a b\nx", {R"(code|x|{"lang":"a"})"}},  // the language is the first word of the info text
      {"--- \n***\n___\n- - -\n _ _ _ _", {"divider||", "divider||", "divider||", "divider||", "divider||"}},
      {"![alt](a.png \"A caption\")\n![](b.png)  ", {R"(image|a.png|{"alt":"alt","caption":"A caption"})", "image|b.png|"}},
      {"![a](b \"c\" d)", {R"(paragraph|<img src="b &quot;c&quot; d" alt="a">|)"}},
      {"<details><summary>Q &amp; A</summary>\nbody *x*\n\n</DETAILS>\nafter",
       {R"(toggle|Q &amp; A|{"body":"body <i>x</i>"})", "paragraph|after|"}},
      {"<details> <summary></summary>", {R"(toggle||{"body":""})"}},
  });
}

// A tags line needs the bold "Tags:" label followed by backquoted "#" words; tags left empty after
// trimming are dropped. Table rows may differ in cell count. A table cannot interrupt a paragraph.
// ":::columns" opens columns and "::: col" or "::: Column" starts the next one; the columns'
// blocks are kept as JSON in the meta.
TEST(MarkdownToBlocks, TagsTablesAndColumns) {
  expectImports({
      {"**Tags:** `#one` `# two ` `#` `# `", {R"(tags||{"tags":["one","two"]})"}},
      {"**Tags:** none", {"paragraph|<b>Tags:</b> none|"}},
      {"| x \\| y | z |\n| --- | --- |", {R"(table||{"rows":[["x | y","z"]]})"}},
      {"| *a* |\n|:-:|\n| 1 | 2 | 3 |\n  | last\nafter",
       {R"(table||{"rows":[["<i>a</i>"],["1","2","3"],["last"]],"align":["center"]})", "paragraph|after|"}},
      {"text\n| a |\n| --- |", {"paragraph|text | a | | --- ||"}},
      {":::columns\n::: col\nleft\n::: Column\nright\n- r\n:::\nafter",
       {R"(columns||{"columns":[[{"type":"paragraph","content":"left"}],)"
        R"([{"type":"paragraph","content":"right"},{"type":"bullet-list","content":"r"}]]})",
        "paragraph|after|"}},
      {":::columns\n:::",
       {R"(columns||{"columns":[[{"type":"paragraph","content":""}],[{"type":"paragraph","content":""}]]})"}},
      {" ::::  COLUMNS\ntext", {R"(columns||{"columns":[[{"type":"paragraph","content":"text"}]]})"}},
  });
}

// Text of white space alone, the non-breaking space included, gives no blocks. Two trailing spaces
// or any form of br tag give a hard break, and CRLF and lone CR both end a line.
TEST(MarkdownToBlocks, Paragraphs) {
  expectImports({
      {"", {}},
      {" \n\t\u00A0\n", {}},
      {"a\nb", {"paragraph|a b|"}},
      {"a  \nb", {"paragraph|a<br>b|"}},
      {"a<br>\nb<BR/>c <br />", {"paragraph|a<br>b<br>c <br>|"}},
      {"Line\r\nnext\rlast", {"paragraph|Line next last|"}},
      {"a\n\nb\n", {"paragraph|a|", "paragraph|b|"}},
      {"```\nx\n\n", {"code|x\n|"}},
      {"**bold** and *it*", {"paragraph|<b>bold</b> and <i>it</i>|"}},
      {"a < b", {"paragraph|a &lt; b|"}},
      {"p\n# h\np\n```\n", {"paragraph|p|", R"(heading|h|{"level":1})", "paragraph|p|", "code||"}},
      {"p\n  # not interrupting\n:::columns", {"paragraph|p # not interrupting :::columns|"}},  // a line's leading white space is not text
  });
}

// The block list is sized from the blocks of the lines read so far: a long code block
// first, many short blocks after it.
TEST(MarkdownToBlocks, KeepsEveryBlockWhereTheTextChangesPace) {
  // 3000 code lines form one block, and the 5000 items after it form one block each, giving 5001
  // blocks in all.
  std::string text = "```\n";
  for (int i = 0; i < 3000; ++i) text += "code\n";
  text += "```\n";
  for (int i = 0; i < 5000; ++i) text += "- item\n";
  const auto blocks = vellit::markdownToBlocks(text);
  ASSERT_EQ(blocks.size(), 5001u);
  EXPECT_EQ(blocks.front().type, "code");
  EXPECT_EQ(blocks.back().type, "bullet-list");
  EXPECT_EQ(blocks.back().content, "item");
}

TEST(MarkdownToBlocks, GivesEveryBlockAFreshImportId) {
  // The top level holds a title, a columns block and two bullets, so blocks[1] is the columns
  // block.
  const auto blocks = vellit::markdownToBlocks("# T\n\n:::columns\n::: col\nx\n:::\n\n- a\n- b");
  std::set<std::string> ids;
  for (const auto& block : blocks) {
    EXPECT_TRUE(vellit::testing::isImportId(block.id)) << block.id;
    ids.insert(block.id);
  }
  // The first block of the first column sits only inside the columns meta, so its id is checked
  // apart from the top-level ones.
  const auto& nested = (*blocks[1].meta)["columns"][0][0]["id"];
  EXPECT_TRUE(vellit::testing::isImportId(nested.get<std::string>()));
  ids.insert(nested.get<std::string>());
  // The set holds one entry per distinct id, so a size of the top-level count plus one shows that
  // no id is repeated, nested ones included.
  EXPECT_EQ(ids.size(), blocks.size() + 1);
}

}  // namespace
