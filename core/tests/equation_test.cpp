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
  static constexpr const char* kNames[] = {"char",     "operator", "variable", "number", "symbol",
                                           "text",     "delimiter", "group",   "fraction", "script",
                                           "root",     "space",    "delimited", "table",  "decorated"};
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
      // Superscript and subscript side by side: the superscript's baseline raised 7 above
      // the base's, the subscript's lowered 5 below it.
      {"x^2_3",
       "43x51\n"
       "script 13,12 17x27 (8)\n"
       "  variable 'x' 13,13 9.5x22 (4)\n"
       "  number '2' 23.5,12 6.5x15 (3)\n"
       "  number '3' 23.5,24 6.5x15 (3)\n"},
      // A second superscript replaces the first.
      {"x^2^3",
       "43x47\n"
       "script 13,12 17x23 (4)\n"
       "  variable 'x' 13,13 9.5x22 (4)\n"
       "  number '3' 23.5,12 6.5x15 (3)\n"},
      // No base: a single space stands in, as wide as any character.
      {"^2",
       "43x47\n"
       "script 13,12 17x23 (4)\n"
       "  char ' ' 13,13 9.5x22 (4)\n"
       "  number '2' 23.5,12 6.5x15 (3)\n"},
      // A binary operator takes 4 on each side, other atoms 1.
      {"\\sqrt x + n_i",
       "88x56\n"
       "root 13,12 25.5x28 (4)\n"
       "  variable 'x' 25,18 9.5x22 (4)\n"
       "operator '+' 43.5,18 9.5x22 (4)\n"
       "script 58,18 17x26 (8)\n"
       "  variable 'n' 58,18 9.5x22 (4)\n"
       "  variable 'i' 68.5,29 6.5x15 (3)\n"},
      // An argument written without braces is one character: 1 over 2.
      {"\\frac12",
       "45x62\n"
       "fraction 13,12 18.5x38 (19)\n"
       "  number '1' 19,12 6.5x15 (3)\n"
       "  number '2' 19,35 6.5x15 (3)\n"},
      // Brackets sit close; a hyphen between terms is the minus sign; a stray "}" is drawn.
      {"(a)-}",
       "87x46\n"
       "operator '(' 13,12 9.5x22 (4)\n"
       "variable 'a' 24,12 9.5x22 (4)\n"
       "operator ')' 35,12 9.5x22 (4)\n"
       "operator '\xE2\x88\x92' 49.5,12 9.5x22 (4)\n"
       "operator '}' 64,12 9.5x22 (4)\n"},
      // The words frac and sqrt act as the commands; a root over a group covers its terms;
      // other letter runs are products of italic letters.
      {"sqrt{ab} frac a",
       "84x67\n"
       "root 13,12 37x28 (4)\n"
       "  variable 'a' 25,18 9.5x22 (4)\n"
       "  variable 'b' 36.5,18 9.5x22 (4)\n"
       "fraction 52,17 18.5x38 (19)\n"
       "  variable 'a' 58,17 6.5x15 (3)\n"
       "  operator '' 58.25,40 6x15 (3)\n"},
      // A big operator is 18 by 36 and stacks its limits above and below it.
      {"\\sum_{i}^{n}\\alpha",
       "57x94\n"
       "script 13,12 18x70 (29)\n"
       "  symbol '\xE2\x88\x91' 13,29 18x36 (12)\n"
       "  group 17.75,12 8.5x15 (3)\n"
       "    variable 'n' 18.75,12 6.5x15 (3)\n"
       "  group 17.75,67 8.5x15 (3)\n"
       "    variable 'i' 18.75,67 6.5x15 (3)\n"
       "symbol '\xCE\xB1' 34.5,35 9.5x22 (4)\n"},
      // Unclosed braces are closed at the end; a missing argument is an empty operator.
      {"{x^",
       "45x47\n"
       "group 13,12 18.5x23 (4)\n"
       "  script 14,12 16.5x23 (4)\n"
       "    variable 'x' 14,13 9.5x22 (4)\n"
       "    operator '' 24.5,12 6x15 (3)\n"},
      // m is a wide letter; the exponent goes on c alone.
      {"E = mc^2",
       "88x47\n"
       "variable 'E' 13,13 9.5x22 (4)\n"
       "operator '=' 28.5,13 9.5x22 (4)\n"
       "variable 'm' 44,13 12.35x22 (4)\n"
       "script 58.35,12 17x23 (4)\n"
       "  variable 'c' 58.35,13 9.5x22 (4)\n"
       "  number '2' 68.85,12 6.5x15 (3)\n"},
      // Primes follow their base at the full size.
      {"f''(x)",
       "79x46\n"
       "variable 'f' 13,12 9.5x22 (4)\n"
       "symbol '\xE2\x80\xB2\xE2\x80\xB2' 24.5,12 8x22 (4)\n"
       "operator '(' 34.5,12 9.5x22 (4)\n"
       "variable 'x' 45.5,12 9.5x22 (4)\n"
       "operator ')' 56.5,12 9.5x22 (4)\n"},
      // Brackets after \left and \right grow to the fraction's height.
      {"\\left( \\frac{a}{b} \\right)",
       "74x72\n"
       "delimited 13,12 48.3x48 (20)\n"
       "  delimiter '(' 14,12 11.4x48 (20)\n"
       "  fraction 26.9,21 20.5x38 (19)\n"
       "    group 32.9,21 8.5x15 (3)\n"
       "      variable 'a' 33.9,21 6.5x15 (3)\n"
       "    group 32.9,44 8.5x15 (3)\n"
       "      variable 'b' 33.9,44 6.5x15 (3)\n"
       "  delimiter ')' 48.9,12 11.4x48 (20)\n"},
      // An index sits in the radical's hook.
      {"\\sqrt[3]{x}",
       "53x54\n"
       "root 13,12 27x30 (4)\n"
       "  variable 'x' 26.5,20 9.5x22 (4)\n"
       "  group 13,12 8.5x15 (3)\n"
       "    number '3' 14,12 6.5x15 (3)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(tree(c.source), c.tree);
  }
}

