// JSON text read and written as JavaScript's JSON.parse and JSON.stringify do. The
// expected texts below are what Node prints for the same input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "vellit/json_text.hpp"

namespace {

using vellit::Json;
using vellit::parseJson;
using vellit::stringifyJson;

TEST(FormatJsNumber, PrintsAsNumberToString) {
  struct Case {
    double number;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1, "1"},
      {-1.5, "-1.5"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0 / 3, "0.3333333333333333"},
      {4.35, "4.35"},
      {100, "100"},
      {1e20, "100000000000000000000"},
      {123456789012345680000.0, "123456789012345680000"},
      {1e21, "1e+21"},
      {9007199254740994.0, "9007199254740994"},
      {0.000001, "0.000001"},
      {1e-7, "1e-7"},
      {1.5e-7, "1.5e-7"},
      {1.23e-18, "1.23e-18"},
      {1.7e-10, "1.7e-10"},
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {INFINITY, "Infinity"},
      {-INFINITY, "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(vellit::formatJsNumber(c.number), c.text) << c.text;
}

TEST(ParseJson, RefusesWhatJsonParseRefuses) {
  const char* texts[] = {
      "",       " ",          "\xEF\xBB\xBF{}", "{,}",    "[1,]",      "01",     "1.",         ".5",
      "+1",     "'a'",        "\"\t\"",         "nul",    "{\"a\" 1}", "[1 2]",  "\"\\x\"",    "\"\\u12\"",
      "NaN",    "1e",         "-",              "[]]",    "{} x",      "-01",    "{\"a\":1,}", "\"open",
      "1e+",    "\"\\u00zz\"", "[",              "{\"a\"",
  };
  for (const char* text : texts) EXPECT_FALSE(parseJson(text)) << text;
}

TEST(ParseJson, ReadsValuesAsJavaScriptHoldsThem) {
  struct Case {
    const char* text;
    const char* compact;
  };
  const Case cases[] = {
      // A repeated key keeps its first position and its last value.
      {R"(  {"b":1,"a":2,"b":3} )", R"({"b":3,"a":2})"},
      // Every number is a double.
      {"[12345678901234567890, 1e400, -0, 0.1e1, 1E-7, -1e-7, 1e21, 999999999999999999999, 0.000001, 5e-324, 2.5e-5]",
       "[12345678901234567000,null,0,1,1e-7,-1e-7,1e+21,1e+21,0.000001,5e-324,0.000025]"},
      // Array-index keys first, ascending; other keys in the order given.
      {R"({"b":1,"10":2,"2":3,"01":4,"4294967295":5,"4294967294":6,"-1":7})",
       R"({"2":3,"10":2,"4294967294":6,"b":1,"01":4,"4294967295":5,"-1":7})"},
      // Pairs join, lone surrogates survive as escapes.
      {R"("\ud83d\ude00 \ud800 \/ \u00e9 \uDBFF\uDFFF \udc00\ud800")", "\"\U0001F600 \\ud800 / \u00E9 \U0010FFFF \\udc00\\ud800\""},
      {R"("\u0001\b\f\n\r\t\u001f\u007f\u2028\"\\")", "\"\\u0001\\b\\f\\n\\r\\t\\u001f\x7F\u2028\\\"\\\\\""},
      {R"({"a":[],"b":{},"c":[{}],"d":null,"e":true,"f":false})", R"({"a":[],"b":{},"c":[{}],"d":null,"e":true,"f":false})"},
      // Malformed UTF-8 reads as U+FFFD, as the interface's decoder would have made it.
      {"\"a\xC3(\xFF\"", "\"a\uFFFD(\uFFFD\""},
  };
  for (const auto& c : cases) {
    const auto value = parseJson(c.text);
    ASSERT_TRUE(value) << c.text;
    EXPECT_EQ(stringifyJson(*value), c.compact) << c.text;
  }
}

TEST(ParseJson, ObjectsWithManyKeysKeepFirstPositionsOfRepeatedKeys) {
  std::string text = "{";
  for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  text += "\"k3\":\"last\",\"k39\":true}";
  const auto value = parseJson(text);
  ASSERT_TRUE(value);
  EXPECT_EQ(value->size(), 40u);
  EXPECT_EQ(value->begin().key(), "k0");
  EXPECT_EQ((*value)["k3"], "last");
  EXPECT_EQ(std::prev(value->end()).key(), "k39");
  EXPECT_EQ(std::prev(value->end()).value(), true);
}

TEST(StringifyJson, IndentsAsJsonStringifyWithTwoSpaces) {
  const auto value = parseJson(R"({"a":[],"b":{},"c":[{}, [1, "x"]],"d":null})");
  ASSERT_TRUE(value);
  EXPECT_EQ(stringifyJson(*value, 2),
            "{\n  \"a\": [],\n  \"b\": {},\n  \"c\": [\n    {},\n    [\n      1,\n      \"x\"\n    ]\n  ],\n  \"d\": null\n}");
  // Numbers a C++ caller stores as integers print as JavaScript prints the same double.
  Json numbers = Json::array({std::int64_t{-3}, std::uint64_t{12345678901234567890u}, 2.5});
  EXPECT_EQ(stringifyJson(numbers), "[-3,12345678901234567000,2.5]");
  EXPECT_EQ(stringifyJson(Json("bad \xE2\x82 bytes")), "\"bad \uFFFD bytes\"");
}

TEST(JsonDepth, IsBoundedOnReadAndWrite) {
  const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(parseJson(nested(vellit::kMaxJsonDepth)));
  EXPECT_FALSE(parseJson(nested(vellit::kMaxJsonDepth + 1)));
  EXPECT_FALSE(parseJson(nested(100000)));  // refused without exhausting the stack

  Json deep = Json::array();
  for (std::size_t i = 0; i < vellit::kMaxJsonDepth + 5; ++i) deep = Json::array({std::move(deep)});
  const std::string text = stringifyJson(deep);
  EXPECT_NE(text.find("[null]"), std::string::npos);
  EXPECT_TRUE(parseJson(text));
}

TEST(JsStringOf, WritesValuesAsStringDoes) {
  const auto value = parseJson(R"(["t", 1.5, true, null, [1, [2, null], "x"], {"a": 1}])");
  ASSERT_TRUE(value);
  const char* expected[] = {"t", "1.5", "true", "null", "1,2,,x", "[object Object]"};
  for (std::size_t i = 0; i < value->size(); ++i) EXPECT_EQ(vellit::jsStringOf((*value)[i]), expected[i]);
}

// Each block as "id|type|content|meta" (meta as JSON, "-" when absent).
std::vector<std::string> described(const std::vector<vellit::Block>& blocks) {
  std::vector<std::string> out;
  for (const auto& block : blocks)
    out.push_back(block.id + "|" + block.type + "|" + block.content + "|" + (block.meta ? stringifyJson(*block.meta) : "-"));
  return out;
}

TEST(BlocksFromJsonText, ReadsBlockListsLeniently) {
  struct Case {
    const char* text;
    std::vector<std::string> blocks;
  };
  const Case cases[] = {
      {R"([{"id":"a","type":"p","content":"x","meta":{"z":1,"2":1,"b":[1e400]}}])", {R"(a|p|x|{"2":1,"z":1,"b":[null]})"}},
      // entries that are not objects are skipped; members of another kind read as empty
      {R"([7, null, [1], {"id":1,"type":{"t":1},"content":null,"meta":null}, {}])", {"|||-", "|||-"}},
      // a repeated member counts with its last value; unknown members are dropped
      {R"([{"id":"first","id":"last","meta":{"a":1},"meta":"text","extra":{"deep":[1,2]}}])", {"last|||-"}},
      // an array meta is what a file may hold: kept so that saving writes it back
      {R"([{"id":"x","type":"t","content":"c","meta":[1,{"k":"v"}]}])", {R"(x|t|c|[1,{"k":"v"}])"}},
      // half a surrogate pair, as JSON.stringify writes it, is kept as its generalised UTF-8
      {R"([{"id":"s","type":"title","content":"Notes \ud83d"}])", {"s|title|Notes \xED\xA0\xBD|-"}},
      {R"({"blocks":[]})", {}},
      {"  [ ]  ", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(described(vellit::blocksFromJsonText(c.text)), c.blocks) << c.text;
  for (const char* invalid : {"", "[", "[{]", "[{\"id\":}]", "[] x", "\xEF\xBB\xBF[]"})
    EXPECT_TRUE(vellit::blocksFromJsonText(invalid).empty()) << invalid;
}

TEST(BlocksFromJsonText, GivesTheTitleWhateverTheRestOfTheListHolds) {
  // The title entry point reads the list as every other entry point does.
  const auto blocks = vellit::blocksFromJsonText(
      R"([{"id":"t","type":"title","content":"Notes \ud83d"},{"id":"n","type":"p","content":"","meta":{"n":1e400}}])");
  EXPECT_EQ(vellit::documentTitle(blocks), "Notes \xED\xA0\xBD");
}

TEST(DocumentFromJsonText, KeepsTextEmojiAndCover) {
  const auto document = vellit::documentFromJsonText(
      R"({"emoji":"e","cover":5,"blocks":{"no":1},"blocks":[{"id":"a","type":"p","content":""}],"other":[1]})");
  ASSERT_EQ(document.blocks.size(), 1u);
  EXPECT_EQ(document.blocks[0].id, "a");
  EXPECT_EQ(document.emoji, "e");
  EXPECT_FALSE(document.cover);
  EXPECT_TRUE(vellit::documentFromJsonText("[1]").blocks.empty());
  EXPECT_TRUE(vellit::documentFromJsonText(R"({"blocks":[{"id":"a"}],)").blocks.empty());  // not JSON
}

// Long texts are scanned eight bytes at a time: escapes and non-ASCII at every offset of a word.
TEST(StringifyJson, EscapesWithinAndAcrossLongRuns) {
  std::string written;
  vellit::appendJsonString(written, "01234567\"abcdefg\\hijklmnopqrstu\x01vwxyzABC\xC3\xA9" "DEFGHIJ\nKLMNOPQRSTUV\xED\xA0\x80");
  EXPECT_EQ(written, R"("01234567\"abcdefg\\hijklmnopqrstu\u0001vwxyzABCé)" R"(DEFGHIJ\nKLMNOPQRSTUV\ud800")");
  const std::string ascii = "01234567\"abcdefg\\hijklmnopqrstu\x01vwxyzABCDEFGHIJ\nKLMNOPQRSTUV";
  std::string asciiWritten;
  vellit::appendJsonString(asciiWritten, ascii);
  EXPECT_EQ(vellit::jsonStringLength(ascii), asciiWritten.size());
}

// The lengths reserved ahead of writing are the lengths written, compact and indented.
TEST(BlockJsonLength, IsTheLengthWritten) {
  const vellit::Block blocks[] = {
      {"a", "paragraph", "", std::nullopt},
      {"3f0c2a9e-7b1d-4c55-9a8e-0d6f1e2b3c4d", "code", "say \"hi\"\\\n\t\x01 ünï", std::nullopt},
      {"h", "heading", "<b>x</b>", Json{{"level", 2}, {"indent", 1}}},
      {"t", "table", "", Json{{"rows", Json::array({Json::array({"a\n", "b"})})}, {"align", Json::array()}}},
      {"m", "x", "", Json{{"n", 1.5}, {"0", nullptr}, {"whole", -1234.0}, {"zero", -0.0}, {"big", 1e21}, {"nan", std::nan("")}, {"deep", {{"on", false}}}, {"e", Json::object()}}},
  };
  std::string scratch;
  for (const auto& block : blocks) {
    for (const auto& [indent, depth] : {std::pair{0, std::size_t{1}}, std::pair{2, std::size_t{2}}}) {
      std::string written;
      vellit::appendBlockJson(written, block, indent, depth);
      EXPECT_EQ(vellit::blockJsonLength(block, indent, depth, scratch), written.size()) << written;
    }
    std::string text;
    vellit::appendJsonString(text, block.content);
    EXPECT_EQ(vellit::jsonStringLength(block.content), text.size()) << text;
  }
}

}  // namespace
