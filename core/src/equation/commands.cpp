/*
 * Maps command tokens and environment names to constant table rows, and converts TeX dimensions to
 * pixels. kCommands is built with small constexpr factories that fill only the fields each family
 * uses. It is then copied and sorted by name at compile time into kSortedCommands, so findCommand
 * can binary-search it. Environments sit in a short unsorted array that findEnvironment searches
 * linearly. dimensionInPx strips whitespace, folds the signs, reads a decimal with the toolkit
 * helpers, scales it by a unit from kUnits and clamps the result.
 */
#include "commands.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "../mermaid/toolkit/decimal_number.hpp"
#include "symbols.hpp"

namespace vellit::equation {

namespace {

using K = CommandKind;
using F = EquationFont;
using D = EquationDecoration;
using A = EquationAtomClass;
// LetterStyle values are stored as bytes because Command::letters is a std::uint8_t; these
// constants let the table rows pass them to mathFont and fontSwitch without a cast in every row.
constexpr std::uint8_t kDoubleStruck = static_cast<std::uint8_t>(LetterStyle::DoubleStruck);
constexpr std::uint8_t kScript = static_cast<std::uint8_t>(LetterStyle::Script);
constexpr std::uint8_t kFraktur = static_cast<std::uint8_t>(LetterStyle::Fraktur);

// Each factory fills only the fields its family reads and leaves the rest at Command's defaults.
// Here `brackets` goes to text (the binomials pass "()") and noBar goes to flag. \frac passes size
// -1, the same as the default, while \dfrac and \tfrac pass 0 and 1.
constexpr Command fraction(std::string_view name, std::int8_t size, bool noBar = false, std::string_view brackets = {}) {
  return {.name = name, .kind = K::Fraction, .text = brackets, .size = size, .flag = noBar};
}
// `limits` lands in flag: \lim, \max, \det and the like set it, while words such as \sin leave it
// false. `word` is the upright text and may hold a space, as in "lim inf".
constexpr Command function(std::string_view name, std::string_view word, bool limits = false) {
  return {.name = name, .kind = K::Function, .text = word, .flag = limits};
}
constexpr Command text(std::string_view name, F font) { return {.name = name, .kind = K::Text, .font = font}; }
constexpr Command mathFont(std::string_view name, F font, std::uint8_t letters = 0) {
  return {.name = name, .kind = K::MathFont, .font = font, .letters = letters};
}
constexpr Command fontSwitch(std::string_view name, F font, std::uint8_t letters = 0) {
  return {.name = name, .kind = K::FontSwitch, .font = font, .letters = letters};
}
// Character accents keep the glyph in text along with the Accent decoration. decoration() below
// reuses the Accent kind but leaves text empty and sets a drawn decoration instead.
constexpr Command accent(std::string_view name, std::string_view character) {
  return {.name = name, .kind = K::Accent, .text = character, .decoration = D::Accent};
}
constexpr Command decoration(std::string_view name, D kind) {
  return {.name = name, .kind = K::Accent, .decoration = kind};
}
// The amount is stored in value; negative amounts such as \! at -3 take room away.
constexpr Command space(std::string_view name, double px) { return {.name = name, .kind = K::Space, .value = px}; }
// value is the delimiter height in px and atomClass sets the spacing: the l, r and m variants map
// to Open, Close and Rel, and the bare forms map to Ord.
constexpr Command big(std::string_view name, double px, A atomClass) {
  return {.name = name, .kind = K::BigDelimiter, .value = px, .atomClass = atomClass};
}
// size and flag together select the style: \displaystyle is 0 with flag set, \textstyle is 0
// without it, and both script styles are 1.
constexpr Command style(std::string_view name, std::int8_t size, bool display) {
  return {.name = name, .kind = K::Style, .size = size, .flag = display};
}
constexpr Command xarrow(std::string_view name, std::string_view arrow) {
  return {.name = name, .kind = K::XArrow, .text = arrow};
}
// For kinds whose handling needs nothing beyond the kind itself, plus the optional flag that
// \limits and \nolimits use.
constexpr Command simple(std::string_view name, K kind, bool flag = false) {
  return {.name = name, .kind = kind, .flag = flag};
}
constexpr Command atomClass(std::string_view name, A cls) { return {.name = name, .kind = K::AtomClass, .atomClass = cls}; }

// clang-format off
constexpr Command kCommands[] = {
    // Fractions and their relatives.
    fraction("\\frac", -1), fraction("frac", -1), fraction("\\dfrac", 0), fraction("\\tfrac", 1),
    fraction("\\cfrac", 0), fraction("\\binom", -1, true, "()"), fraction("\\dbinom", 0, true, "()"),
    fraction("\\tbinom", 1, true, "()"), simple("\\genfrac", K::Genfrac),
    Command{.name = "\\over", .kind = K::Infix}, Command{.name = "\\atop", .kind = K::Infix, .flag = true},
    Command{.name = "\\choose", .kind = K::Infix, .text = "()", .flag = true},
    Command{.name = "\\brace", .kind = K::Infix, .text = "{}", .flag = true},
    Command{.name = "\\brack", .kind = K::Infix, .text = "[]", .flag = true},
    simple("\\sqrt", K::Root), simple("sqrt", K::Root),
    // Named functions.
    function("\\sin", "sin"), function("\\cos", "cos"), function("\\tan", "tan"), function("\\cot", "cot"),
    function("\\sec", "sec"), function("\\csc", "csc"), function("\\arcsin", "arcsin"),
    function("\\arccos", "arccos"), function("\\arctan", "arctan"), function("\\sinh", "sinh"),
    function("\\cosh", "cosh"), function("\\tanh", "tanh"), function("\\coth", "coth"),
    function("\\sech", "sech"), function("\\csch", "csch"), function("\\arg", "arg"), function("\\deg", "deg"),
    function("\\dim", "dim"), function("\\exp", "exp"), function("\\hom", "hom"), function("\\ker", "ker"),
    function("\\lg", "lg"), function("\\ln", "ln"), function("\\log", "log"), function("\\tg", "tg"),
    function("\\lim", "lim", true), function("\\liminf", "lim inf", true), function("\\limsup", "lim sup", true),
    function("\\max", "max", true), function("\\min", "min", true), function("\\sup", "sup", true),
    function("\\inf", "inf", true), function("\\det", "det", true), function("\\gcd", "gcd", true),
    function("\\lcm", "lcm", true), function("\\Pr", "Pr", true), function("\\argmax", "arg max", true),
    function("\\argmin", "arg min", true), function("\\injlim", "inj lim", true),
    function("\\projlim", "proj lim", true), function("\\tr", "tr"), function("\\Tr", "Tr"),
    function("\\rank", "rank"), function("\\sgn", "sgn"), function("\\diag", "diag"),
    simple("\\operatorname", K::OperatorName),
    simple("\\DeclareMathOperator", K::IgnoreArgument),
    // Text and fonts.
    text("\\text", F::Roman), text("\\textrm", F::Roman), text("\\textnormal", F::Roman), text("\\textup", F::Roman),
    text("\\mbox", F::Roman), text("\\hbox", F::Roman), text("\\textbf", F::Bold), text("\\textit", F::Italic),
    text("\\emph", F::Italic), text("\\textsl", F::Italic), text("\\textsf", F::Sans), text("\\texttt", F::Mono),
    mathFont("\\mathrm", F::Roman), mathFont("\\mathup", F::Roman), mathFont("\\mathbf", F::Bold),
    mathFont("\\mathit", F::Italic), mathFont("\\mathnormal", F::Default), mathFont("\\mathsf", F::Sans),
    mathFont("\\mathtt", F::Mono), mathFont("\\boldsymbol", F::BoldItalic), mathFont("\\bm", F::BoldItalic),
    mathFont("\\pmb", F::BoldItalic), mathFont("\\mathbfit", F::BoldItalic),
    mathFont("\\mathbb", F::Roman, kDoubleStruck), mathFont("\\Bbb", F::Roman, kDoubleStruck),
    mathFont("\\mathcal", F::Roman, kScript), mathFont("\\mathscr", F::Roman, kScript),
    mathFont("\\mathfrak", F::Roman, kFraktur), mathFont("\\frak", F::Roman, kFraktur),
    fontSwitch("\\rm", F::Roman), fontSwitch("\\bf", F::Bold), fontSwitch("\\it", F::Italic),
    fontSwitch("\\sf", F::Sans), fontSwitch("\\tt", F::Mono), fontSwitch("\\cal", F::Roman, kScript),
    // Accents and decorations.
    accent("\\hat", "\u02C6"), accent("\\tilde", "\u02DC"), accent("\\bar", "\u00AF"), accent("\\vec", "\u2192"),
    accent("\\dot", "\u02D9"), accent("\\ddot", "\u00A8"), accent("\\dddot", "\u22EF"), accent("\\check", "\u02C7"),
    accent("\\breve", "\u02D8"), accent("\\acute", "\u00B4"), accent("\\grave", "`"), accent("\\mathring", "\u02DA"),
    decoration("\\widehat", D::WideHat), decoration("\\widetilde", D::WideTilde),
    decoration("\\widecheck", D::WideHat), decoration("\\overrightarrow", D::OverArrow),
    decoration("\\overleftarrow", D::OverLeftArrow), decoration("\\overline", D::Overline),
    decoration("\\underline", D::Underline), decoration("\\overbrace", D::Overbrace),
    decoration("\\underbrace", D::Underbrace), decoration("\\boxed", D::Box), decoration("\\fbox", D::Box),
    decoration("\\cancel", D::Cancel), decoration("\\bcancel", D::BackCancel), decoration("\\xcancel", D::CrossCancel),
    decoration("\\sout", D::CrossCancel), decoration("\\phantom", D::Phantom),
    decoration("\\hphantom", D::HorizontalPhantom), decoration("\\vphantom", D::VerticalPhantom),
    // Spacing.
    space("\\,", 3), space("\\thinspace", 3), space("\\:", 3.5), space("\\>", 3.5), space("\\medspace", 3.5),
    space("\\;", 4.5), space("\\thickspace", 4.5), space("\\!", -3), space("\\negthinspace", -3),
    space("\\negmedspace", -3.5), space("\\negthickspace", -4.5), space("\\ ", 5), space("\\space", 5),
    space("\\nobreakspace", 5), space("\\enspace", 8), space("\\enskip", 8), space("\\quad", 16),
    space("\\qquad", 32), simple("\\hspace", K::Skip), simple("\\kern", K::Skip),
    simple("\\mkern", K::Skip), simple("\\hskip", K::Skip), simple("\\mskip", K::Skip),
    // Delimiters.
    simple("\\left", K::Left), simple("\\middle", K::Middle), simple("\\right", K::Right),
    big("\\big", 27, A::Ord), big("\\Big", 36, A::Ord), big("\\bigg", 45, A::Ord), big("\\Bigg", 54, A::Ord),
    big("\\bigl", 27, A::Open), big("\\Bigl", 36, A::Open), big("\\biggl", 45, A::Open), big("\\Biggl", 54, A::Open),
    big("\\bigr", 27, A::Close), big("\\Bigr", 36, A::Close), big("\\biggr", 45, A::Close), big("\\Biggr", 54, A::Close),
    big("\\bigm", 27, A::Rel), big("\\Bigm", 36, A::Rel), big("\\biggm", 45, A::Rel), big("\\Biggm", 54, A::Rel),
    // Environments, rows and tags.
    simple("\\begin", K::Begin), simple("\\end", K::End), simple("\\\\", K::RowBreak), simple("\\cr", K::RowBreak),
    simple("\\newline", K::RowBreak), simple("\\substack", K::Substack), simple("\\tag", K::Tag),

    // Colour and style.
    simple("\\color", K::Color), simple("\\textcolor", K::TextColor),
    style("\\displaystyle", 0, true), style("\\textstyle", 0, false), style("\\scriptstyle", 1, false),
    style("\\scriptscriptstyle", 1, false),
    simple("\\limits", K::Limits, true), simple("\\nolimits", K::Limits, false),
    simple("\\not", K::Not),
    // Arrows with text, stacked symbols.
    xarrow("\\xrightarrow", "\u2192"), xarrow("\\xleftarrow", "\u2190"), xarrow("\\xRightarrow", "\u21D2"),
    xarrow("\\xLeftarrow", "\u21D0"), xarrow("\\xleftrightarrow", "\u2194"), xarrow("\\xLeftrightarrow", "\u21D4"),
    xarrow("\\xmapsto", "\u21A6"), xarrow("\\xhookrightarrow", "\u21AA"), xarrow("\\xhookleftarrow", "\u21A9"),
    xarrow("\\xrightharpoonup", "\u21C0"), xarrow("\\xrightleftharpoons", "\u21CC"),
    Command{.name = "\\overset", .kind = K::Overset, .flag = true},
    Command{.name = "\\underset", .kind = K::Overset, .flag = false},
    Command{.name = "\\stackrel", .kind = K::Overset, .flag = true, .atomClass = A::Rel},
    Command{.name = "\\bmod", .kind = K::Mod, .size = 0}, Command{.name = "\\pmod", .kind = K::Mod, .size = 1},
    Command{.name = "\\mod", .kind = K::Mod, .size = 2},
    atomClass("\\mathop", A::Op), atomClass("\\mathbin", A::Bin), atomClass("\\mathrel", A::Rel),
    atomClass("\\mathord", A::Ord), atomClass("\\mathopen", A::Open), atomClass("\\mathclose", A::Close),
    atomClass("\\mathpunct", A::Punct), atomClass("\\mathinner", A::Ord),
    // Commands with nothing to draw.
    simple("\\nonumber", K::Ignore), simple("\\notag", K::Ignore), simple("\\relax", K::Ignore),
    simple("\\displaylimits", K::Ignore), simple("\\allowbreak", K::Ignore), simple("\\nobreak", K::Ignore),
    simple("\\hline", K::Ignore), simple("\\hdashline", K::Ignore), simple("\\strut", K::Ignore),
    simple("\\mathstrut", K::Ignore), simple("\\label", K::IgnoreArgument), simple("\\leftroot", K::IgnoreArgument),
    simple("\\uproot", K::IgnoreArgument),
    simple("\\ensuremath", K::Argument), simple("\\smash", K::Argument), simple("\\mathchoice", K::Argument),
};

// Rows are positional: name, column pattern, left and right delimiters, the small flag and the
// count-argument flag. An empty delimiter means none on that side, so cases opens with "{" and
// closes with nothing, and rcases does the reverse.
constexpr std::array kEnvironments = {
    Environment{"matrix", ColumnPattern::Centered}, Environment{"matrix*", ColumnPattern::Centered},
    Environment{"pmatrix", ColumnPattern::Centered, "(", ")"}, Environment{"pmatrix*", ColumnPattern::Centered, "(", ")"},
    Environment{"bmatrix", ColumnPattern::Centered, "[", "]"}, Environment{"bmatrix*", ColumnPattern::Centered, "[", "]"},
    Environment{"Bmatrix", ColumnPattern::Centered, "{", "}"}, Environment{"Bmatrix*", ColumnPattern::Centered, "{", "}"},
    Environment{"vmatrix", ColumnPattern::Centered, "|", "|"}, Environment{"vmatrix*", ColumnPattern::Centered, "|", "|"},
    Environment{"Vmatrix", ColumnPattern::Centered, "\u2016", "\u2016"},
    Environment{"Vmatrix*", ColumnPattern::Centered, "\u2016", "\u2016"},
    Environment{"smallmatrix", ColumnPattern::Centered, {}, {}, true},
    Environment{"cases", ColumnPattern::LeftAligned, "{", ""}, Environment{"dcases", ColumnPattern::LeftAligned, "{", ""},
    Environment{"rcases", ColumnPattern::LeftAligned, "", "}"}, Environment{"drcases", ColumnPattern::LeftAligned, "", "}"},
    Environment{"array", ColumnPattern::FromFormat}, Environment{"darray", ColumnPattern::FromFormat},
    Environment{"subarray", ColumnPattern::FromFormat, {}, {}, true},
    Environment{"aligned", ColumnPattern::Pairs}, Environment{"align", ColumnPattern::Pairs},
    Environment{"align*", ColumnPattern::Pairs}, Environment{"split", ColumnPattern::Pairs},
    Environment{"flalign", ColumnPattern::Pairs}, Environment{"flalign*", ColumnPattern::Pairs},
    Environment{"eqnarray", ColumnPattern::Pairs}, Environment{"eqnarray*", ColumnPattern::Pairs},
    Environment{"alignedat", ColumnPattern::Pairs, {}, {}, false, true},
    Environment{"alignat", ColumnPattern::Pairs, {}, {}, false, true},
    Environment{"alignat*", ColumnPattern::Pairs, {}, {}, false, true},
    Environment{"gathered", ColumnPattern::Centered}, Environment{"gather", ColumnPattern::Centered},
    Environment{"gather*", ColumnPattern::Centered}, Environment{"multline", ColumnPattern::Centered},
    Environment{"multline*", ColumnPattern::Centered}, Environment{"equation", ColumnPattern::Centered},
    Environment{"equation*", ColumnPattern::Centered}, Environment{"displaymath", ColumnPattern::Centered},
    Environment{"math", ColumnPattern::Centered},
};

// px is the length of one unit in pixels at the normal size; kUnits derives the values from a 16
// px em.
struct Unit {
  std::string_view name;
  double px;
};

// One em is the 16 px of the normal size; a point is a tenth of it, as in 10-point type.
constexpr std::array kUnits = {
    Unit{"em", 16}, Unit{"ex", 7}, Unit{"mu", 16.0 / 18}, Unit{"pt", 1.6}, Unit{"px", 1}, Unit{"bp", 1.6},
    Unit{"pc", 19.2}, Unit{"mm", 4.55}, Unit{"cm", 45.5}, Unit{"in", 115.6}, Unit{"dd", 1.7}, Unit{"sp", 0},
};
// clang-format on

constexpr auto kSortedCommands = [] {
  // Sorting at compile time lets findCommand use lower_bound, while the source table stays grouped
  // by family in reading order; a new row can go anywhere in it.
  std::array<Command, std::size(kCommands)> sorted{};
  std::ranges::copy(kCommands, sorted.begin());
  std::ranges::sort(sorted, {}, &Command::name);
  return sorted;
}();

}  // namespace

// The returned pointer refers into a namespace-scope constexpr array, so it stays valid for the
// whole run of the program.
const Command* findCommand(std::string_view token) {
  // The search uses the same name projection and default ordering as the sort, which lower_bound
  // requires. The iterator points at the first name not less than the token, so equality is
  // checked before it is returned. For example, "\fra" lands on "\frac", fails the equality test
  // and yields nullptr.
  const auto found = std::ranges::lower_bound(kSortedCommands, token, {}, &Command::name);
  return found != kSortedCommands.end() && found->name == token ? &*found : nullptr;
}

// A linear search is enough because the table is short and unsorted. Names compare exactly, so
// starred forms such as "align*" need rows of their own.
const Environment* findEnvironment(std::string_view name) {
  const auto found = std::ranges::find(kEnvironments, name, &Environment::name);
  return found == kEnvironments.end() ? nullptr : &*found;
}

// Spaces, newlines and tabs are dropped anywhere in the text, so "1 . 5 em" reads the same as
// "1.5em".
double dimensionInPx(std::string_view text) {
  std::string compact;
  for (const char c : text)
    if (c != ' ' && c != '\n' && c != '\t') compact += c;
  std::string_view rest = compact;
  bool negative = false;
  // Any run of leading signs is folded, with each '-' flipping the sign: "--3pt" is positive and
  // "+-3pt" is negative.
  while (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
    negative ^= rest.front() == '-';
    rest.remove_prefix(1);
  }
  // Only the decimal prefix is parsed and whatever follows it is the unit. When parseDecimal
  // yields no value, the dimension is unreadable and 0 is returned.
  const std::size_t numberLength = mermaid::decimalPrefixLength(rest);
  const std::optional<double> value = mermaid::parseDecimal(rest.substr(0, numberLength));
  if (!value) return 0;
  // Only the two characters after the number count as the unit, so "3ptx" matches pt. substr
  // clamps its length, so a bare number gives an empty unit.
  const std::string_view unit = rest.substr(numberLength, 2);
  const auto found = std::ranges::find(kUnits, unit, &Unit::name);
  // An unknown or missing unit falls back to 1.6 px, the pt rate. For example, "1.5em" is 16 × 1.5
  // = 24 px, "-3mu" is 3 × 16/18 ≈ 2.67 px negated, and a bare "4" is 4 × 1.6 = 6.4 px.
  const double px = (found == kUnits.end() ? 1.6 : found->px) * *value;
  // A width beyond a few screens is a typing slip, not a layout.
  return std::clamp(negative ? -px : px, -2000.0, 2000.0);
}

}  // namespace vellit::equation
