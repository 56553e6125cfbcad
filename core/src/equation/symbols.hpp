// The named TeX symbols, the delimiters, the named colours and the letter styles.
#pragma once

#include <string>
#include <string_view>

#include "vellit/equation.hpp"

namespace vellit::equation {

struct Symbol {
  std::string_view command;    // with backslash
  std::string_view character;  // UTF-8
  EquationAtomClass atomClass = EquationAtomClass::Ord;
  bool bigOperator = false;    // drawn and measured as a big operator
  bool limits = false;         // its scripts go above and below in display
};

// The symbol a named command stands for ("\alpha" → "α"), or nullptr.
const Symbol* findSymbol(std::string_view command);

// The character a delimiter token stands for after \left, \right, \middle or \big:
// "(" → "(", "\langle" → "⟨", "." → "" (no delimiter). False when the token is none.
bool findDelimiter(std::string_view token, std::string_view& character);

// The struck-through form of a relation ("=" → "≠", "∈" → "∉"), or the text followed by
// a combining long solidus when Unicode has no such character.
std::string negatedSymbol(std::string_view text);

// "#rrggbb" for a colour name ("red") or a hex colour ("#f00", "F00000"); empty when the
// text is neither.
std::string colorValue(std::string_view name);

// Letters drawn as Unicode mathematical characters.
enum class LetterStyle : std::uint8_t { None, DoubleStruck, Script, Fraktur };

// `text` with every ASCII letter (and digit, for double-struck) in the given style.
std::string styleLetters(std::string_view text, LetterStyle style);

}  // namespace vellit::equation
