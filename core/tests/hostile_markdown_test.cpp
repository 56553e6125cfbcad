// Input built to exhaust the stack, memory or time: every reader still returns a
// document, nested containers stop at the nesting limit and keep the rest as text, and
// the sizes below finish at once when the readers are linear (and take minutes if not).
#include <gtest/gtest.h>

#include "vellit/document_file.hpp"
#include "vellit/json_text.hpp"
#include "vellit/markdown.hpp"

namespace {

std::string repeat(std::string_view piece, std::size_t count) {
  std::string out;
  out.reserve(piece.size() * count);
  for (std::size_t i = 0; i < count; ++i) out += piece;
  return out;
}

// Import, export and the native round trip all finish on the result.
std::vector<vellit::Block> importAndWriteBack(const std::string& markdown) {
  auto blocks = vellit::markdownToBlocks(markdown);
  vellit::Document document;
  document.blocks = blocks;
  (void)vellit::blocksToMarkdown(blocks);
  const std::string native = vellit::serializeDocumentFile("x.tamselvellit", document);
  const bool leadingTitle = !blocks.empty() && blocks[0].type == "title";
  EXPECT_EQ(vellit::parseDocumentFile("x.tamselvellit", native).blocks.size(), blocks.size() + (leadingTitle ? 0 : 1));
  return blocks;
}

TEST(HostileMarkdown, ThousandsOfNestingLevelsKeepTheRestAsText) {
  const std::size_t levels = 5000;
  const std::string nested[] = {
      repeat("- ", levels) + "deep",
      repeat("> ", levels) + "deep",
      repeat("1. ", levels) + "deep",
      repeat("> [!NOTE]\n", levels) + "deep",
      repeat(":::columns\n", levels) + "deep",
      repeat("- > ", levels) + "deep",
      repeat("> :::columns\n", levels) + "deep",
  };
  for (const auto& markdown : nested) {
    const auto blocks = importAndWriteBack(markdown);
    ASSERT_FALSE(blocks.empty());
    const std::string text = vellit::blocksToJsonText(blocks);
    EXPECT_NE(text.find("deep"), std::string::npos) << markdown.substr(0, 20);
  }
}

TEST(HostileMarkdown, NestingBelowTheLimitKeepsItsStructure) {
  const auto blocks = vellit::markdownToBlocks(repeat("> ", 10) + "inner");
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].type, "quote");
  std::string nested = "inner";
  for (int i = 0; i < 9; ++i) nested = "<blockquote>" + nested + "</blockquote>";
  EXPECT_EQ(blocks[0].content, nested);
  EXPECT_EQ(vellit::blocksToMarkdown(blocks), repeat("> ", 10) + "inner\n");

  const auto list = vellit::markdownToBlocks(std::string("- a\n  - b\n    - c\n      - d"));
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(vellit::stringifyJson(*list[3].meta), R"({"indent":3})");
}

TEST(HostileMarkdown, LazyLinesUnderDeepItemsStayWithinBudget) {
  // Every "y" continues the item at every level; without a budget each level would copy
  // all of them again.
  const auto blocks = importAndWriteBack(repeat("- ", 60) + "x\n" + repeat("y\n", 200000));
  EXPECT_FALSE(blocks.empty());
}

TEST(HostileMarkdown, LongRunsStayLinear) {
  const std::size_t n = 200000;
  const std::string inputs[] = {
      "- a\n" + repeat("\n", n) + "  b",                        // blank lines inside an item
      repeat("- a\n\n", n / 2),                                 // blank lines between items
      repeat("*a **a ", n / 8),                                 // unmatched emphasis
      repeat("[", n) + "\n" + repeat("![", n / 2),             // unmatched links and images
      repeat("#", n) + " x",                                    // a long run of "#"
      "```\n" + repeat("x\n", n),                               // an unclosed fence
      "<details><summary>s</summary>\n" + repeat("b\n", n),     // an unclosed toggle
      "| a |\n| - |\n" + repeat("| " + std::string(3, 'c') + " \\| |\n", n / 4),
      repeat("> ", 40) + repeat("x ", n),
      repeat(":::columns\n::: col\n", n / 4),
  };
  for (const auto& markdown : inputs) EXPECT_FALSE(importAndWriteBack(markdown).empty());
}

TEST(HostileMarkdown, MalformedUtf8StillGivesADocument) {
  const std::string bytes = "# T\xC3\n- \xFF\xFE item\n\n> \xED\xA0\x80 quote\n";
  const auto blocks = importAndWriteBack(bytes);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_TRUE(vellit::parseJson(vellit::blocksToJsonText(blocks)));  // written as valid JSON text
}

}  // namespace