TEST(RenderEquation, DrawsTheDefaultFormula) {
  const auto result = vellit::renderEquation("f(x) = \\frac{1}{\\sqrt{2\\pi}} e^{-\\frac{x^2}{2}}");
  ASSERT_TRUE(result.ok()) << result.error;
  const std::string& svg = result.value.svg;
  EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"tm-mermaid__svg\" role=\"img\" "
                              "viewBox=\"0 0 187 80\" width=\"187\" height=\"80\">"));
  EXPECT_TRUE(svg.ends_with("</svg>"));
  for (const char* letter : {">f<", ">x<", ">e<"}) {
    SCOPED_TRACE(letter);
    EXPECT_NE(svg.find(std::string(" font-style=\"italic\"") + letter), std::string::npos);
  }
  for (const char* bold : {">(<", ">)<", ">=<", ">\xE2\x88\x92<"}) {
    SCOPED_TRACE(bold);
    EXPECT_NE(svg.find(std::string(" font-weight=\"600\" text-anchor=\"middle\"") + bold), std::string::npos);
  }
  // The radical over 2π closes the denominator, then the outer fraction's bar follows.
  EXPECT_NE(svg.find(">\xCF\x80</text><polyline points=\"84.5,58 87.5,58 90.5,65 93.5,49 115.5,49\""), std::string::npos);
  EXPECT_NE(svg.find("<line x1=\"79.5\" y1=\"39\" x2=\"120.5\" y2=\"39\" stroke=\"currentColor\" stroke-width=\"1.2\" "
                     "stroke-linecap=\"round\"/>"),
            std::string::npos);
  EXPECT_NE(svg.find("<line", svg.find("<line") + 1), std::string::npos);  // two fraction bars
  EXPECT_EQ(result.value.note, "");
}

TEST(RenderEquation, WritesAtomsAsText) {
  const struct {
    const char* source;
    const char* text;
  } cases[] = {
      {"sin x",
       "<text x=\"13\" y=\"30\" fill=\"currentColor\" font-family=\"Georgia, Cambria, 'Times New Roman', serif\" "
       "font-size=\"16px\">sin</text><text x=\"41.2\" y=\"30\" fill=\"currentColor\" font-family=\"Georgia, Cambria, "
       "'Times New Roman', serif\" font-size=\"16px\" font-style=\"italic\">x</text>"},
      {"\\int",
       "<text x=\"22\" y=\"40\" fill=\"currentColor\" font-family=\"Georgia, Cambria, 'Times New Roman', serif\" "
       "font-size=\"28px\" font-weight=\"600\" text-anchor=\"middle\">\xE2\x88\xAB</text>"},
      {"a & b < \"c\"", ">&lt;</text>"},
      {"a & b < \"c\"", ">&quot;</text>"},
      {"\\& \\{", ">&amp;</text>"},
      {"x_2", "font-size=\"11px\">2</text>"},
      {"\x01 \xEF\xBF\xBF", "text-anchor=\"middle\">\xEF\xBF\xBD</text>"},
      {"\xFF", "text-anchor=\"middle\">\xEF\xBF\xBD</text>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const auto result = vellit::renderEquation(c.source);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_NE(result.value.svg.find(c.text), std::string::npos) << result.value.svg;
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
    EXPECT_EQ(result.value.svg, "");
  }
  EXPECT_TRUE(vellit::renderEquation(deepest).ok());
  EXPECT_EQ(vellit::kEquationTooDeep, "Equation nested too deeply: at most 64 levels of braces are supported.");
}

TEST(RenderEquation, HandlesLongFlatInput) {
  std::string source;
  for (int i = 0; i < 20000; ++i) source += "x^2_i } + \\frac a";
  const auto result = vellit::renderEquation(source);
  ASSERT_TRUE(result.ok());
  EXPECT_TRUE(result.value.svg.ends_with("</svg>"));
}

}  // namespace
