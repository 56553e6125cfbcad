// The corpus of everyday formulas (core/tests/corpus/equations.tex): every one must draw
// with no control word left as text, no unknown command and no note.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "vellit/equation.hpp"
#include "support/source_paths.hpp"

namespace {

const std::filesystem::path kCorpus = vellit::testing::testsFolder() / "corpus" / "equations.tex";

std::vector<std::string> corpusFormulas() {
  std::ifstream in(kCorpus);
  std::vector<std::string> formulas;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && !line.starts_with('%')) formulas.push_back(line);
  return formulas;
}

// The texts of the drawing's `text` elements, joined by line feeds.
std::string drawnTexts(const std::string& svg) {
  static const std::regex kText("<text[^>]*>([^<]*)</text>");
  std::string texts;
  for (std::sregex_iterator it(svg.begin(), svg.end(), kText), end; it != end; ++it) texts += (*it)[1].str() + "\n";
  return texts;
}

TEST(EquationCorpus, DrawsEveryFormulaWithoutSource) {
  const std::vector<std::string> formulas = corpusFormulas();
  ASSERT_GE(formulas.size(), 300u);
  static const std::regex kControlWord(R"(\\[A-Za-z])");
  for (const std::string& formula : formulas) {
    SCOPED_TRACE(formula);
    const vellit::EquationResult result = vellit::renderEquation(formula);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.value.note, "");
    EXPECT_EQ(result.value.svg.find("tm-equation__unknown"), std::string::npos);
    const std::string texts = drawnTexts(result.value.svg);
    EXPECT_FALSE(std::regex_search(texts, kControlWord)) << texts;
  }
}

}  // namespace
