// The command families as drawn: for each, the texts the drawing shows, the strokes it
// draws and where the parts sit relative to each other.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "vellit/equation.hpp"

namespace {

using vellit::EquationLayout;
using vellit::EquationNode;
using vellit::EquationNodeType;

// The drawn texts in order, joined by single spaces.
std::string texts(const std::string& svg) {
  // The text must contain no nested tag, and entities stay escaped, which is why expected texts
  // hold "&gt;" and "&lt;" for the drawn > and <.
  static const std::regex kText("<text[^>]*>([^<]*)</text>");
  std::string joined;
  for (std::sregex_iterator it(svg.begin(), svg.end(), kText), end; it != end; ++it) {
    if (!joined.empty()) joined += ' ';
    joined += (*it)[1].str();
  }
  return joined;
}

// The search resumes one character past each match start, so overlapping matches count:
// count("aaa", "aa") is 2.
int count(const std::string& text, const std::string& needle) {
  int found = 0;
  for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++found;
  return found;
}

struct DrawingCase {
  const char* source;
  const char* texts;  // what the drawing shows, in drawing order
  int paths;          // grown brackets, stretched arrows, braces and other drawn shapes
  int lines;          // fraction bars, rules, over- and underlines, strikes
};

TEST(EquationFamilies, DrawTheirParts) {
  // Counts worked from the table: \begin{array}{|l|} with two \hline gives four lines, two column
  // rules and two horizontal rules. \left\{ … \middle| … \right\} gives three paths, one per grown
  // bracket, plus one line for the fraction bar. The four \big-family brackets give four paths
  // even with no content between them.
  const DrawingCase cases[] = {
      // Environments: cells in reading order, brackets drawn as paths when they grow.
      {"\\begin{matrix} a & b \\\\ c & d \\end{matrix}", "a b c d", 0, 0},
      {"\\begin{pmatrix} 1 & 0 \\\\ 0 & 1 \\end{pmatrix}", "1 0 0 1", 2, 0},
      {"\\begin{bmatrix} x \\\\ y \\end{bmatrix}", "x y", 2, 0},
      {"\\begin{Bmatrix} x \\\\ y \\end{Bmatrix}", "x y", 2, 0},
      {"\\begin{vmatrix} a & b \\\\ c & d \\end{vmatrix}", "a b c d", 2, 0},
      {"\\begin{Vmatrix} a \\\\ b \\end{Vmatrix}", "a b", 2, 0},
      {"\\begin{smallmatrix} a & b \\\\ c & d \\end{smallmatrix}", "a b c d", 0, 0},
      {"\\begin{cases} 1 & x > 0 \\\\ 0 & \\text{otherwise} \\end{cases}", "1 x &gt; 0 0 otherwise", 1, 0},
      {"\\begin{rcases} a \\\\ b \\end{rcases}", "a b", 1, 0},
      {"\\begin{array}{c|c} a & b \\\\ \\hline c & d \\end{array}", "a b c d", 0, 2},
      {"\\begin{array}{|l|} \\hline x \\\\ \\hline \\end{array}", "x", 0, 4},
      {"\\begin{aligned} a &= b \\\\ &= c \\end{aligned}", "a = b = c", 0, 0},
      {"\\begin{align*} x &= 1 \\end{align*}", "x = 1", 0, 0},
      {"\\begin{gathered} a \\\\ b \\end{gathered}", "a b", 0, 0},
      {"\\begin{alignedat}{2} a &= b & c &= d \\end{alignedat}", "a = b c = d", 0, 0},
      {"\\sum_{\\substack{i < m \\\\ j < n}} a", "\xE2\x88\x91 i &lt; m j &lt; n a", 0, 0},
      {"a \\\\ b", "a b", 0, 0},
      // Brackets that grow, and the \big family.
      {"\\left( \\frac{a}{b} \\right)", "a b", 2, 1},
      {"\\left. \\frac{a}{b} \\right|", "a b", 1, 1},
      {"\\left\\{ \\frac{1}{n} \\middle| n \\right\\}", "1 n n", 3, 1},
      {"\\left\\langle x \\right\\rangle", "\xE2\x9F\xA8 x \xE2\x9F\xA9", 0, 0},
      {"\\big( a \\Big] \\bigg\\{ \\Bigg|", "a", 4, 0},
      {"\\bigl( x \\bigr)", "x", 2, 0},
      // Fractions and their relatives.
      {"\\frac a b + \\dfrac12 + \\tfrac{x}{y}", "a b + 1 2 + x y", 0, 3},
      {"\\binom{n}{k}", "n k", 2, 0},
      {"\\dbinom n k \\tbinom n k", "n k n k", 4, 0},
      {"\\genfrac{[}{]}{0pt}{}{a}{b}", "a b", 2, 0},
      {"a \\over b", "a b", 0, 1},
      {"{n \\choose k}", "n k", 2, 0},
      {"{a \\atop b}", "a b", 0, 0},
      {"\\cfrac{1}{1 + \\cfrac{1}{x}}", "1 1 + 1 x", 0, 2},
      {"\\sqrt[n]{x}", "x n", 0, 0},
      // Text and fonts.
      {"\\text{if } x", "if  x", 0, 0},
      {"\\mathbb{R} \\mathbb{N}", "\xE2\x84\x9D \xE2\x84\x95", 0, 0},
      {"\\mathcal{L} \\mathscr{B} \\mathfrak{g}", "\xE2\x84\x92 \xE2\x84\xAC \xF0\x9D\x94\xA4", 0, 0},
      {"\\operatorname{Var}(X)", "Var ( X )", 0, 0},
      {"\\operatorname*{arg\\,max}_x", "arg max x", 0, 0},
      {"\\mathrm{d}x \\mathbf{v} \\mathit{ab}", "d x v ab", 0, 0},
      // Symbols, arrows, big operators, dots.
      {"\\alpha \\Omega \\varphi", "\xCE\xB1 \xCE\xA9 \xCF\x95", 0, 0},
      {"a \\leq b \\to c \\Rightarrow d", "a \xE2\x89\xA4 b \xE2\x86\x92 c \xE2\x87\x92 d", 0, 0},
      {"\\cdot \\times \\pm \\oplus", "\xE2\x8B\x85 \xC3\x97 \xC2\xB1 \xE2\x8A\x95", 0, 0},
      {"\\lim_{n \\to \\infty} \\sin x", "lim n \xE2\x86\x92 \xE2\x88\x9E sin x", 0, 0},
      {"\\dots \\cdots \\vdots \\ddots", "\xE2\x80\xA6 \xE2\x8B\xAF \xE2\x8B\xAE \xE2\x8B\xB1", 0, 0},
      {"A \\xrightarrow[below]{above} B", "A a b o v e b e l o w B", 1, 0},
      {"\\not= \\not\\in \\not\\subset", "\xE2\x89\xA0 \xE2\x88\x89 \xE2\x8A\x84", 0, 0},
      // Accents and decorations.
      {"\\hat{x} \\vec{v} \\dot{y}", "x \xCB\x86 v \xE2\x86\x92 y \xCB\x99", 0, 0},
      {"\\widehat{AB} \\widetilde{xy}", "A B x y", 2, 0},
      {"\\overline{a} \\underline{b}", "a b", 0, 2},
      {"\\overbrace{a+b}^{n} \\underbrace{c}_{m}", "a + b n c m", 2, 0},
      {"\\overset{!}{=} \\underset{x}{\\lim} \\stackrel{?}{=}", "= ! lim x = ?", 0, 0},
      {"\\cancel{x} \\bcancel{y} \\xcancel{z}", "x y z", 0, 4},
      {"\\boxed{E}", "E", 1, 0},
      {"\\phantom{x} y \\hphantom{z} \\vphantom{w}", "y", 0, 0},
      // Spacing, style and colour draw nothing of their own.
      {"a\\,b\\:c\\;d\\!e\\quad f\\qquad g\\ h~i \\hspace{1em} j", "a b c d e f g h i j", 0, 0},
      {"\\displaystyle \\frac{a}{b} \\textstyle x \\scriptstyle y", "a b x y", 0, 1},
      {"\\color{red} x \\textcolor{#00f}{y}", "x y", 0, 0},
      // Unknown commands are drawn as their names and do not stop the rest.
      {"\\foo + x", "\\foo + x", 0, 0},
  };
  // Each case pins three things: the drawn texts in drawing order, the number of "<path" tags and
  // the number of "<line" tags. Orders such as "x n" for \sqrt[n]{x}, or the letters of
  // \xrightarrow's labels appearing one by one, follow from the order the elements are drawn in.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const auto result = vellit::renderEquation(c.source);
    ASSERT_TRUE(result.ok()) << result.error;
    std::string shown = texts(result.value.svg);
    EXPECT_EQ(shown, c.texts);
    EXPECT_EQ(count(result.value.svg, "<path"), c.paths) << result.value.svg;
    EXPECT_EQ(count(result.value.svg, "<line"), c.lines) << result.value.svg;
  }
}

