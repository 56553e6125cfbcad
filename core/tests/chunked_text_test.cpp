// The pieces ChunkedText hands on at their exact boundaries, which the writers' tests see
// only joined: a piece goes on at the size, not before; nothing empty is ever handed on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vellit/chunked_text.hpp"

namespace {

struct Collected {
  std::vector<std::string> pieces;
  vellit::TextSink sink() {
    return [this](std::string_view piece) { pieces.emplace_back(piece); };
  }
};

TEST(ChunkedText, HandsOnAPieceOnceItReachesTheSize) {
  Collected collected;
  vellit::ChunkedText text(collected.sink(), 4);
  struct Step {
    const char* append;
    std::vector<std::string> piecesAfter;
  };
  const Step steps[] = {
      {"abc", {}},
      {"d", {"abcd"}},
      {"efghij", {"abcd", "efghij"}},
      {"", {"abcd", "efghij"}},
  };
  for (const auto& step : steps) {
    text.text() += step.append;
    text.handOnWhenFull();
    EXPECT_EQ(collected.pieces, step.piecesAfter) << "after appending \"" << step.append << '"';
  }
  text.flush();  // nothing pending: no empty piece
  EXPECT_EQ(collected.pieces.size(), 2u);
  text.text() += "k";
  text.flush();
  EXPECT_EQ(collected.pieces.back(), "k");
  EXPECT_TRUE(text.text().empty());
}

TEST(ChunkedText, HandsOnAPrefixAndKeepsTheRest) {
  Collected collected;
  vellit::ChunkedText text(collected.sink(), 0);
  text.text() = "\n\n";
  text.handOnWhenFull(0);  // a piece of nothing is not handed on, whatever the size
  EXPECT_TRUE(collected.pieces.empty());
  EXPECT_FALSE(text.handedOn());
  text.text() = "ab\n\n";
  text.handOnWhenFull(2);
  EXPECT_EQ(collected.pieces, std::vector<std::string>{"ab"});
  EXPECT_EQ(text.text(), "\n\n");
  EXPECT_TRUE(text.handedOn());
}

TEST(ChunkedText, WholeTextStaysInTheCallersString) {
  std::string whole = "kept ";
  vellit::ChunkedText text(whole);
  text.text() += std::string(2 * vellit::kTextChunkBytes, 'x');
  EXPECT_FALSE(text.full());
  text.handOnWhenFull();
  text.flush();
  EXPECT_EQ(whole, "kept " + std::string(2 * vellit::kTextChunkBytes, 'x'));
  EXPECT_FALSE(text.handedOn());
}

}  // namespace
