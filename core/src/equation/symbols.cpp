#include "symbols.hpp"

#include <algorithm>
#include <array>

namespace vellit::equation {

namespace {

struct Symbol {
  std::string_view command;
  std::string_view character;  // UTF-8
  bool big = false;            // drawn and measured as a big operator
};

// clang-format off
constexpr std::array kSymbols = {
    // Lower-case Greek, U+03B1 to U+03C9 without the final sigma U+03C2.
    Symbol{"\\alpha",   "\u03B1"},
    Symbol{"\\beta",    "\u03B2"},
    Symbol{"\\gamma",   "\u03B3"},
    Symbol{"\\delta",   "\u03B4"},
    Symbol{"\\epsilon", "\u03B5"},
    Symbol{"\\zeta",    "\u03B6"},
    Symbol{"\\eta",     "\u03B7"},
    Symbol{"\\theta",   "\u03B8"},
    Symbol{"\\iota",    "\u03B9"},
    Symbol{"\\kappa",   "\u03BA"},
    Symbol{"\\lambda",  "\u03BB"},
    Symbol{"\\mu",      "\u03BC"},
    Symbol{"\\nu",      "\u03BD"},
    Symbol{"\\xi",      "\u03BE"},
    Symbol{"\\omicron", "\u03BF"},
    Symbol{"\\pi",      "\u03C0"},
    Symbol{"\\rho",     "\u03C1"},
    Symbol{"\\sigma",   "\u03C3"},
    Symbol{"\\tau",     "\u03C4"},
    Symbol{"\\upsilon", "\u03C5"},
    Symbol{"\\phi",     "\u03C6"},
    Symbol{"\\chi",     "\u03C7"},
    Symbol{"\\psi",     "\u03C8"},
    Symbol{"\\omega",   "\u03C9"},
    // Operators, relations and other signs.
    Symbol{"\\Delta",   "\u0394"},
    Symbol{"\\sum",     "\u2211", true},
    Symbol{"\\int",     "\u222B", true},
    Symbol{"\\infty",   "\u221E"},
    Symbol{"\\partial", "\u2202"},
    Symbol{"\\times",   "\u00D7"},
    Symbol{"\\div",     "\u00F7"},
    Symbol{"\\pm",      "\u00B1"},
    Symbol{"\\le",      "\u2264"},
    Symbol{"\\ge",      "\u2265"},
    Symbol{"\\ne",      "\u2260"},
    Symbol{"\\approx",  "\u2248"},
    Symbol{"\\to",      "\u2192"},
    Symbol{"\\nabla",   "\u2207"},
    Symbol{"\\forall",  "\u2200"},
    Symbol{"\\exists",  "\u2203"},
    Symbol{"\\in",      "\u2208"},
    Symbol{"\\notin",   "\u2209"},
};

constexpr std::array kCommandFamilies = {
    CommandFamily{"\\frac", "frac", 2, EquationNodeType::Fraction},
    CommandFamily{"\\sqrt", "sqrt", 1, EquationNodeType::Root},
};
// clang-format on

}  // namespace

std::string_view symbolFor(std::string_view command) {
  const auto found = std::ranges::find(kSymbols, command, &Symbol::command);
  return found == kSymbols.end() ? std::string_view() : found->character;
}

bool isBigOperator(std::string_view text) {
  return std::ranges::any_of(kSymbols, [text](const Symbol& s) { return s.big && s.character == text; });
}

const CommandFamily* commandFamilyFor(std::string_view token) {
  for (const auto& family : kCommandFamilies)
    if (token == family.name || token == family.bareName) return &family;
  return nullptr;
}

}  // namespace vellit::equation
