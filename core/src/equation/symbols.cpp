/*
 * Turns TeX-style commands and tokens into the Unicode text drawn for them, using constant tables
 * built at compile time and never changed. Symbols are found by binary search in a copy of the
 * symbol table sorted by command, while delimiters, negations, colors and letter exceptions are
 * searched in order. findSymbol and findDelimiter report a miss through a null pointer or false,
 * negatedSymbol always produces some text, and colorValue returns an empty string for anything it
 * cannot read. styleLetters rewrites ASCII letters, and digits for double-struck, as mathematical
 * alphanumeric code points and copies every other byte.
 */
#include "symbols.hpp"

#include <algorithm>
#include <array>

#include "vellit/text.hpp"

namespace vellit::equation {

namespace {

using C = EquationAtomClass;

// clang-format off
constexpr Symbol kSymbols[] = {
    // Lower-case Greek, U+03B1 to U+03C9 without the final sigma U+03C2, and the variants.
    Symbol{"\\alpha", "\u03B1"}, Symbol{"\\beta", "\u03B2"}, Symbol{"\\gamma", "\u03B3"},
    Symbol{"\\delta", "\u03B4"}, Symbol{"\\epsilon", "\u03B5"}, Symbol{"\\zeta", "\u03B6"},
    Symbol{"\\eta", "\u03B7"}, Symbol{"\\theta", "\u03B8"}, Symbol{"\\iota", "\u03B9"},
    Symbol{"\\kappa", "\u03BA"}, Symbol{"\\lambda", "\u03BB"}, Symbol{"\\mu", "\u03BC"},
    Symbol{"\\nu", "\u03BD"}, Symbol{"\\xi", "\u03BE"}, Symbol{"\\omicron", "\u03BF"},
    Symbol{"\\pi", "\u03C0"}, Symbol{"\\rho", "\u03C1"}, Symbol{"\\sigma", "\u03C3"},
    Symbol{"\\tau", "\u03C4"}, Symbol{"\\upsilon", "\u03C5"}, Symbol{"\\phi", "\u03C6"},
    Symbol{"\\chi", "\u03C7"}, Symbol{"\\psi", "\u03C8"}, Symbol{"\\omega", "\u03C9"},
    Symbol{"\\varepsilon", "\u03F5"}, Symbol{"\\vartheta", "\u03D1"}, Symbol{"\\varpi", "\u03D6"},
    Symbol{"\\varrho", "\u03F1"}, Symbol{"\\varsigma", "\u03C2"}, Symbol{"\\varphi", "\u03D5"},
    Symbol{"\\varkappa", "\u03F0"}, Symbol{"\\digamma", "\u03DD"},
    // Capitals.
    Symbol{"\\Alpha", "\u0391"}, Symbol{"\\Beta", "\u0392"}, Symbol{"\\Gamma", "\u0393"},
    Symbol{"\\Delta", "\u0394"}, Symbol{"\\Epsilon", "\u0395"}, Symbol{"\\Zeta", "\u0396"},
    Symbol{"\\Eta", "\u0397"}, Symbol{"\\Theta", "\u0398"}, Symbol{"\\Iota", "\u0399"},
    Symbol{"\\Kappa", "\u039A"}, Symbol{"\\Lambda", "\u039B"}, Symbol{"\\Mu", "\u039C"},
    Symbol{"\\Nu", "\u039D"}, Symbol{"\\Xi", "\u039E"}, Symbol{"\\Omicron", "\u039F"},
    Symbol{"\\Pi", "\u03A0"}, Symbol{"\\Rho", "\u03A1"}, Symbol{"\\Sigma", "\u03A3"},
    Symbol{"\\Tau", "\u03A4"}, Symbol{"\\Upsilon", "\u03A5"}, Symbol{"\\Phi", "\u03A6"},
    Symbol{"\\Chi", "\u03A7"}, Symbol{"\\Psi", "\u03A8"}, Symbol{"\\Omega", "\u03A9"},
    Symbol{"\\varGamma", "\u0393"}, Symbol{"\\varDelta", "\u0394"}, Symbol{"\\varTheta", "\u0398"},
    Symbol{"\\varLambda", "\u039B"}, Symbol{"\\varXi", "\u039E"}, Symbol{"\\varPi", "\u03A0"},
    Symbol{"\\varSigma", "\u03A3"}, Symbol{"\\varUpsilon", "\u03A5"}, Symbol{"\\varPhi", "\u03A6"},
    Symbol{"\\varPsi", "\u03A8"}, Symbol{"\\varOmega", "\u03A9"},
    // Big operators.
    Symbol{"\\sum", "\u2211", C::Op, true, true}, Symbol{"\\prod", "\u220F", C::Op, true, true},
    Symbol{"\\coprod", "\u2210", C::Op, true, true}, Symbol{"\\int", "\u222B", C::Op, true},
    Symbol{"\\iint", "\u222C", C::Op, true}, Symbol{"\\iiint", "\u222D", C::Op, true},
    Symbol{"\\oint", "\u222E", C::Op, true}, Symbol{"\\oiint", "\u222F", C::Op, true},
    Symbol{"\\intop", "\u222B", C::Op, true, true}, Symbol{"\\smallint", "\u222B", C::Op},
    Symbol{"\\bigcup", "\u22C3", C::Op, true, true}, Symbol{"\\bigcap", "\u22C2", C::Op, true, true},
    Symbol{"\\bigoplus", "\u2A01", C::Op, true, true}, Symbol{"\\bigotimes", "\u2A02", C::Op, true, true},
    Symbol{"\\bigodot", "\u2A00", C::Op, true, true}, Symbol{"\\biguplus", "\u2A04", C::Op, true, true},
    Symbol{"\\bigsqcup", "\u2A06", C::Op, true, true}, Symbol{"\\bigvee", "\u22C1", C::Op, true, true},
    Symbol{"\\bigwedge", "\u22C0", C::Op, true, true},
    // Binary operators.
    Symbol{"\\pm", "\u00B1", C::Bin}, Symbol{"\\mp", "\u2213", C::Bin}, Symbol{"\\times", "\u00D7", C::Bin},
    Symbol{"\\div", "\u00F7", C::Bin}, Symbol{"\\cdot", "\u22C5", C::Bin}, Symbol{"\\cdotp", "\u22C5", C::Punct},
    Symbol{"\\ast", "\u2217", C::Bin}, Symbol{"\\star", "\u22C6", C::Bin}, Symbol{"\\circ", "\u2218", C::Bin},
    Symbol{"\\bullet", "\u2219", C::Bin}, Symbol{"\\oplus", "\u2295", C::Bin}, Symbol{"\\ominus", "\u2296", C::Bin},
    Symbol{"\\otimes", "\u2297", C::Bin}, Symbol{"\\oslash", "\u2298", C::Bin}, Symbol{"\\odot", "\u2299", C::Bin},
    Symbol{"\\cup", "\u222A", C::Bin}, Symbol{"\\cap", "\u2229", C::Bin}, Symbol{"\\sqcup", "\u2294", C::Bin},
    Symbol{"\\sqcap", "\u2293", C::Bin}, Symbol{"\\vee", "\u2228", C::Bin}, Symbol{"\\wedge", "\u2227", C::Bin},
    Symbol{"\\lor", "\u2228", C::Bin}, Symbol{"\\land", "\u2227", C::Bin}, Symbol{"\\setminus", "\u2216", C::Bin},
    Symbol{"\\smallsetminus", "\u2216", C::Bin}, Symbol{"\\wr", "\u2240", C::Bin}, Symbol{"\\diamond", "\u22C4", C::Bin},
    Symbol{"\\bigtriangleup", "\u25B3", C::Bin}, Symbol{"\\bigtriangledown", "\u25BD", C::Bin},
    Symbol{"\\triangleleft", "\u25C1", C::Bin}, Symbol{"\\triangleright", "\u25B7", C::Bin},
    Symbol{"\\uplus", "\u228E", C::Bin}, Symbol{"\\amalg", "\u2A3F", C::Bin}, Symbol{"\\dagger", "\u2020", C::Bin},
    Symbol{"\\ddagger", "\u2021", C::Bin}, Symbol{"\\ltimes", "\u22C9", C::Bin}, Symbol{"\\rtimes", "\u22CA", C::Bin},
    Symbol{"\\boxplus", "\u229E", C::Bin}, Symbol{"\\boxtimes", "\u22A0", C::Bin}, Symbol{"\\boxminus", "\u229F", C::Bin},
    Symbol{"\\dotplus", "\u2214", C::Bin}, Symbol{"\\intercal", "\u22BA", C::Bin}, Symbol{"\\barwedge", "\u22BC", C::Bin},
    Symbol{"\\veebar", "\u22BB", C::Bin}, Symbol{"\\divideontimes", "\u22C7", C::Bin},
    Symbol{"\\centerdot", "\u22C5", C::Bin}, Symbol{"\\circledast", "\u229B", C::Bin},
    // Relations.
    Symbol{"\\le", "\u2264", C::Rel}, Symbol{"\\leq", "\u2264", C::Rel}, Symbol{"\\ge", "\u2265", C::Rel},
    Symbol{"\\geq", "\u2265", C::Rel}, Symbol{"\\ne", "\u2260", C::Rel}, Symbol{"\\neq", "\u2260", C::Rel},
    Symbol{"\\lt", "<", C::Rel}, Symbol{"\\gt", ">", C::Rel},
    Symbol{"\\leqslant", "\u2A7D", C::Rel}, Symbol{"\\geqslant", "\u2A7E", C::Rel},
    Symbol{"\\leqq", "\u2266", C::Rel}, Symbol{"\\geqq", "\u2267", C::Rel},
    Symbol{"\\equiv", "\u2261", C::Rel}, Symbol{"\\approx", "\u2248", C::Rel}, Symbol{"\\approxeq", "\u224A", C::Rel},
    Symbol{"\\sim", "\u223C", C::Rel}, Symbol{"\\simeq", "\u2243", C::Rel}, Symbol{"\\cong", "\u2245", C::Rel},
    Symbol{"\\backsim", "\u223D", C::Rel}, Symbol{"\\propto", "\u221D", C::Rel}, Symbol{"\\ll", "\u226A", C::Rel},
    Symbol{"\\gg", "\u226B", C::Rel}, Symbol{"\\lll", "\u22D8", C::Rel}, Symbol{"\\ggg", "\u22D9", C::Rel},
    Symbol{"\\prec", "\u227A", C::Rel}, Symbol{"\\succ", "\u227B", C::Rel},
    Symbol{"\\preceq", "\u2AAF", C::Rel}, Symbol{"\\succeq", "\u2AB0", C::Rel},
    Symbol{"\\subset", "\u2282", C::Rel}, Symbol{"\\supset", "\u2283", C::Rel},
    Symbol{"\\subseteq", "\u2286", C::Rel}, Symbol{"\\supseteq", "\u2287", C::Rel},
    Symbol{"\\subsetneq", "\u228A", C::Rel}, Symbol{"\\supsetneq", "\u228B", C::Rel},
    Symbol{"\\nsubseteq", "\u2288", C::Rel}, Symbol{"\\nsupseteq", "\u2289", C::Rel},
    Symbol{"\\sqsubset", "\u228F", C::Rel}, Symbol{"\\sqsupset", "\u2290", C::Rel},
    Symbol{"\\sqsubseteq", "\u2291", C::Rel}, Symbol{"\\sqsupseteq", "\u2292", C::Rel},
    Symbol{"\\in", "\u2208", C::Rel}, Symbol{"\\notin", "\u2209", C::Rel}, Symbol{"\\ni", "\u220B", C::Rel},
    Symbol{"\\owns", "\u220B", C::Rel}, Symbol{"\\mid", "\u2223", C::Rel}, Symbol{"\\nmid", "\u2224", C::Rel},
    Symbol{"\\parallel", "\u2225", C::Rel}, Symbol{"\\nparallel", "\u2226", C::Rel}, Symbol{"\\perp", "\u22A5", C::Rel},
    Symbol{"\\models", "\u22A8", C::Rel}, Symbol{"\\vdash", "\u22A2", C::Rel}, Symbol{"\\dashv", "\u22A3", C::Rel},
    Symbol{"\\vDash", "\u22A8", C::Rel}, Symbol{"\\Vdash", "\u22A9", C::Rel},
    Symbol{"\\doteq", "\u2250", C::Rel}, Symbol{"\\asymp", "\u224D", C::Rel}, Symbol{"\\bowtie", "\u22C8", C::Rel},
    Symbol{"\\lesssim", "\u2272", C::Rel}, Symbol{"\\gtrsim", "\u2273", C::Rel}, Symbol{"\\nless", "\u226E", C::Rel},
    Symbol{"\\ngtr", "\u226F", C::Rel}, Symbol{"\\nleq", "\u2270", C::Rel}, Symbol{"\\ngeq", "\u2271", C::Rel},
    Symbol{"\\triangleq", "\u225C", C::Rel}, Symbol{"\\coloneqq", "\u2254", C::Rel}, Symbol{"\\eqqcolon", "\u2255", C::Rel},
    Symbol{"\\smile", "\u2323", C::Rel}, Symbol{"\\frown", "\u2322", C::Rel}, Symbol{"\\nsim", "\u2241", C::Rel},
    Symbol{"\\ncong", "\u2247", C::Rel}, Symbol{"\\lessgtr", "\u2276", C::Rel}, Symbol{"\\gtrless", "\u2277", C::Rel},
    Symbol{"\\vartriangleleft", "\u22B2", C::Rel}, Symbol{"\\vartriangleright", "\u22B3", C::Rel},
    Symbol{"\\trianglelefteq", "\u22B4", C::Rel}, Symbol{"\\trianglerighteq", "\u22B5", C::Rel},
    Symbol{"\\multimap", "\u22B8", C::Rel}, Symbol{"\\therefore", "\u2234", C::Rel}, Symbol{"\\because", "\u2235", C::Rel},
    // Arrows.
    Symbol{"\\to", "\u2192", C::Rel}, Symbol{"\\rightarrow", "\u2192", C::Rel}, Symbol{"\\leftarrow", "\u2190", C::Rel},
    Symbol{"\\gets", "\u2190", C::Rel}, Symbol{"\\leftrightarrow", "\u2194", C::Rel},
    Symbol{"\\Rightarrow", "\u21D2", C::Rel}, Symbol{"\\Leftarrow", "\u21D0", C::Rel},
    Symbol{"\\Leftrightarrow", "\u21D4", C::Rel}, Symbol{"\\iff", "\u27FA", C::Rel},
    Symbol{"\\implies", "\u27F9", C::Rel}, Symbol{"\\impliedby", "\u27F8", C::Rel},
    Symbol{"\\longrightarrow", "\u27F6", C::Rel}, Symbol{"\\longleftarrow", "\u27F5", C::Rel},
    Symbol{"\\longleftrightarrow", "\u27F7", C::Rel}, Symbol{"\\Longrightarrow", "\u27F9", C::Rel},
    Symbol{"\\Longleftarrow", "\u27F8", C::Rel}, Symbol{"\\Longleftrightarrow", "\u27FA", C::Rel},
    Symbol{"\\mapsto", "\u21A6", C::Rel}, Symbol{"\\longmapsto", "\u27FC", C::Rel},
    Symbol{"\\hookrightarrow", "\u21AA", C::Rel}, Symbol{"\\hookleftarrow", "\u21A9", C::Rel},
    Symbol{"\\uparrow", "\u2191", C::Rel}, Symbol{"\\downarrow", "\u2193", C::Rel},
    Symbol{"\\updownarrow", "\u2195", C::Rel}, Symbol{"\\Uparrow", "\u21D1", C::Rel},
    Symbol{"\\Downarrow", "\u21D3", C::Rel}, Symbol{"\\Updownarrow", "\u21D5", C::Rel},
    Symbol{"\\nearrow", "\u2197", C::Rel}, Symbol{"\\searrow", "\u2198", C::Rel},
    Symbol{"\\swarrow", "\u2199", C::Rel}, Symbol{"\\nwarrow", "\u2196", C::Rel},
    Symbol{"\\rightharpoonup", "\u21C0", C::Rel}, Symbol{"\\rightharpoondown", "\u21C1", C::Rel},
    Symbol{"\\leftharpoonup", "\u21BC", C::Rel}, Symbol{"\\leftharpoondown", "\u21BD", C::Rel},
    Symbol{"\\rightleftharpoons", "\u21CC", C::Rel}, Symbol{"\\leftrightharpoons", "\u21CB", C::Rel},
    Symbol{"\\upharpoonright", "\u21BE", C::Rel}, Symbol{"\\upharpoonleft", "\u21BF", C::Rel},
    Symbol{"\\downharpoonright", "\u21C2", C::Rel}, Symbol{"\\downharpoonleft", "\u21C3", C::Rel},
    Symbol{"\\rightsquigarrow", "\u21DD", C::Rel}, Symbol{"\\leadsto", "\u21DD", C::Rel},
    Symbol{"\\twoheadrightarrow", "\u21A0", C::Rel}, Symbol{"\\twoheadleftarrow", "\u219E", C::Rel},
    Symbol{"\\rightrightarrows", "\u21C9", C::Rel}, Symbol{"\\leftleftarrows", "\u21C7", C::Rel},
    Symbol{"\\rightleftarrows", "\u21C4", C::Rel}, Symbol{"\\leftrightarrows", "\u21C6", C::Rel},
    Symbol{"\\curvearrowright", "\u21B7", C::Rel}, Symbol{"\\curvearrowleft", "\u21B6", C::Rel},
    Symbol{"\\circlearrowright", "\u21BB", C::Rel}, Symbol{"\\circlearrowleft", "\u21BA", C::Rel},
    Symbol{"\\nrightarrow", "\u219B", C::Rel}, Symbol{"\\nleftarrow", "\u219A", C::Rel},
    Symbol{"\\nRightarrow", "\u21CF", C::Rel}, Symbol{"\\nLeftarrow", "\u21CD", C::Rel},
    Symbol{"\\Lleftarrow", "\u21DA", C::Rel}, Symbol{"\\Rrightarrow", "\u21DB", C::Rel},
    Symbol{"\\restriction", "\u21BE", C::Rel},
    // Other signs.
    Symbol{"\\infty", "\u221E"}, Symbol{"\\partial", "\u2202"}, Symbol{"\\nabla", "\u2207"},
    Symbol{"\\forall", "\u2200"}, Symbol{"\\exists", "\u2203"}, Symbol{"\\nexists", "\u2204"},
    Symbol{"\\emptyset", "\u2205"}, Symbol{"\\varnothing", "\u2205"}, Symbol{"\\aleph", "\u2135"},
    Symbol{"\\beth", "\u2136"}, Symbol{"\\gimel", "\u2137"}, Symbol{"\\hbar", "\u210F"},
    Symbol{"\\hslash", "\u210F"}, Symbol{"\\ell", "\u2113"}, Symbol{"\\wp", "\u2118"}, Symbol{"\\Re", "\u211C"},
    Symbol{"\\Im", "\u2111"}, Symbol{"\\angle", "\u2220"}, Symbol{"\\measuredangle", "\u2221"},
    Symbol{"\\sphericalangle", "\u2222"}, Symbol{"\\triangle", "\u25B3"}, Symbol{"\\square", "\u25A1"},
    Symbol{"\\Box", "\u25A1"}, Symbol{"\\blacksquare", "\u25A0"}, Symbol{"\\lozenge", "\u25CA"},
    Symbol{"\\diamondsuit", "\u2662"}, Symbol{"\\heartsuit", "\u2661"}, Symbol{"\\clubsuit", "\u2663"},
    Symbol{"\\spadesuit", "\u2660"}, Symbol{"\\flat", "\u266D"}, Symbol{"\\sharp", "\u266F"},
    Symbol{"\\natural", "\u266E"}, Symbol{"\\top", "\u22A4"}, Symbol{"\\bot", "\u22A5"},
    Symbol{"\\prime", "\u2032"}, Symbol{"\\backprime", "\u2035"}, Symbol{"\\surd", "\u221A"},
    Symbol{"\\checkmark", "\u2713"}, Symbol{"\\degree", "\u00B0"}, Symbol{"\\circledR", "\u00AE"},
    Symbol{"\\copyright", "\u00A9"}, Symbol{"\\neg", "\u00AC"}, Symbol{"\\lnot", "\u00AC"},
    Symbol{"\\mho", "\u2127"}, Symbol{"\\eth", "\u00F0"}, Symbol{"\\imath", "\u0131"}, Symbol{"\\jmath", "\u0237"},
    Symbol{"\\complement", "\u2201"}, Symbol{"\\S", "\u00A7"}, Symbol{"\\P", "\u00B6"},
    Symbol{"\\dag", "\u2020"}, Symbol{"\\ddag", "\u2021"}, Symbol{"\\pounds", "\u00A3"},
    Symbol{"\\yen", "\u00A5"}, Symbol{"\\euro", "\u20AC"},
    Symbol{"\\bigstar", "\u2605"}, Symbol{"\\blacktriangle", "\u25B2"}, Symbol{"\\triangledown", "\u25BD"},
    Symbol{"\\colon", ":", C::Punct}, Symbol{"\\vert", "|"}, Symbol{"\\Vert", "\u2016"},
    Symbol{"\\lvert", "|", C::Open}, Symbol{"\\rvert", "|", C::Close},
    Symbol{"\\lVert", "\u2016", C::Open}, Symbol{"\\rVert", "\u2016", C::Close},
    Symbol{"\\langle", "\u27E8", C::Open}, Symbol{"\\rangle", "\u27E9", C::Close},
    Symbol{"\\lfloor", "\u230A", C::Open}, Symbol{"\\rfloor", "\u230B", C::Close},
    Symbol{"\\lceil", "\u2308", C::Open}, Symbol{"\\rceil", "\u2309", C::Close},
    Symbol{"\\lbrace", "{", C::Open}, Symbol{"\\rbrace", "}", C::Close},
    Symbol{"\\lbrack", "[", C::Open}, Symbol{"\\rbrack", "]", C::Close},
    Symbol{"\\lgroup", "\u27EE", C::Open}, Symbol{"\\rgroup", "\u27EF", C::Close},
    Symbol{"\\backslash", "\\"},
    // Dots.
    Symbol{"\\dots", "\u2026"}, Symbol{"\\ldots", "\u2026"}, Symbol{"\\cdots", "\u22EF"},
    Symbol{"\\vdots", "\u22EE"}, Symbol{"\\ddots", "\u22F1"}, Symbol{"\\iddots", "\u22F0"},
    Symbol{"\\dotsc", "\u2026"}, Symbol{"\\dotsb", "\u22EF"}, Symbol{"\\dotsm", "\u22EF"},
    Symbol{"\\dotsi", "\u22EF"}, Symbol{"\\dotso", "\u2026"},
    // Characters TeX reserves, written with a backslash.
    Symbol{"\\{", "{", C::Open}, Symbol{"\\}", "}", C::Close}, Symbol{"\\|", "\u2016"},
    Symbol{"\\#", "#"}, Symbol{"\\$", "$"}, Symbol{"\\%", "%"}, Symbol{"\\&", "&"}, Symbol{"\\_", "_"},
};

// One token accepted where a delimiter is expected, with the text to draw for it; the "." entry
// has empty text, so it is accepted yet draws nothing.
struct Delimiter {
  // Compared whole and case-sensitively with the token given to findDelimiter, so every spelling
  // of a delimiter needs its own entry, as "\{" and "\lbrace" each have.
  std::string_view token;
  // UTF-8 text; several tokens share one character, such as the four spellings that all give the
  // single bar.
  std::string_view character;
};

// Each token occurs once, so the order of this front-to-back search does not matter. "<" and ">"
// yield the same characters as \langle and \rangle, not the signs themselves, and pairs such as
// \lvert and \rvert give one character here even though the symbol table gives them different atom
// classes.
constexpr std::array kDelimiters = {
    Delimiter{"(", "("}, Delimiter{")", ")"}, Delimiter{"[", "["}, Delimiter{"]", "]"},
    Delimiter{"\\{", "{"}, Delimiter{"\\}", "}"}, Delimiter{"\\lbrace", "{"}, Delimiter{"\\rbrace", "}"},
    Delimiter{"\\lbrack", "["}, Delimiter{"\\rbrack", "]"},
    Delimiter{"|", "|"}, Delimiter{"\\vert", "|"}, Delimiter{"\\lvert", "|"}, Delimiter{"\\rvert", "|"},
    Delimiter{"\\|", "\u2016"}, Delimiter{"\\Vert", "\u2016"}, Delimiter{"\\lVert", "\u2016"}, Delimiter{"\\rVert", "\u2016"},
    Delimiter{"<", "\u27E8"}, Delimiter{">", "\u27E9"}, Delimiter{"\\langle", "\u27E8"}, Delimiter{"\\rangle", "\u27E9"},
    Delimiter{"\\lfloor", "\u230A"}, Delimiter{"\\rfloor", "\u230B"}, Delimiter{"\\lceil", "\u2308"},
    Delimiter{"\\rceil", "\u2309"}, Delimiter{"\\lgroup", "\u27EE"}, Delimiter{"\\rgroup", "\u27EF"},
    Delimiter{"/", "/"}, Delimiter{"\\backslash", "\\"}, Delimiter{".", ""},
    Delimiter{"\\uparrow", "\u2191"}, Delimiter{"\\downarrow", "\u2193"}, Delimiter{"\\updownarrow", "\u2195"},
    Delimiter{"\\Uparrow", "\u21D1"}, Delimiter{"\\Downarrow", "\u21D3"}, Delimiter{"\\Updownarrow", "\u21D5"},
};

// Maps the text of a symbol to the text drawn when it is negated.
struct Negation {
  // Compared with the whole text passed to negatedSymbol, so it must equal the exact UTF-8 a
  // caller holds; each entry is either an ASCII sign or a character the symbol table also
  // produces, such as the one for \in.
  std::string_view plain;
  std::string_view negated;
};

// "=" negates to the same character \ne gives, and both "|" and the character of \mid negate to
// the one \nmid gives, so either spelling of the bar relation ends the same way.
constexpr std::array kNegations = {
    Negation{"=", "\u2260"}, Negation{"\u2208", "\u2209"}, Negation{"\u220B", "\u220C"}, Negation{"\u2282", "\u2284"},
    Negation{"\u2283", "\u2285"}, Negation{"\u2286", "\u2288"}, Negation{"\u2287", "\u2289"}, Negation{"\u2261", "\u2262"},
    Negation{"<", "\u226E"}, Negation{">", "\u226F"}, Negation{"\u2264", "\u2270"}, Negation{"\u2265", "\u2271"},
    Negation{"\u223C", "\u2241"}, Negation{"\u2243", "\u2244"}, Negation{"\u2245", "\u2247"}, Negation{"\u2248", "\u2249"},
    Negation{"\u2203", "\u2204"}, Negation{"\u2223", "\u2224"}, Negation{"|", "\u2224"}, Negation{"\u2225", "\u2226"},
    Negation{"\u2192", "\u219B"}, Negation{"\u2190", "\u219A"}, Negation{"\u21D2", "\u21CF"}, Negation{"\u21D0", "\u21CD"},
    Negation{"\u2194", "\u21AE"}, Negation{"\u21D4", "\u21CE"}, Negation{"\u227A", "\u2280"}, Negation{"\u227B", "\u2281"},
    Negation{"\u22A2", "\u22AC"}, Negation{"\u22A8", "\u22AD"},
};

// A color name as matched after colorValue has normalized its input, paired with its hex value.
struct NamedColor {
  std::string_view name;
  // Every value here is "#" followed by six lower-case hex digits, the same shape colorValue
  // builds from hex input.
  std::string_view value;
};

// Names are lower case without spaces because colorValue removes spaces and lowers ASCII letters
// before searching, so "Dark Gray" finds darkgray; gray and grey both give one value.
constexpr std::array kColors = {
    NamedColor{"black", "#000000"}, NamedColor{"white", "#ffffff"}, NamedColor{"red", "#ff0000"},
    NamedColor{"green", "#008000"}, NamedColor{"blue", "#0000ff"}, NamedColor{"cyan", "#00ffff"},
    NamedColor{"magenta", "#ff00ff"}, NamedColor{"yellow", "#ffff00"}, NamedColor{"gray", "#808080"},
    NamedColor{"grey", "#808080"}, NamedColor{"darkgray", "#404040"}, NamedColor{"lightgray", "#bfbfbf"},
    NamedColor{"orange", "#ff8000"}, NamedColor{"purple", "#bf0040"}, NamedColor{"brown", "#bf8040"},
    NamedColor{"pink", "#ffbfbf"}, NamedColor{"violet", "#800080"}, NamedColor{"teal", "#008080"},
    NamedColor{"olive", "#808000"}, NamedColor{"lime", "#bfff00"}, NamedColor{"navy", "#000080"},
    NamedColor{"maroon", "#800000"}, NamedColor{"gold", "#ffd700"}, NamedColor{"silver", "#c0c0c0"},
};
// clang-format on

// The symbol table in command order, for binary search.
constexpr auto kSortedSymbols = [] {
  // Filled at compile time from kSymbols, so entries can be added to kSymbols in any grouping
  // while lookup still gets the order that lower_bound needs.
  std::array<Symbol, std::size(kSymbols)> sorted{};
  std::ranges::copy(kSymbols, sorted.begin());
  // ranges::sort is not stable, so if a command were listed twice, the entry found would depend on
  // where sorting leaves the copies.
  std::ranges::sort(sorted, {}, &Symbol::command);
  return sorted;
}();

// Accepts both cases, though colorValue only hands it text that is already lowered.
bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Changes only A to Z; any other byte, including each byte of a multi-byte UTF-8 character, passes
// through unchanged.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Letters that Unicode encodes outside the mathematical alphanumeric block.
struct LetterException {
  LetterStyle style;
  char letter;
  // The code point written instead of the one computed from the style's start.
  char32_t code;
};

// Each style and letter pair appears at most once, so at most one entry replaces a computed code;
// letters not listed keep the computed one.
constexpr std::array kLetterExceptions = {
    LetterException{LetterStyle::DoubleStruck, 'C', 0x2102}, LetterException{LetterStyle::DoubleStruck, 'H', 0x210D},
    LetterException{LetterStyle::DoubleStruck, 'N', 0x2115}, LetterException{LetterStyle::DoubleStruck, 'P', 0x2119},
    LetterException{LetterStyle::DoubleStruck, 'Q', 0x211A}, LetterException{LetterStyle::DoubleStruck, 'R', 0x211D},
    LetterException{LetterStyle::DoubleStruck, 'Z', 0x2124}, LetterException{LetterStyle::Script, 'B', 0x212C},
    LetterException{LetterStyle::Script, 'E', 0x2130}, LetterException{LetterStyle::Script, 'F', 0x2131},
    LetterException{LetterStyle::Script, 'H', 0x210B}, LetterException{LetterStyle::Script, 'I', 0x2110},
    LetterException{LetterStyle::Script, 'L', 0x2112}, LetterException{LetterStyle::Script, 'M', 0x2133},
    LetterException{LetterStyle::Script, 'R', 0x211B}, LetterException{LetterStyle::Script, 'e', 0x212F},
    LetterException{LetterStyle::Script, 'g', 0x210A}, LetterException{LetterStyle::Script, 'o', 0x2134},
    LetterException{LetterStyle::Fraktur, 'C', 0x212D}, LetterException{LetterStyle::Fraktur, 'H', 0x210C},
    LetterException{LetterStyle::Fraktur, 'I', 0x2111}, LetterException{LetterStyle::Fraktur, 'R', 0x211C},
    LetterException{LetterStyle::Fraktur, 'Z', 0x2128},
};

// First capital and first small letter of each style in the mathematical alphanumerics.
struct StyleStart {
  // styleLetters adds a capital's distance from 'A' to this, so 'C' lands two past it.
  char32_t capital;
  // The same rule for small letters, counted from 'a'.
  char32_t small;
};

// Only double-struck, script and fraktur have starts; any other style gives zero for both.
StyleStart styleStart(LetterStyle style) {
  switch (style) {
    case LetterStyle::DoubleStruck: return {0x1D538, 0x1D552};
    case LetterStyle::Script: return {0x1D49C, 0x1D4B6};
    case LetterStyle::Fraktur: return {0x1D504, 0x1D51E};
    default: return {0, 0};
  }
}

}  // namespace

// lower_bound returns the first entry whose command is not less than the one asked for, which for
// a missing command is just where it would go, so an exact comparison must follow: \alp lands on
// \alpha and yields null. Matching is case-sensitive, so \Alpha and \alpha are separate entries.
const Symbol* findSymbol(std::string_view command) {
  const auto found = std::ranges::lower_bound(kSortedSymbols, command, {}, &Symbol::command);
  // The pointer addresses the static sorted table, so it stays valid for the whole run of the
  // program.
  return found != kSortedSymbols.end() && found->command == command ? &*found : nullptr;
}

// On a miss, `character` is left as it was and false is returned; a hit on "." returns true with
// empty text.
bool findDelimiter(std::string_view token, std::string_view& character) {
  const auto found = std::ranges::find(kDelimiters, token, &Delimiter::token);
  if (found == kDelimiters.end()) return false;
  character = found->character;
  return true;
}

// Known symbols get their own negated character; any other text is kept and U+0338 appended to it,
// so every input yields some negated form, and an empty input gives that one character alone.
std::string negatedSymbol(std::string_view text) {
  const auto found = std::ranges::find(kNegations, text, &Negation::plain);
  if (found != kNegations.end()) return std::string(found->negated);
  return std::string(text) + "\u0338";
}

// Normalizes by dropping spaces and lowering ASCII letters, then tries a color name, then a hex
// value with an optional leading '#'; anything else, including empty input, returns an empty
// string.
std::string colorValue(std::string_view name) {
  std::string lower;
  for (const char c : name)
    if (c != ' ') lower += lowerAscii(c);
  const auto found = std::ranges::find(kColors, lower, &NamedColor::name);
  if (found != kColors.end()) return std::string(found->value);
  // hex views into lower, which lives until the function returns, so the view stays valid while
  // the value is built.
  std::string_view hex = lower;
  if (hex.starts_with('#')) hex.remove_prefix(1);
  // Only three or six hex digits pass: "#F0a" is f0a by now and passes, while four or five digits,
  // or any non-hex character, fail.
  if ((hex.size() != 3 && hex.size() != 6) || !std::ranges::all_of(hex, isHexDigit)) return {};
  std::string value = "#";
  for (const char c : hex) {
    value += c;
    // The short form doubles each digit, so f0a gives #ff00aa; six digits are copied as they are,
    // already lower case.
    if (hex.size() == 3) value += c;
  }
  return value;
}

// Walks the text byte by byte, encoding each replaced character as UTF-8; bytes of multi-byte
// characters fall outside the ASCII ranges tested and are copied unchanged, so existing UTF-8
// survives.
std::string styleLetters(std::string_view text, LetterStyle style) {
  const StyleStart start = styleStart(style);
  std::string out;
  for (const char c : text) {
    const bool capital = c >= 'A' && c <= 'Z';
    const bool small = c >= 'a' && c <= 'z';
    // Digits are restyled only for double-struck; in other styles they are copied like
    // punctuation.
    const bool digit = c >= '0' && c <= '9' && style == LetterStyle::DoubleStruck;
    if (!capital && !small && !digit) {
      out += c;
      continue;
    }
    // Letters count from the style's start by their distance from 'A' or 'a', so double-struck 'B'
    // is the capital start plus 1; digits use one fixed run, '7' landing seven past '0'.
    char32_t code = digit ? 0x1D7D8 + (c - '0') : capital ? start.capital + (c - 'A') : start.small + (c - 'a');
    for (const auto& exception : kLetterExceptions)
      if (exception.style == style && exception.letter == c) code = exception.code;
    appendUtf8(out, code);
  }
  return out;
}

}  // namespace vellit::equation
