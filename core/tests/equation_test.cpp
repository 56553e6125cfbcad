#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "vellit/equation.hpp"

namespace {

using vellit::EquationLayout;
using vellit::EquationNode;
using vellit::EquationNodeId;
using vellit::EquationNodeType;
using vellit::kNoNode;

const char* typeName(EquationNodeType type) {
  static constexpr const char* kNames[] = {"char", "operator", "variable", "number", "symbol",
                                           "group", "fraction", "script", "root"};
  return kNames[static_cast<int>(type)];
}

// The tree in drawing order, one node per line: its type, its text for atoms and its
// box as left,top width×height (depth).
class TreeWriter {
 public:
  explicit TreeWriter(const EquationLayout& layout) : layout_(layout) {}

  std::string write() {
    for (const EquationNodeId id : layout_.top) node(id, 0);
    return out_.str();
  }

 private:
  void node(EquationNodeId id, int depth) {
    const EquationNode& n = layout_.nodes[id];
    out_ << std::string(2 * depth, ' ') << typeName(n.type);
    if (n.isAtom()) out_ << " '" << n.text << "'";
    out_ << " " << n.x << "," << n.y << " " << n.w << "x" << n.h << " (" << n.d << ")\n";
    for (const EquationNodeId child : n.children) node(child, depth + 1);
    for (const EquationNodeId part : {n.num, n.den, n.sup, n.sub})
      if (part != kNoNode) node(part, depth + 1);
  }

  const EquationLayout& layout_;
  std::ostringstream out_;
};

std::string tree(const char* source) {
  const EquationLayout layout = vellit::layoutEquation(source);
  if (!layout.error.empty()) return "error: " + layout.error;
  std::ostringstream size;
  size << layout.width << "x" << layout.height << "\n";
  return size.str() + TreeWriter(layout).write();
}

struct TreeCase {
  const char* source;
  const char* tree;
};

TEST(LayoutEquation, PlacesTheWorkedExamples) {
  const TreeCase cases[] = {
      // Superscript and subscript side by side, the superscript above the base's top and
      // the subscript below its depth.
      {"x^2_3",
       "42x65\n"
       "script 13,12 18x41 (9)\n"
       "  variable 'x' 14,26 9.5x22 (4)\n"
       "  number '2' 25.5,12 6.5x15 (3)\n"
       "  number '3' 25.5,38 6.5x15 (3)\n"},
      // A second superscript replaces the first.
      {"x^2^3",
       "42x60\n"
       "script 13,12 18x36 (4)\n"
       "  variable 'x' 14,26 9.5x22 (4)\n"
       "  number '3' 25.5,12 6.5x15 (3)\n"},
      // No base: a single space stands in, as wide as any character.
      {"^2",
       "42x60\n"
       "script 13,12 18x36 (4)\n"
       "  char ' ' 14,26 9.5x22 (4)\n"
       "  number '2' 25.5,12 6.5x15 (3)\n"},
      {"\\sqrt x + n_i",
       "83x57\n"
       "root 13,12 23.5x28 (4)\n"
       "  variable 'x' 25,18 9.5x22 (4)\n"
       "operator '+' 41.5,18 9.5x22 (4)\n"
       "script 56,18 18x27 (9)\n"
       "  variable 'n' 57,18 9.5x22 (4)\n"
       "  variable 'i' 68.5,30 6.5x15 (3)\n"},
      {"\\frac 1 2",
       "43x62\n"
       "fraction 13,12 18.5x38 (19)\n"
       "  number '1' 20,12 6.5x15 (3)\n"
       "  number '2' 20,35 6.5x15 (3)\n"},
      // The digit run 12 is the numerator; nothing is left for the denominator.
      {"\\frac12",
       "49x62\n"
       "fraction 13,12 25x38 (19)\n"
       "  number '12' 20,12 13x15 (3)\n"
       "  operator '' 26.5,35 6x15 (3)\n"},
      // Unknown commands are drawn as written; "\{" is a lone backslash, then a group.
      {"\\cdot\\{a}",
       "95x46\n"
       "char '\\cdot' 13,12 47.5x22 (4)\n"
       "char '\\' 62.5,12 9.5x22 (4)\n"
       "group 74,12 9.5x22 (4)\n"
       "  variable 'a' 75,12 9.5x22 (4)\n"},
      // Brackets and punctuation sit closer than other operators; a stray "}" is drawn.
      {"(a)-}",
       "94x46\n"
       "operator '(' 13,12 9.5x22 (4)\n"
       "variable 'a' 24.5,12 9.5x22 (4)\n"
       "operator ')' 36,12 9.5x22 (4)\n"
       "operator '-' 50.5,12 9.5x22 (4)\n"
       "operator '}' 65,12 9.5x22 (4)\n"},
      // The words frac and sqrt act as the commands; a root over a group covers its terms.
      {"sqrt{ab} frac a",
       "78x67\n"
       "root 13,12 33x28 (4)\n"
       "  variable 'ab' 25,18 19x22 (4)\n"
       "fraction 48,17 18.5x38 (19)\n"
       "  variable 'a' 55,17 6.5x15 (3)\n"
       "  operator '' 58.25,40 6x15 (3)\n"},
      // Big operators are 18 by 36 at any size; Greek letters are one character wide.
      {"\\sum_{i}\\alpha",
       "62x65\n"
       "script 13,12 26.5x41 (17)\n"
       "  symbol '\xE2\x88\x91' 14,12 18x36 (12)\n"
       "  group 34,38 6.5x15 (3)\n"
       "    variable 'i' 35,38 6.5x15 (3)\n"
       "symbol '\xCE\xB1' 41.5,18 9.5x22 (4)\n"},
      // Unclosed braces are closed at the end; a missing argument is an empty operator.
      {"{x^",
       "42x60\n"
       "group 13,12 17.5x36 (4)\n"
       "  script 14,12 17.5x36 (4)\n"
       "    variable 'x' 15,26 9.5x22 (4)\n"
       "    operator '' 29.5,12 6x15 (3)\n"},
      // A code point beyond the basic plane is one token, two characters wide.
      {"\xF0\x9D\x9C\x8B",
       "45x46\n"
       "operator '\xF0\x9D\x9C\x8B' 16,12 19x22 (4)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(tree(c.source), c.tree);
  }
}

TEST(RenderEquation, DrawsTheDefaultFormula) {
  const auto result = vellit::renderEquation("f(x) = \\frac{1}{\\sqrt{2\\pi}} e^{-\\frac{x^2}{2}}");
  ASSERT_TRUE(result.ok()) << result.error;
  const std::string& svg = result.value;
  EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"tm-mermaid__svg\" role=\"img\" "
                              "viewBox=\"0 0 188 102\" width=\"188\" height=\"102\">"));
  EXPECT_TRUE(svg.ends_with("</svg>"));
  for (const char* letter : {">f<", ">x<", ">e<"}) {
    SCOPED_TRACE(letter);
    EXPECT_NE(svg.find(std::string(" font-style=\"italic\"") + letter), std::string::npos);
  }
  for (const char* bold : {">(<", ">)<", ">=<", ">-<"}) {
    SCOPED_TRACE(bold);
    EXPECT_NE(svg.find(std::string(" font-weight=\"600\"") + bold), std::string::npos);
  }
  // The radical over 2π closes the denominator, then the outer fraction's bar follows.
  EXPECT_NE(svg.find(">\xCF\x80</text><polyline points=\"84.5,80 87.5,80 90.5,87 93.5,71 113.5,71\""), std::string::npos);
  EXPECT_NE(svg.find("<line x1=\"78.5\" y1=\"61\" x2=\"115.5\" y2=\"61\" stroke=\"currentColor\" stroke-width=\"1.2\" "
                     "stroke-linecap=\"round\"/>"),
            std::string::npos);
  EXPECT_EQ(svg.find("<line", svg.find("<line") + 1) == std::string::npos, false);  // two fraction bars
}

