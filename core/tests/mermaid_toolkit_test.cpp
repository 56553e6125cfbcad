// Number formatting, escaping, text measurement and the envelope shared by every kind.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>

#include "../src/mermaid/toolkit/marker_counter.hpp"
#include "../src/mermaid/toolkit/palette.hpp"
#include "../src/mermaid/toolkit/svg_builder.hpp"
#include "../src/mermaid/toolkit/svg_format.hpp"
#include "../src/mermaid/toolkit/text_measure.hpp"

namespace vellit::mermaid {
namespace {

using Lines = std::vector<std::string_view>;

TEST(MermaidFormatCoord, RoundsHalvesUpAndPrintsTheShortestForm) {
  const std::pair<double, std::string_view> cases[] = {
      {72.5, "72.5"},     {49.0, "49"},   {1.0 / 3, "0.33"},   {-0.004, "0"},         {-0.0, "0"},
      {-3.25, "-3.25"},   {0.005, "0.01"}, {-0.005, "0"},      {2.675, "2.68"},       {0.1 + 0.2, "0.3"},
      {1e9 + 0.125, "1000000000.13"},    {123456.789, "123456.79"}, {-7.999, "-8"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(formatCoord(value), text) << value;
}

// The reference rounds with floor(v × 100 + 0.5) / 100, prints the shortest fixed form that reads
// back as the same double, and writes zero as 0. Magnitudes run from 1e-8 to 1e14 with a random
// sign, and the fixed seed makes every run draw the same 100,000 values.
TEST(MermaidFormatCoord, AgreesWithTheShortestRoundTripOfEveryValue) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> magnitude(-8, 14);
  for (int i = 0; i < 100'000; ++i) {
    const double value = std::pow(10.0, magnitude(random)) * (random() % 2 ? 1 : -1);
    const double rounded = std::floor(value * 100 + 0.5) / 100;
    char buffer[400];
    std::string expected(buffer, std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed).ptr);
    if (rounded == 0) expected = "0";
    ASSERT_EQ(formatCoord(value), expected) << value;
  }
}

// A size below one, including a negative one, becomes 1.
TEST(MermaidFormatCoord, WholeSizesRoundHalfUpAndAreAtLeastOne) {
  EXPECT_EQ(wholeSize(111.5), 112);
  EXPECT_EQ(wholeSize(111.49), 111);
  EXPECT_EQ(wholeSize(0.2), 1);
  EXPECT_EQ(wholeSize(-5), 1);
}

// &, <, > and " become entities, while the apostrophe and non-ASCII text pass through unchanged,
// and an entity already in the input is escaped again.
TEST(MermaidEscapeXml, EscapesMarkupCharactersButNotTheApostrophe) {
  EXPECT_EQ(escapeXml("<b>&\"x\"'</b>"), "&lt;b&gt;&amp;&quot;x&quot;'&lt;/b&gt;");
  EXPECT_EQ(escapeXml("&amp;"), "&amp;amp;");
  EXPECT_EQ(escapeXml("Grüße 🙂"), "Grüße 🙂");
  // Characters no XML document may hold become U+FFFD, so a label can never break the SVG.
  EXPECT_EQ(escapeXml(std::string_view("a\0b\x01\x1F", 5)), "a\uFFFDb\uFFFD\uFFFD");
  EXPECT_EQ(escapeXml("\xEF\xBF\xBE\xEF\xBF\xBF"), "\uFFFD\uFFFD");
  // Tab, line feed and carriage return are kept as they are, unlike bytes 0, 1 and 0x1F above.
  EXPECT_EQ(escapeXml("tab\tline\ncr\r"), "tab\tline\ncr\r");
}

// Node labels split at <br>, <br/> and <br /> in any case and at line feeds, and each piece is
// trimmed. A break at the end leaves an empty last line, and <bra> is not treated as a break.
TEST(MermaidTextMeasure, SplitsNodeLabelsAtBreaksOfAnyCaseAndLineFeeds) {
  EXPECT_EQ(splitLabelLines("a<br>b"), (Lines{"a", "b"}));
  EXPECT_EQ(splitLabelLines(" a <br/> b <br />c\nd "), (Lines{"a", "b", "c", "d"}));
  EXPECT_EQ(splitLabelLines("a<BR>b"), (Lines{"a", "b"}));
  EXPECT_EQ(splitLabelLines("a<br>"), (Lines{"a", ""}));
  EXPECT_EQ(splitLabelLines("<bra>"), (Lines{"<bra>"}));
}

// Edge labels split at break tags, including one with a space before the >, but they keep their
// spaces and do not split at a line feed.
TEST(MermaidTextMeasure, SplitsEdgeLabelsAtBreaksOfAnyCaseWithoutTrimming) {
  EXPECT_EQ(edgeLabelLines("x<BR/>y"), (Lines{"x", "y"}));
  EXPECT_EQ(edgeLabelLines(" x <Br >y"), (Lines{" x ", "y"}));
  EXPECT_EQ(edgeLabelLines("a\nb"), (Lines{"a\nb"}));
}

TEST(MermaidTextMeasure, OtherLabelsBreakAtTagsOfAnyCaseTrimmedAndWrapped) {
  // textLines trims each piece but leaves the line feed inside c\nd. The width is the longest line
  // in characters, 3 here; a trailing break counts as a third line, and a lone < is not a tag.
  EXPECT_EQ(textLines("a <BR/> b<br >c\nd"), (Lines{"a", "b", "c\nd"}));
  EXPECT_EQ(labelWidth("abc<br/>de"), 3u);
  EXPECT_EQ(labelLineCount("abc<Br/>de<br>"), 3u);
  EXPECT_EQ(labelLineCount("a < b"), 1u);
  // wrapLabel wraps each piece to 5 characters and drops empty pieces, yet a label made only of
  // breaks still yields one empty line.
  EXPECT_EQ(wrapLabel("a<br>bb cc dd<br/><br/>", 5), (std::vector<std::string>{"a", "bb cc", "dd"}));
  EXPECT_EQ(wrapLabel("<br>", 5), (std::vector<std::string>{""}));
}

TEST(MermaidTextMeasure, CountsCharactersTheWayTheInterfaceDoes) {
  EXPECT_EQ(textLength("abc"), 3u);
  // é and € count as one each, as they do in UTF-16.
  EXPECT_EQ(textLength("é€"), 2u);
  EXPECT_EQ(textLength("🙂"), 2u);  // outside the basic plane: two UTF-16 units
}

// Runs of white space collapse and a word that fits never breaks. A word wider than the line
// starts a new line and is cut into full-width pieces, so ab cdefghij at 4 gives ab, cdef, ghij;
// empty or blank input gives one empty line.
TEST(MermaidWrapText, BreaksAtWhiteSpaceAndCutsLongWords) {
  using Wrapped = std::vector<std::string>;
  EXPECT_EQ(wrapText("aa bb cc", 5), (Wrapped{"aa bb", "cc"}));
  EXPECT_EQ(wrapText("  one   two  ", 28), (Wrapped{"one two"}));
  EXPECT_EQ(wrapText("abcdefghij", 4), (Wrapped{"abcd", "efgh", "ij"}));
  EXPECT_EQ(wrapText("ab cdefghij", 4), (Wrapped{"ab", "cdef", "ghij"}));
  EXPECT_EQ(wrapText("", 28), (Wrapped{""}));
  EXPECT_EQ(wrapText(" \t ", 28), (Wrapped{""}));
  // A cut never splits a code point: the emoji needs two units and moves to the next line.
  EXPECT_EQ(wrapText("abc🙂", 4), (Wrapped{"abc", "🙂"}));
}

TEST(MermaidWrapText, StaysLinearOnAHugeWord) {
  const std::string word(300'000, 'x');
  const auto lines = wrapText(word, 28);
  // 300,000 characters at 28 per line give 10,714 full lines and a last line of 300,000 − 10,714 ×
  // 28 = 8, which makes 10,715 lines in all.
  EXPECT_EQ(lines.size(), (300'000 + 27) / 28);
  EXPECT_EQ(lines.back().size(), 300'000u % 28);
}

TEST(MermaidSvgBuilder, WritesElementsPathsAndTheEnvelope) {
  std::string out;
  // openEnvelope writes the root svg with the size as both the viewBox and the width and height.
  // num formats with the same two-decimal rounding, text escapes its content and closes the
  // element, and close self-closes.
  openEnvelope(out, 112, 98.5);
  Tag(out, "text").attr("class", "c").num("x", 1.0 / 3).text("a<b");
  Tag(out, "rect").num("width", 10).close();
  closeEnvelope(out);
  EXPECT_EQ(out,
            "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"tm-mermaid__svg\" role=\"img\" viewBox=\"0 0 112 98.5\" "
            "width=\"112\" height=\"98.5\"><text class=\"c\" x=\"0.33\">a&lt;b</text><rect width=\"10\"/></svg>");
  PathData d;
  // Path commands print as letters with space-separated coordinates, with commas between cubic
  // points and arc flags written as 0 0 0. Polygon points print as x,y pairs separated by spaces.
  d.move({88, 124}).cubic({168, 124}, {168, 49}, {240, 49});
  EXPECT_EQ(d.str(), "M 88 124 C 168 124, 168 49, 240 49");
  PathData q;
  q.move({0, 0}).quad({1, 2}, {3, 4}).arc(5, 7, {6, 8}).close();
  EXPECT_EQ(q.str(), "M 0 0 Q 1 2 3 4 A 5 7 0 0 0 6 8 Z");
  EXPECT_EQ(polygonPoints({{1, 2}, {3.5, -4}}), "1,2 3.5,-4");
}

TEST(MermaidPalette, CyclesThroughTenColours) {
  EXPECT_EQ(paletteColor(0), "#3b82f6");
  EXPECT_EQ(paletteColor(9), "#14b8a6");
  // Index 10 wraps back to the first colour.
  EXPECT_EQ(paletteColor(10), "#3b82f6");
}

TEST(MermaidMarkerCounter, OnlyGrowsAcrossPrefixes) {
  // Ids with two different prefixes come from one counter, so the second number is the first plus
  // one; the number is read after the last hyphen.
  const std::string first = nextMarkerId("tm-mmd-arrow-");
  const std::string second = nextMarkerId("tm-mmd-seq-");
  const auto number = [](const std::string& id) { return std::stoull(id.substr(id.rfind('-') + 1)); };
  EXPECT_EQ(number(second), number(first) + 1);
  EXPECT_TRUE(second.starts_with("tm-mmd-seq-"));
}

}  // namespace
}  // namespace vellit::mermaid