// The atoms of a layout with the given text, in tree order.
std::vector<const EquationNode*> atoms(const EquationLayout& layout, std::string_view text) {
  // Atoms of zero width with the same text are skipped, so each match is a visible box; results
  // follow the order of layout.nodes.
  std::vector<const EquationNode*> found;
  for (const EquationNode& node : layout.nodes)
    if (node.isAtom() && node.text == text && node.w > 0) found.push_back(&node);
  return found;
}

double centreX(const EquationNode& node) { return node.x + node.w / 2; }
// y grows downward and marks a box's top, so the baseline lies ascent units below it; the limit
// checks below rely on "below" meaning a larger y.
double baseline(const EquationNode& node) { return node.y + node.ascent(); }

TEST(EquationFamilies, LinesUpTablesAndLimits) {
  {
    SCOPED_TRACE("the relations of an alignment share one column");
    const EquationLayout layout = vellit::layoutEquation("\\begin{aligned} a + b &= c \\\\ d &= e + f \\end{aligned}");
    const auto equals = atoms(layout, "=");
    ASSERT_EQ(equals.size(), 2u);
    // Exact equality: both "=" atoms start at the same x even though the left sides differ in
    // width.
    EXPECT_EQ(equals[0]->x, equals[1]->x);
    // The second row lies lower, so its baseline has the larger y.
    EXPECT_LT(baseline(*equals[0]), baseline(*equals[1]));
  }
  {
    SCOPED_TRACE("matrix cells are centred in their columns and rows share a baseline");
    const EquationLayout layout = vellit::layoutEquation("\\begin{pmatrix} 1 & 22 \\\\ 333 & 4 \\end{pmatrix}");
    const auto one = atoms(layout, "1");
    const auto four = atoms(layout, "4");
    const auto wide = atoms(layout, "333");
    const auto two = atoms(layout, "22");
    ASSERT_TRUE(one.size() == 1 && four.size() == 1 && wide.size() == 1 && two.size() == 1);
    // "1" and "333" share a column and have equal centres, though their widths differ.
    EXPECT_DOUBLE_EQ(centreX(*one[0]), centreX(*wide[0]));
    EXPECT_DOUBLE_EQ(centreX(*two[0]), centreX(*four[0]));
    EXPECT_DOUBLE_EQ(baseline(*one[0]), baseline(*two[0]));
  }
  {
    SCOPED_TRACE("cases are flush left");
    const EquationLayout layout = vellit::layoutEquation("\\begin{cases} a & 1 \\\\ bbb & 2 \\end{cases}");
    // The first one-letter atom of each row starts at the same x, which holds only if both rows
    // start at the column's left edge.
    EXPECT_EQ(atoms(layout, "a")[0]->x, atoms(layout, "b")[0]->x);
  }
  const struct {
    const char* source;
    const char* op;
    bool stacked;
  } limits[] = {
      {"\\sum_{i=1}^{n} x", "\xE2\x88\x91", true},
      {"\\prod_{k} x", "\xE2\x88\x8F", true},
      {"\\bigcup_{i} A", "\xE2\x8B\x83", true},
      {"\\lim_{n} a", "lim", true},
      {"\\int_{0}^{1} x", "\xE2\x88\xAB", false},
      {"\\sum\\nolimits_{i} x", "\xE2\x88\x91", false},
      {"\\int\\limits_{0}^{1} x", "\xE2\x88\xAB", true},
      {"\\frac{\\sum_{i} x}{2}", "\xE2\x88\x91", false},  // inside a fraction: beside
  };
  // Stacked means the subscript is centred under the operator within 0.01 and starts at or below
  // its bottom edge. Beside means the subscript starts at or right of the operator's right edge.
  // \limits and \nolimits override the default, and inside a fraction a sum's limits move beside
  // it.
  for (const auto& c : limits) {
    SCOPED_TRACE(c.source);
    const EquationLayout layout = vellit::layoutEquation(c.source);
    const auto op = atoms(layout, c.op);
    ASSERT_EQ(op.size(), 1u);
    const EquationNode* script = nullptr;
    // Keeps the last Script node found; each source here has exactly one script.
    for (const EquationNode& node : layout.nodes)
      if (node.type == EquationNodeType::Script) script = &node;
    ASSERT_NE(script, nullptr);
    // sub is an index into layout.nodes, not a pointer.
    const EquationNode& sub = layout.nodes[script->sub];
    if (c.stacked) {
      EXPECT_NEAR(centreX(sub), centreX(*op[0]), 0.01);
      EXPECT_GE(sub.y, op[0]->y + op[0]->h);
    } else {
      EXPECT_GE(sub.x, op[0]->x + op[0]->w);
    }
  }
}

