// The command families the parser knows, one table row per command: what the command
// builds and the values it builds it with. Named symbols live in symbols.hpp.
#pragma once

#include <cstdint>
#include <string_view>

#include "vellit/equation.hpp"

namespace vellit::equation {

enum class CommandKind : std::uint8_t {
  Fraction,      // two arguments; `size` the parts' size, `flag` no bar, `text` the brackets ("()")
  Genfrac,       // \genfrac{left}{right}{thickness}{style}{num}{den}
  Infix,         // \over, \atop, \choose: what is before over what is after; as Fraction
  Root,          // [index] and radicand
  Function,      // a named function drawn upright: `text`, `flag` limits in display
  OperatorName,  // \operatorname{name}; `flag` for the starred form (limits)
  Text,          // text argument drawn as written in `font`
  MathFont,      // argument in `font` (and `letters`)
  FontSwitch,    // `font` (and `letters`) for the rest of the group (\bf, \rm, \cal)
  Accent,        // argument with `decoration` (and its character in `text`)
  Space,         // fixed room of `value` px
  Skip,          // room given as a dimension argument (\hspace{1em}, \kern3pt)
  Left,
  Middle,
  Right,
  BigDelimiter,  // the next delimiter at `value` px high, spaced as `atomClass`
  Begin,
  End,
  Color,         // colour for the rest of the group
  TextColor,     // colour for the argument
  Style,         // \displaystyle …: the rest of the group at `size`
  Limits,        // `flag`: \limits (true) or \nolimits (false) on the previous operator
  Not,           // the next relation, struck through
  XArrow,        // an arrow (`text`) stretched under [below] and over {above}
  Overset,       // `flag`: over (true) or under; `atomClass` of the result
  Substack,
  Mod,           // `size` 0: \bmod, 1: \pmod, 2: \mod
  AtomClass,     // argument spaced as `atomClass` (\mathrel, \mathop …)
  Tag,           // an equation tag drawn at the end; `flag` without parentheses
  Ignore,        // nothing (\nonumber, \relax, \hline outside a table)
  IgnoreArgument,  // nothing, and its argument skipped (\label)
  Argument,      // its argument as it is (\ensuremath, \smash)
  RowBreak,      // \\ and kin: a new row in a table, nothing elsewhere
};

struct Command {
  std::string_view name;
  CommandKind kind;
  std::string_view text = {};
  double value = 0;
  std::int8_t size = -1;
  bool flag = false;
  EquationFont font = EquationFont::Default;
  std::uint8_t letters = 0;  // a LetterStyle
  EquationDecoration decoration = EquationDecoration::Accent;
  EquationAtomClass atomClass = EquationAtomClass::Ord;
};

// The family row of a command token ("\frac", or the bare words "frac" and "sqrt"), or nullptr.
const Command* findCommand(std::string_view token);

// An environment's layout.
enum class ColumnPattern : std::uint8_t {
  Centered,    // every column centred (matrices, gathered)
  LeftAligned, // every column flush left (cases)
  Pairs,       // right, left, right, left … (align, aligned, split)
  FromFormat,    // from the column format argument (array, subarray)
};

struct Environment {
  std::string_view name;
  ColumnPattern pattern;
  std::string_view left = {};   // delimiters around the table; "" for none
  std::string_view right = {};
  bool small = false;
  bool countArgument = false;   // alignedat{n}, alignat{n}: the count is read and skipped
};

// The environment of that name, or nullptr.
const Environment* findEnvironment(std::string_view name);

// A TeX dimension in px at the normal size ("2pt", "1.5em", "-3mu"); 0 when unreadable.
double dimensionInPx(std::string_view text);

}  // namespace vellit::equation
