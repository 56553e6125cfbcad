/*
 * Checks how a document file is read and written according to its path. The lower-cased ending
 * chooses between the native JSON envelope and Markdown, and parseDocumentFile and
 * serializeDocumentFile are paired so that a saved file reads back to the same blocks. The
 * envelope tests pin the title rule, under which the stored title block or else the title member
 * becomes the first block. They also pin how malformed blocks are normalised and that any text
 * which is not a valid envelope falls back to Markdown. envelope() builds minimal envelope texts
 * and kShortId matches generated identifiers.
 */
#include <gtest/gtest.h>

#include <regex>

#include "format_fixtures.hpp"
#include "vellit/document_file.hpp"
#include "vellit/json_text.hpp"

namespace {

using vellit::Block;
using vellit::Document;
using vellit::parseDocumentFile;
using vellit::serializeDocumentFile;

// A generated identifier is "b" followed by exactly eight digits or lower-case letters;
// regex_match requires the whole identifier to fit, so a longer one fails.
const std::regex kShortId("b[0-9a-z]{8}");

// Takes members with no leading or trailing comma, because the format and version members and
// their comma come first; for example envelope(R"("title":"T","blocks":[])") gives a complete
// object with four members.
std::string envelope(const std::string& members) { return R"({"format":"tamsel-vellit","version":1,)" + members + "}"; }

TEST(FileKinds, FollowTheLowerCasedEnding) {
  struct Case {
    const char* path;
    bool native;
    bool markdown;
  };
  // A path is native only when the whole name ends in the native ending, and Markdown when it ends
  // in .md or .markdown. The bare word without a dot, or any further ending after these, is
  // neither. The Kelvin-sign case shows that lower-casing goes beyond ASCII.
  const Case cases[] = {
      {"notes.tamselvellit", true, false},
      {"C:/Docs/NOTES.TAMSELVELLIT", true, false},
      {"notes.tamselvellit.md", false, true},
      {"notes.MD", false, true},
      {"notes.markdown", false, true},
      {"notes.mar\u212Adown", false, true},  // the Kelvin sign lower-cases to "k"
      {"notes.txt", false, false},
      {"notes.md.txt", false, false},
      {"tamselvellit", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vellit::isNativePath(c.path), c.native) << c.path;
    EXPECT_EQ(vellit::isMarkdownPath(c.path), c.markdown) << c.path;
  }
}

TEST(MakeTitleBlock, EscapesTheTextWithAShortId) {
  // Ampersand and angle brackets are escaped but double quotes are not, the meta stays empty, and
  // the identifier is a newly generated short one.
  const Block title = vellit::makeTitleBlock(R"(Q&A <draft> "x")");
  EXPECT_EQ(title.type, "title");
  EXPECT_EQ(title.content, R"(Q&amp;A &lt;draft&gt; "x")");
  EXPECT_FALSE(title.meta);
  EXPECT_TRUE(std::regex_match(title.id, kShortId));
}

TEST(NativeFile, ReadsTheEnvelopeAndWritesItBack) {
  // The exact two-space layout written back: the title member becomes a prepended title block on
  // reading and is folded back out on saving, so two blocks serialise to one stored block.
  const std::string text =
      "{\n  \"format\": \"tamsel-vellit\",\n  \"version\": 1,\n  \"title\": \"Plan\",\n  \"blocks\": [\n    {\n"
      "      \"id\": \"p1\",\n      \"type\": \"paragraph\",\n      \"content\": \"Hello\"\n    }\n  ]\n}";
  const Document document = parseDocumentFile("plan.tamselvellit", text);
  ASSERT_EQ(document.blocks.size(), 2u);
  EXPECT_EQ(document.blocks[0].type, "title");
  EXPECT_EQ(document.blocks[0].content, "Plan");
  EXPECT_EQ(document.blocks[1].id, "p1");
  EXPECT_FALSE(document.emoji);
  EXPECT_EQ(serializeDocumentFile("plan.tamselvellit", document), text);  // no emoji member, no final line feed
}

TEST(NativeFile, FixtureOfEveryBlockTypeSurvivesByteForByte) {
  // Written by JSON.stringify(envelope, null, 2): unknown types, unknown meta keys,
  // numbers, non-ASCII text, "emoji" and "cover" all come back unchanged.
  const std::string text = vellit::testing::readFixture("every-block-type.tamselvellit");
  // ASSERT stops the test on an empty read, so the byte-for-byte comparison never runs against
  // nothing.
  ASSERT_FALSE(text.empty());
  const Document document = parseDocumentFile("every.tamselvellit", text);
  EXPECT_EQ(document.emoji, "\U0001F4D8");
  EXPECT_EQ(document.blocks.back().type, "widget");
  EXPECT_EQ(document.blocks.back().id, "");  // any text identifier is kept, even the empty one
  EXPECT_EQ(serializeDocumentFile("every.tamselvellit", document), text);
}

TEST(NativeFile, StoredTitleBlockWinsOverTheTitleMember) {
  const Document document = parseDocumentFile(
      "a.tamselvellit", envelope(R"("title":"Ignored","blocks":[{"id":"t","type":"title","content":"<b>Kept</b>"}])"));
  ASSERT_EQ(document.blocks.size(), 1u);
  EXPECT_EQ(document.blocks[0].id, "t");
  EXPECT_EQ(document.blocks[0].content, "<b>Kept</b>");
  // Saving keeps only the title's text: formatting and identifier are not stored.
  const std::string saved = serializeDocumentFile("a.tamselvellit", document);
  // The title block's tags are dropped and it leaves the blocks list, which is therefore empty;
  // reading the file back gives "Kept" without the bold tags.
  EXPECT_NE(saved.find("\"title\": \"Kept\""), std::string::npos);
  EXPECT_NE(saved.find("\"blocks\": []"), std::string::npos);
  EXPECT_EQ(parseDocumentFile("a.tamselvellit", saved).blocks[0].content, "Kept");
}

TEST(NativeFile, TitleTextIsStoredPlainAndReadBackEscaped) {
  Document document;
  document.blocks.push_back(vellit::makeTitleBlock("Fish & <chips>"));
  const std::string saved = serializeDocumentFile("a.tamselvellit", document);
  // On disk the title is plain text; on reading it is escaped again, so "&" and "<>" come back as
  // entities.
  EXPECT_NE(saved.find(R"("title": "Fish & <chips>")"), std::string::npos);
  EXPECT_EQ(parseDocumentFile("a.tamselvellit", saved).blocks[0].content, "Fish &amp; &lt;chips&gt;");
}

TEST(NativeFile, DocumentWithoutTitleBlockGetsAnEmptyOneOnReopen) {
  Document document;
  document.blocks.push_back(Block{"h", "heading", "Head", vellit::Json{{"level", 1}}});
  const std::string saved = serializeDocumentFile("a.tamselvellit", document);
  // With no leading title block the title member is written empty, and reopening prepends an empty
  // title block ahead of the stored heading.
  EXPECT_NE(saved.find("\"title\": \"\""), std::string::npos);
  const Document reopened = parseDocumentFile("a.tamselvellit", saved);
  ASSERT_EQ(reopened.blocks.size(), 2u);
  EXPECT_EQ(reopened.blocks[0].type, "title");
  EXPECT_EQ(reopened.blocks[0].content, "");
  EXPECT_EQ(reopened.blocks[1].id, "h");
}

TEST(NativeFile, TextThatIsNotAnEnvelopeReadsAsMarkdown) {
  const std::string texts[] = {
      R"({"format":"other","version":1,"title":"","blocks":[]})",
      R"({"format":"tamsel-vellit","version":1,"title":"","blocks":{}})",
      R"({"version":1,"blocks":[]})",
      "[1, 2]",
      "null",
      "\xEF\xBB\xBF" + envelope(R"("title":"T","blocks":[])"),  // a byte-order mark is not JSON
  };
  // None of these is an accepted envelope (wrong format, blocks not an array, no format, not an
  // object, a leading byte-order mark), so each reads as Markdown text, never as a title-led
  // document.
  for (const auto& text : texts) {
    const Document document = parseDocumentFile("a.tamselvellit", text);
    EXPECT_FALSE(document.emoji);
    ASSERT_FALSE(document.blocks.empty()) << text;
    EXPECT_NE(document.blocks[0].type, "title") << text;
  }
  EXPECT_EQ(parseDocumentFile("a.tamselvellit", "# Heading\n\ntext").blocks[0].type, "title");
  // Text of only white space gives no blocks at all, not even a title block, while a leading
  // level-one heading does become the title.
  EXPECT_TRUE(parseDocumentFile("a.tamselvellit", "  \n").blocks.empty());
  // Another path reads even a valid envelope as Markdown.
  EXPECT_EQ(parseDocumentFile("a.md", envelope(R"("title":"T","blocks":[])")).blocks[0].type, "paragraph");
}

TEST(NativeFile, NormalisesStoredBlocks) {
  const Document document = parseDocumentFile(
      "a.tamselvellit",
      envelope(R"("title":7,"version":99,"emoji":5,"cover":"c","blocks":[null, 5, [1], {"id":"x"}, {"type":3},
        {"type":"paragraph"},
        {"id":9,"type":"","content":{"a":1},"meta":null,"extra":1},
        {"id":"m","type":"Code ","content":"x","meta":[1,2]},
        {"id":"s","type":"quote","content":"q","meta":"text"}])"));
  // Of the nine stored entries only objects whose type is text survive: null, 5, [1], the block
  // with no type and the block with a numeric type are dropped. The survivors follow the title
  // block. A non-text id gets a generated one, non-text content becomes empty, an array meta is
  // kept while null or text meta is dropped, and version 99 is still accepted.
  ASSERT_EQ(document.blocks.size(), 5u);
  EXPECT_EQ(document.blocks[0].content, "");  // the title member was not text
  EXPECT_TRUE(std::regex_match(document.blocks[1].id, kShortId));
  EXPECT_EQ(document.blocks[1].type, "paragraph");
  EXPECT_EQ(document.blocks[1].content, "");
  EXPECT_TRUE(std::regex_match(document.blocks[2].id, kShortId));
  EXPECT_EQ(document.blocks[2].type, "");
  EXPECT_EQ(document.blocks[2].content, "");
  EXPECT_FALSE(document.blocks[2].meta);
  EXPECT_EQ(document.blocks[3].type, "Code ");  // types are kept exactly
  EXPECT_EQ(vellit::stringifyJson(*document.blocks[3].meta), "[1,2]");
  EXPECT_FALSE(document.blocks[4].meta);
  EXPECT_FALSE(document.emoji);
  EXPECT_EQ(document.cover, "c");
  // Only the members of the block shape are written back.
  EXPECT_EQ(serializeDocumentFile("a.tamselvellit", document).find("extra"), std::string::npos);
}

TEST(NativeFile, EmptyBlockListGivesOneTitleBlock) {
  // With an empty blocks array the document is just the title block built from the title member.
  const Document document = parseDocumentFile("a.tamselvellit", envelope(R"("title":"Only","blocks":[])"));
  ASSERT_EQ(document.blocks.size(), 1u);
  EXPECT_EQ(document.blocks[0].content, "Only");
}

TEST(NativeFile, EmojiAndCoverAreNotWrittenToMarkdown) {
  Document document = parseDocumentFile("a.tamselvellit", envelope(R"("title":"T","emoji":"e","cover":"c","blocks":[])"));
  EXPECT_EQ(document.emoji, "e");
  // Emoji and cover belong only to the native envelope; any other ending, .txt included, is
  // written as Markdown with the title as a level-one heading.
  EXPECT_EQ(serializeDocumentFile("a.md", document), "# T\n");
  EXPECT_EQ(serializeDocumentFile("a.txt", document), "# T\n");
  EXPECT_FALSE(parseDocumentFile("a.md", "# T\n").emoji);
}

TEST(NativeFile, MetaNestedBeyondTheJsonLimitReadsAsMarkdown) {
  // Nesting 100000 deep goes past the JSON reader's limit, so the whole text is read as Markdown
  // and becomes a single paragraph.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const Document document =
      parseDocumentFile("a.tamselvellit", envelope(R"("title":"T","blocks":[{"type":"x","meta":)" + deep + "}]"));
  ASSERT_EQ(document.blocks.size(), 1u);
  EXPECT_EQ(document.blocks[0].type, "paragraph");
}

}  // namespace
