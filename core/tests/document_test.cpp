/*
 * Checks the document model. documentTitle uses only a leading title block, strips its tags,
 * decodes entities and trims white space, including no-break, ideographic and zero-width
 * characters. newDocument starts with one empty title block.
 */
#include <gtest/gtest.h>

#include <regex>

#include "vellit/model.hpp"
#include "vellit/json_text.hpp"

namespace {

using vellit::Block;

Block block(const char* type, const char* content) { return Block{"id", type, content, std::nullopt}; }

TEST(DocumentTitle, FollowsTheTitleRule) {
  struct Case {
    std::vector<Block> blocks;
    const char* title;
  };
  const Case cases[] = {
      {{}, ""},
      {{block("title", "")}, ""},
      {{block("title", "<b>My</b> notes\u00A0")}, "My notes"},
      {{block("title", " \u3000\uFEFF<i>Plan</i>\t\n\u2003")}, "Plan"},
      {{block("title", "A &amp; B"), block("title", "second")}, "A & B"},
      {{block("heading", "Head"), block("title", "Late title")}, ""},
      {{block("paragraph", "text")}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(vellit::documentTitle(c.blocks), c.title);
  }
}

TEST(NewDocument, IsOneEmptyTitleBlockWithAShortId) {
  const auto document = vellit::newDocument();
  ASSERT_EQ(document.blocks.size(), 1u);
  EXPECT_EQ(document.blocks[0].type, "title");
  EXPECT_EQ(document.blocks[0].content, "");
  EXPECT_FALSE(document.blocks[0].meta);
  EXPECT_FALSE(document.emoji);
  EXPECT_FALSE(document.cover);
  EXPECT_TRUE(std::regex_match(document.blocks[0].id, std::regex("b[0-9a-z]{8}")));
  EXPECT_NE(vellit::newShortBlockId(), vellit::newShortBlockId());
  // The first 17 characters show that the JSON text opens with the blocks member and that each
  // block lists its id first.
  EXPECT_EQ(vellit::documentToJsonText(document).substr(0, 17), R"({"blocks":[{"id":)");
}

}  // namespace
