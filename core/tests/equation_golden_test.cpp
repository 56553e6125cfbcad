// Whole SVGs of a few representative formulas, compared with files that were checked by
// eye once. Run with VELLIT_UPDATE_GOLDEN=1 to rewrite the files after a deliberate change
// (and look at them again).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "vellit/equation.hpp"
#include "support/source_paths.hpp"

namespace {

// Each case in kCases has one file here, named after the case with ".svg" added.
const std::filesystem::path kGoldenDir = vellit::testing::testsFolder() / "golden" / "equation";

// The name is both the file stem and the SCOPED_TRACE label, so it must stay unique and usable in
// a file name.
struct GoldenCase {
  const char* name;
  const char* source;
};

constexpr GoldenCase kCases[] = {
    {"default-formula", "f(x) = \\frac{1}{\\sqrt{2\\pi}} e^{-\\frac{x^2}{2}}"},
    {"sum-of-squares", "\\sum_{i=1}^{n} i^2 = \\frac{n(n+1)(2n+1)}{6}"},
    {"gaussian-integral", "\\int_{-\\infty}^{\\infty} e^{-x^2} dx = \\sqrt{\\pi}"},
    {"quadratic-formula", "x = \\frac{-b \\pm \\sqrt{b^2 - 4ac}}{2a}"},
    {"unknown-commands", "\\left( a \\cdot b \\right) \\{ c \\} < \\foo >"},
    {"matrix", "A = \\begin{pmatrix} a_{11} & \\cdots & a_{1n} \\\\ \\vdots & \\ddots & \\vdots \\\\ a_{m1} & \\cdots & a_{mn} \\end{pmatrix}"},
    {"cases", "|x| = \\begin{cases} x & \\text{if } x \\ge 0 \\\\ -x & \\text{otherwise} \\end{cases}"},
    {"aligned", "\\begin{aligned} (a+b)^2 &= a^2 + 2ab + b^2 \\\\ &\\ne a^2 + b^2 \\end{aligned}"},
    {"delimiters", "\\left\\{ \\frac{1}{n} \\middle| n \\in \\mathbb{N} \\right\\} \\cup \\Big[ 0, 1 \\Big)"},
    {"decorations", "\\hat{x} + \\vec{F} + \\overline{AB} + \\underbrace{a + b}_{n} \\xrightarrow{f} \\boxed{\\sqrt[3]{y}}"},
};

// Binary mode keeps line endings as stored, so the comparison is byte exact. If the file cannot be
// opened, the result is an empty string, and the expectation fails instead of the test crashing.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EquationGolden, MatchesTheCheckedDrawings) {
  // Only the presence of the variable is checked, so even an empty value turns on rewriting.
  const bool update = std::getenv("VELLIT_UPDATE_GOLDEN") != nullptr;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto result = vellit::renderEquation(c.source);
    // ASSERT ends the whole test at the first case that fails to render, so later cases go
    // unchecked.
    ASSERT_TRUE(result.ok()) << result.error;
    const std::filesystem::path file = kGoldenDir / (std::string(c.name) + ".svg");
    // The temporary stream is flushed and closed at the end of this statement, before readFile
    // runs. In update mode the comparison below therefore passes against what was just written.
    // The newline added here is matched by the one appended in the comparison.
    if (update) std::ofstream(file, std::ios::binary) << result.value.svg << '\n';
    EXPECT_EQ(result.value.svg + '\n', readFile(file));
  }
}

}  // namespace