TEST(RenderEquation, WritesAtomsAsText) {
  const struct {
    const char* source;
    const char* text;
  } cases[] = {
      {"sin x",
       "<text x=\"13\" y=\"30\" fill=\"currentColor\" font-family=\"Georgia, Cambria, 'Times New Roman', serif\" "
       "font-size=\"16px\">sin</text><text x=\"43.5\" y=\"30\" fill=\"currentColor\" font-family=\"Georgia, Cambria, "
       "'Times New Roman', serif\" font-size=\"16px\" font-style=\"italic\">x</text>"},
      {"\\int",
       "<text x=\"13\" y=\"40\" fill=\"currentColor\" font-family=\"Georgia, Cambria, 'Times New Roman', serif\" "
       "font-size=\"28px\" font-weight=\"600\">\xE2\x88\xAB</text>"},
      {"a & b < \"c\"", ">&amp;</text>"},
      {"a & b < \"c\"", ">&lt;</text>"},
      {"a & b < \"c\"", ">&quot;</text>"},
      {"x_2", "font-size=\"11px\">2</text>"},
      {"\x01 \xEF\xBF\xBF", "font-weight=\"600\">\xEF\xBF\xBD</text><text x=\"33.5\""},
      {"\xFF", "font-weight=\"600\">\xEF\xBF\xBD</text>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const auto result = vellit::renderEquation(c.source);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_NE(result.value.find(c.text), std::string::npos) << result.value;
  }
}

TEST(RenderEquation, ReportsErrors) {
  const std::string deepest = std::string(64, '{') + "x" + std::string(64, '}');
  const std::string tooDeep = std::string(65, '{') + "x";
  const std::string deepScripts = [] {
    std::string source = "x";
    for (int i = 0; i < 70; ++i) source += "^{y";
    return source;
  }();
  const std::pair<std::string, std::string_view> cases[] = {
      {"", vellit::kEquationEmpty},
      {" \n\t\u00A0\u3000", vellit::kEquationEmpty},
      {tooDeep, vellit::kEquationTooDeep},
      {deepScripts, vellit::kEquationTooDeep},
      {std::string(100000, '{'), vellit::kEquationTooDeep},
  };
  for (const auto& [source, error] : cases) {
    SCOPED_TRACE(source.substr(0, 20));
    const auto result = vellit::renderEquation(source);
    EXPECT_EQ(result.error, error);
    EXPECT_EQ(result.value, "");
  }
  EXPECT_TRUE(vellit::renderEquation(deepest).ok());
  EXPECT_EQ(vellit::kEquationTooDeep, "Equation nested too deeply: at most 64 levels of braces are supported.");
}

TEST(RenderEquation, HandlesLongFlatInput) {
  std::string source;
  for (int i = 0; i < 20000; ++i) source += "x^2_i } + \\frac a";
  const auto result = vellit::renderEquation(source);
  ASSERT_TRUE(result.ok());
  EXPECT_TRUE(result.value.ends_with("</svg>"));
}

}  // namespace