TEST(EquationFamilies, KeepsScriptsCloseToTheirBase) {
  // A superscript's baseline sits 7 above the base's and its top at most a few units
  // above the base's box; a subscript's baseline 5 below.
  const EquationLayout layout = vellit::layoutEquation("x^2 y_i");
  const EquationNode& x = *atoms(layout, "x")[0];
  const EquationNode& two = *atoms(layout, "2")[0];
  const EquationNode& y = *atoms(layout, "y")[0];
  const EquationNode& i = *atoms(layout, "i")[0];
  EXPECT_DOUBLE_EQ(baseline(x) - baseline(two), 7);
  // The superscript's top may rise at most 2 units above the top of x's box.
  EXPECT_LE(x.y - two.y, 2);
  EXPECT_DOUBLE_EQ(baseline(i) - baseline(y), 5);
  // A tall base carries its superscript up with its top.
  const EquationLayout tall = vellit::layoutEquation("\\left(\\frac{a}{b}\\right)^2");
  const EquationNode& open = *atoms(tall, "(")[0];
  const EquationNode& square = *atoms(tall, "2")[0];
  // With a grown base the superscript's baseline sits above the middle of the tall bracket, not at
  // the plain 7-unit offset.
  EXPECT_LT(baseline(square), open.y + open.h / 2);
}

