/*
 * Checks blocksToMarkdown by building blocks from a type, content and JSON meta, then comparing
 * the whole Markdown text. The first test covers each block type, spacing between blocks, list
 * runs and indentation. The second checks that extreme meta values give bounded output.
 */
#include <gtest/gtest.h>

#include "vellit/json_text.hpp"
#include "vellit/markdown.hpp"

namespace {

using vellit::Block;
using vellit::Json;

// A block from its type, content and meta written as JSON ("" for none).
Block block(const char* type, const char* content, const char* meta = "") {
  // Every test block has the id "id" and no meta unless meta text is given.
  Block out{"id", type, content, std::nullopt};
  // The meta text must be valid JSON, because the parse result is dereferenced without a check.
  if (*meta != '\0') out.meta = *vellit::parseJson(meta);
  return out;
}

struct Case {
  const char* name;
  std::vector<Block> blocks;
  const char* markdown;
};

// Blocks are separated by a blank line, except for items in one list run. Nesting adds three
// spaces per indent level. A numbered index of 0 or none continues the run, so 5 is followed by 6.
// Heading levels are clamped to 1–6: 2.9 becomes 2, "3" becomes 3, and text or true falls back to
// 2. Callout kinds map regardless of case: danger and error give CAUTION, warn gives WARNING, tip
// and success give TIP, and anything else gives NOTE. Table rows that are not lists become empty
// rows. An indent of 2.7 counts as 2, giving six spaces, and empty lines stay unindented.
TEST(BlocksToMarkdown, WritesEachTypeAndTheLayout) {
  const Case cases[] = {
      {"empty document", {}, ""},
      {"title and paragraph", {block("title", "Notes"), block("paragraph", "Hello")}, "# Notes\n\nHello\n"},
      {"nested bullet run",
       {block("bullet-list", "a"), block("bullet-list", "b", R"({"indent":1})"), block("bullet-list", "c")},
       "- a\n   - b\n- c\n"},
      {"numbers from index or run",
       {block("numbered-list", "a", R"({"index":1})"), block("numbered-list", "b", R"({"index":2})"),
        block("numbered-list", "c")},
       "1. a\n2. b\n3. c\n"},
      {"run continues from a stored index",
       {block("numbered-list", "a", R"({"index":5})"), block("numbered-list", "b", R"({"index":0})")},
       "5. a\n6. b\n"},
      {"a numbered item splits a bullet run",
       {block("bullet-list", "a"), block("numbered-list", "b"), block("bullet-list", "c")},
       "- a\n\n1. b\n\n- c\n"},
      {"to-dos: only true is done",
       {block("todo", "x", R"({"done":"true"})"), block("todo", "y", R"({"done":true})"), block("todo", "z")},
       "- [ ] x\n- [x] y\n- [ ] z\n"},
      {"heading levels",
       {block("heading", "A", R"({"level":7})"), block("heading", "B", R"({"level":0})"),
        block("heading", "C", R"({"level":"3"})"), block("heading", "D", R"({"level":2.9})"), block("heading", "E"),
        block("heading", "F", R"({"level":"abc"})"), block("heading", "G", R"({"level":true})"),
        block("heading", "H", R"({"level":-4})")},
       "###### A\n\n# B\n\n### C\n\n## D\n\n## E\n\n## F\n\n## G\n\n# H\n"},
      {"callout kinds and title",
       {block("callout", "Hot", R"({"variant":"danger","title":"Careful"})"), block("callout", "w", R"({"variant":"Warn"})"),
        block("callout", "e", R"({"variant":"ERROR","title":""})"), block("callout", "t", R"({"variant":"tip"})"),
        block("callout", "s", R"({"variant":"success"})"), block("callout", "o", R"({"variant":"purple"})"),
        block("callout", "a<br>b", R"({"title":"one <br>  two"})")},
       "> [!CAUTION] Careful\n> Hot\n\n> [!WARNING]\n> w\n\n> [!CAUTION]\n> e\n\n> [!TIP]\n> t\n\n> [!TIP]\n> s\n\n"
       "> [!NOTE]\n> o\n\n> [!NOTE] one two\n> a\\\n> b\n"},
      {"table padded to the widest row",
       {block("table", "", R"({"rows":[["a","b|c"],["1"]]})")},
       "| a | b\\|c |\n| --- | --- |\n| 1 |  |\n"},
      {"table cells of other kinds and rows that are not lists",
       {block("table", "", R"({"rows":[[1,null,"<b>x</b><br>y"],"row"]})")},
       "| 1 | null | **x** y |\n| --- | --- | --- |\n|  |  |  |\n"},
      {"table without rows", {block("table", "", R"({"rows":[]})")}, ""},
      {"toggle with empty summary", {block("toggle", "")}, "<details><summary>Details</summary>\n\n\n\n</details>\n"},
      {"toggle summary escaped, body inline",
       {block("toggle", "a <b>&lt;b&gt;</b>", R"({"body":"line<br>two","open":true})")},
       "<details><summary>a **&lt;b&gt;**</summary>\n\nline\ntwo\n\n</details>\n"},
      {"bold inside italic", {block("paragraph", "<i><b>x</b></i>")}, "***x***\n"},
      {"code and mermaid",
       {block("code", "x < 1", R"({"lang":"js"})"), block("code", "y", R"({"lang":5})"),
        block("mermaid", "graph TD", R"({"bare":true})")},
       "```js\nx < 1\n```\n\n```\ny\n```\n\n```mermaid\ngraph TD\n```\n"},
      {"quote lines", {block("quote", "a<br>b")}, "> a\\\n> b\n"},  // a line break is written as a hard break
      {"image with caption",
       {block("image", "cat.png", R"({"alt":"A cat","caption":" say \"hi\" ","size":"small"})"),
        block("image", "", R"({"caption":"  "})")},
       "![A cat](cat.png \"say \\\"hi\\\"\")\n\n![]()\n"},
      {"link text", {block("link", "https://e.org", R"({"title":"  "})"), block("link", "u", R"({"title":"T"})")},
       "[https://e.org](https://e.org)\n\n[T](u)\n"},
      {"tags", {block("tags", "", R"({"tags":["a"," ",5,"b c"]})"), block("tags", "", R"({"tags":[]})")},
       "**Tags:** `#a` `#b c`\n"},
      {"columns",
       {block("columns", "", R"({"columns":[[{"id":"x","type":"paragraph","content":"l"},7],"not a list",[]]})")},
       ":::columns\n::: col\nl\n::: col\n\n::: col\n\n:::\n"},
      {"equation, mention, divider and unknown types",
       {block("equation", "a*b*c"), block("mention", "Hi <b>@Ann</b>"), block("divider", ""), block("widget", "w <i>x</i>")},
       "$$\na*b*c\n$$\n\nHi **@Ann**\n\n---\n\nw *x*\n"},
      {"indentation of every non-empty line",
       {block("code", "a\n\n b", R"({"indent":1})"), block("paragraph", "p", R"({"indent":2.7})")},
       "   ```\n   a\n\n    b\n   ```\n\n      p\n"},
      {"markdown characters are not escaped", {block("paragraph", "- not a list")}, "- not a list\n"},
  };
  // The case name labels each failure, and the loop goes on to check the remaining cases.
  for (const auto& c : cases) EXPECT_EQ(vellit::blocksToMarkdown(c.blocks), c.markdown) << c.name;
}

TEST(BlocksToMarkdown, BoundsWhatHostileMetaCanAskFor) {
  // An absurd indent is written at the deepest level import reads back, not as a
  // gigabyte of spaces.
  const std::string indented = vellit::blocksToMarkdown({block("paragraph", "x", R"({"indent":1e300})")});
  // An indent of 1e300 is capped at kMaxMarkdownNesting levels of three spaces each.
  EXPECT_EQ(indented, std::string(vellit::kMaxMarkdownNesting * 3, ' ') + "x\n");

  // One very wide row and many empty ones are not padded into a quadratic text.
  std::string rows = "[[" + std::string("\"c\",") + "\"c\"";
  for (int i = 0; i < 20000; ++i) rows += ",\"c\"";
  rows += "]";
  for (int i = 0; i < 20000; ++i) rows += ",[]";
  rows += "]";
  // The temporary string lives until the end of the full expression, so the pointer from c_str
  // stays valid while block parses it.
  const std::string table = vellit::blocksToMarkdown({block("table", "", ("{\"rows\":" + rows + "}").c_str())});
  EXPECT_LT(table.size(), 1000000u);
}

}  // namespace
