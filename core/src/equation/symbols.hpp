// The named TeX symbols and the command families the parser knows.
#pragma once

#include <string_view>

#include "vellit/equation.hpp"

namespace vellit::equation {

// The character a named command stands for ("\alpha" → "α"), or the empty view when the
// command is not in the symbol table.
std::string_view symbolFor(std::string_view command);

// Whether an atom's text is one of the big operators (∑, ∫), which have their own size.
bool isBigOperator(std::string_view text);

// A command that builds a node from the arguments that follow it.
struct CommandFamily {
  std::string_view name;  // with backslash
  std::string_view bareName;  // the same command written as a plain word
  int arguments;
  EquationNodeType builds;  // Fraction (numerator, denominator) or Root (radicand)
};

// The family a token starts, or nullptr.
const CommandFamily* commandFamilyFor(std::string_view token);

}  // namespace vellit::equation
