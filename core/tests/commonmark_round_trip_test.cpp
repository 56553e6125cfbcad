// Markdown → blocks → Markdown measured on the CommonMark suite's own examples (the
// examples file npm installs): an example is kept when cmark renders
// the written Markdown to the same HTML as the original. The test prints the kept share,
// overall and per section, and fails below the goal or when an example outside the table
// of known differences below is lost.
#include <cmark.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/commonmark_examples.hpp"
#include "vellit/json_text.hpp"
#include "vellit/markdown.hpp"

namespace {

using vellit::testing::Example;
using vellit::testing::readExamples;

constexpr double kGoal = 0.95;

// cmark's HTML with every run of spaces and line feeds outside "<pre>" written as one
// space: a soft line break and a space render alike, and import joins the lines of a
// paragraph with a space.
std::string cmarkHtml(const std::string& markdown) {
  char* html = cmark_markdown_to_html(markdown.data(), markdown.size(), CMARK_OPT_DEFAULT);
  const std::string rendered(html);
  free(html);
  std::string out;
  bool inPre = false;
  for (std::size_t i = 0; i < rendered.size(); ++i) {
    if (rendered.compare(i, 5, "<pre>") == 0) inPre = true;
    if (rendered.compare(i, 6, "</pre>") == 0) inPre = false;
    const char c = rendered[i];
    if (!inPre && (c == ' ' || c == '\n')) {
      if (out.empty() || out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

// Known differences: the examples whose rendering the round trip changes, each with the
// reason. Every one of them is a form the editor has no block or inline element for.
struct KnownDifference {
  std::vector<int> examples;
  const char* reason;
};

const std::vector<KnownDifference>& knownDifferences() {
  static const std::vector<KnownDifference> table = {
      {{109, 278, 280, 300, 306, 311, 313, 314, 315, 318, 319, 320, 321, 326},
       "loose and tight lists: list items hold no spacing of their own, so a list is written tight unless its "
       "items hold several blocks, and the blank lines between items that made a list loose are not kept"},
      {{301, 302}, "a change of bullet character or of number delimiter starts a new list; the blocks of both "
                   "lists follow each other and are written as one"},
      {{292}, "a lazy line after a quote inside a list item inside a quote ends the inner quote"},
      {{5, 6, 7, 9}, "a tab in the indentation counts as four columns wherever it stands, not up to the next tab "
                     "stop, so lines that mix tabs and spaces can nest differently"},
      {{312}, "a list marker indented four columns or more past its list continues the previous item's text"},
      {{93}, "a lazy line under a quote is never a setext underline"},
      {{267}, "a list numbered from 0 is written numbered from 1 (an item's number is at least 1)"},
      {{353}, "a no-break space is white space, as JavaScript's \\s has it, so \"*\u00A0a\u00A0*\" is a list item"},
      {{208}, "a link label that runs over several lines is not read as a definition, and its lines are joined"},
      {{491, 616}, "a link destination or an HTML tag that runs over several lines is joined onto one line, where "
                   "the tag then starts an HTML block"},
      {{336}, "a line ending inside a code span is read as a space after the trailing spaces before it are "
              "trimmed"},
  };
  return table;
}

std::set<int> knownNumbers() {
  std::set<int> numbers;
  for (const auto& difference : knownDifferences()) numbers.insert(difference.examples.begin(), difference.examples.end());
  return numbers;
}

TEST(CommonMarkRoundTrip, KeepsCmarksRenderingOfTheSpecificationExamples) {
  const auto examples = readExamples(VELLIT_COMMONMARK_EXAMPLES);
  ASSERT_GT(examples.size(), 600u) << "CommonMark examples not found at " << VELLIT_COMMONMARK_EXAMPLES << " (npm install)";
  std::map<std::string, std::pair<int, int>> bySection;  // kept, total
  std::vector<int> lost;
  for (const auto& example : examples) {
    const std::string written = vellit::blocksToMarkdown(vellit::markdownToBlocks(example.markdown));
    const bool kept = cmarkHtml(written) == cmarkHtml(example.markdown);
    auto& [keptInSection, total] = bySection[example.section];
    keptInSection += kept ? 1 : 0;
    ++total;
    if (!kept) lost.push_back(example.number);
  }
  const double share = 1.0 - static_cast<double>(lost.size()) / static_cast<double>(examples.size());
  std::printf("CommonMark examples kept through the round trip: %.1f %% (%zu of %zu)\n", 100 * share,
              examples.size() - lost.size(), examples.size());
  std::vector<std::pair<double, std::string>> sections;
  for (const auto& [name, counts] : bySection)
    sections.emplace_back(static_cast<double>(counts.first) / counts.second, name);
  std::sort(sections.begin(), sections.end());
  for (const auto& [sectionShare, name] : sections)
    if (sectionShare < 1) std::printf("  %5.1f %%  %s (%d of %d)\n", 100 * sectionShare, name.c_str(), bySection[name].first, bySection[name].second);
  EXPECT_GE(share, kGoal);
  const std::set<int> known = knownNumbers();
  std::ostringstream unexpected;
  for (const int number : lost)
    if (!known.count(number)) unexpected << ' ' << number;
  EXPECT_EQ(unexpected.str(), "") << "examples lost that the table of known differences does not name";
}

// GitHub's extensions that the editor models, which cmark does not render: each case must
// come back as the blocks it was read as, and be written back as it was.
TEST(CommonMarkRoundTrip, KeepsGitHubExtensions) {
  struct Case {
    const char* markdown;
    const char* blocks;  // JSON of the blocks without identifiers
  };
  const Case cases[] = {
      {"| Name | Qty | Note |\n| :--- | ---: | :---: |\n| **a** | 1 | ~~old~~ |\n| `b` | 22 | [x](https://x.org) |\n",
       R"([{"type":"table","content":"","meta":{"rows":[["Name","Qty","Note"],["<b>a</b>","1","<s>old</s>"],)"
       R"(["<code>b</code>","22","<a href=\"https://x.org\">x</a>"]],"align":["left","right","center"]}}])"},
      {"- [ ] open\n- [x] done\n",
       R"([{"type":"todo","content":"open","meta":{"done":false}},{"type":"todo","content":"done","meta":{"done":true}}])"},
      {"Was ~~wrong~~ right.\n", R"([{"type":"paragraph","content":"Was <s>wrong</s> right."}])"},
      {"See <https://example.org> and https://example.com.\n",
       R"([{"type":"paragraph","content":"See &lt;https://example.org&gt; and https://example.com."}])"},
  };
  for (const auto& c : cases) {
    auto blocks = vellit::markdownToBlocks(c.markdown);
    const std::string written = vellit::blocksToMarkdown(blocks);
    EXPECT_EQ(written, c.markdown);
    for (auto& block : blocks) block.id.clear();
    std::string json = vellit::blocksToJsonText(blocks);
    for (std::size_t at; (at = json.find(R"("id":"",)")) != std::string::npos;) json.erase(at, 8);
    EXPECT_EQ(json, c.blocks) << c.markdown;
  }
}

}  // namespace