TEST(EquationFamilies, ColoursTheirParts) {
  const struct {
    const char* source;
    const char* drawn;
  } cases[] = {
      {"\\color{red} x", "fill=\"#ff0000\""},
      {"{\\color{blue} a} b", "fill=\"currentColor\" font-family=\"Georgia, Cambria, 'Times New Roman', serif\" font-size=\"16px\" font-style=\"italic\">b<"},
      {"\\textcolor{#0a0}{y}", "fill=\"#00aa00\""},
      {"\\color[HTML]{FF8800}{z}", "fill=\"#ff8800\""},
      {"\\textcolor{green}{\\frac{a}{b}}", "stroke=\"#008000\""},
      {"\\color{nonsense} q", "fill=\"currentColor\""},
      {"\\textcolor{red\"><script>}{q}", "fill=\"currentColor\""},
  };
  // Named colours and short hex become six-digit lower-case hex, and [HTML] values are
  // lower-cased. A fraction bar takes the colour as its stroke. \color inside braces stops at the
  // closing brace, leaving "b" in currentColor. An unknown name, or one holding a quote and
  // markup, falls back to currentColor, and no "<script" reaches the drawing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const auto result = vellit::renderEquation(c.source);
    ASSERT_TRUE(result.ok());
    EXPECT_NE(result.value.svg.find(c.drawn), std::string::npos) << result.value.svg;
    EXPECT_EQ(result.value.svg.find("<script"), std::string::npos);
  }
}

