#include <gtest/gtest.h>

#include <regex>

#include "vellit/model.hpp"
#include "vellit/model_json.hpp"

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
  EXPECT_EQ(vellit::documentToJson(document).dump().substr(0, 17), R"({"blocks":[{"id":)");
}

TEST(BlocksFromJson, ReadsLenientlyAndKeepsMetaOrder) {
  const auto json = vellit::Json::parse(
      R"([{"id":"a","type":"heading","content":"H","meta":{"z":1,"a":2}}, 7, {"content":5,"meta":[1]}, {"meta":null}])");
  const auto blocks = vellit::blocksFromJson(json);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0].meta->dump(), R"({"z":1,"a":2})");
  EXPECT_EQ(blocks[1].id, "");
  EXPECT_EQ(blocks[1].content, "");
  EXPECT_EQ(blocks[1].meta->dump(), "[1]");  // a file may hold an array; saving writes it back
  EXPECT_FALSE(blocks[2].meta);
  EXPECT_TRUE(vellit::blocksFromJson(vellit::Json::parse("{}")).empty());
}

}  // namespace