TEST(EquationFamilies, NamesUnknownCommandsInANote) {
  const struct {
    const char* source;
    const char* note;
    const char* shown;
  } cases[] = {
      {"\\foo + x", "Unknown command: \\foo", "\\foo + x"},
      {"\\foo \\baz \\foo", "Unknown commands: \\foo, \\baz", "\\foo \\baz \\foo"},
      {"\\a \\b \\c \\d \\e \\f \\g", "Unknown commands: \\a, \\b, \\c, \\d, \\e and 2 more", "\\a \\b \\c \\d \\e \\f \\g"},
      {"\\begin{weird} a & b \\end{weird}", "Unknown command: \\begin{weird}", "a b"},
      {"\\frac{\\nope}{2}", "Unknown command: \\nope", "\\nope 2"},
      {"x^2", "", "x 2"},
      {"a\\\nb \\sqrt\\\tc", "", "a b c"},  // a backslash before white space is a space
      // Names stay on one line and short.
      {"\\begin{a\nb\x01" "c} x \\end{a}", "Unknown command: \\begin{abc}", "x"},
      {"\\abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz", "Unknown command: \\abcdefghijklmnopqrstuvwxyzabcdefghijklm\u2026",
       "\\abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz"},
  };
  // The note lists distinct names once each in first-seen order, using "command" for one and
  // "commands" for several. After five it says "and N more": seven names give five plus "2 more".
  // Names lose line breaks and control characters, and are cut to 40 characters counting the
  // backslash, then an ellipsis, while the drawing still shows the full name.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const auto result = vellit::renderEquation(c.source);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value.note, c.note);
    EXPECT_EQ(texts(result.value.svg), c.shown);
    EXPECT_EQ(count(result.value.svg, "class=\"tm-equation__unknown\" "), 0);
    // An unknown environment draws its cells; an unknown command draws its name in red.
    if (std::string_view(c.note).find("\\begin") == std::string_view::npos && *c.note != '\0') {
      EXPECT_NE(result.value.svg.find("fill=\"#dc2626\""), std::string::npos);
    }
  }
}

TEST(EquationFamilies, BoundsEveryKindOfNesting) {
  const auto repeat = [](std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
  };
  // Each kind of nesting is bounded, and going past the bound gives kEquationTooDeep with an empty
  // drawing; a million \left( fail with that same error.
  const std::string cases[] = {
      repeat("\\left(", 1000000),
      repeat("\\left(", 65) + "x" + repeat("\\right)", 65),
      repeat("\\begin{matrix}", 70),
      repeat("\\sqrt", 100) + "x",
      repeat("\\frac", 100) + "12",
      repeat("\\hat", 100) + "x",
      repeat("\\textcolor{red}", 100) + "x",
      repeat("\\sqrt[", 100) + "x",
      repeat("x_{", 100) + "y",
  };
  for (const std::string& source : cases) {
    SCOPED_TRACE(source.substr(0, 30));
    const auto result = vellit::renderEquation(source);
    EXPECT_EQ(result.error, vellit::kEquationTooDeep);
    EXPECT_EQ(result.value.svg, "");
  }
  // Sixty nested \left pairs still draw while 65 fail, so that bound lies between 61 and 65.
  EXPECT_TRUE(vellit::renderEquation(repeat("\\left(", 60) + "x" + repeat("\\right)", 60)).ok());
}

TEST(EquationFamilies, KeepsShortRowsShort) {
  // A long first row and many short rows: the cells are those written, not rows × columns.
  const std::string source = std::string(3000, '&') + [] {
    std::string breaks;
    for (int i = 0; i < 3000; ++i) breaks += "\\\\ x";
    return breaks;
  }();
  const EquationLayout layout = vellit::layoutEquation(source);
  ASSERT_EQ(layout.error, "");
  EXPECT_LT(layout.nodes.size(), 20000u);
  // Every short row's "x" is still laid out, 3000 in all.
  EXPECT_EQ(atoms(layout, "x").size(), 3000u);
}

}  // namespace
