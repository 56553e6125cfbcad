// The recursive-descent parser shared by parse.cpp (sequences, terms, scripts),
// parse_commands.cpp (the command families) and parse_table.cpp (environments).
//
// Malformed input never fails: a missing argument is an empty atom, a missing "}",
// \right or \end is supplied at the end, a stray "}" is an operator. Only nesting deeper
// than kMaxEquationDepth is an error; the parser then skips to the end of the tokens, so
// every level returns at once.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "commands.hpp"
#include "equation_stages.hpp"
#include "symbols.hpp"

namespace vellit::equation {

// Where a sequence ends (the closing token is left for the caller).
enum Stop : unsigned {
  kStopBrace = 1,    // "}"
  kStopRight = 2,    // \right
  kStopCell = 4,     // "&" and the row breaks
  kStopEnd = 8,      // \end
  kStopBracket = 16, // "]" (an optional argument)
};

class Parser {
 public:
  Parser(std::string_view source, std::span<const std::string_view> tokens, Nodes& nodes, ParseOutcome& outcome)
      : source_(source), tokens_(tokens), nodes_(nodes), outcome_(outcome) {}

  // The whole formula: rows and columns when it has "\\" or "&", else one list.
  NodeList formula();

 private:
  // The state a group keeps to itself: a font, colour or style switched inside it ends
  // with it.
  struct Scope {
    EquationFont font;
    LetterStyle letters;
    std::string color;
    bool display;
  };

  // parse.cpp
  NodeList sequence(unsigned stops);
  std::optional<std::string_view> peek() const;
  std::string_view take();
  bool atStop(std::string_view token, unsigned stops) const;
  EquationNodeId add(EquationNode node);
  EquationNodeId addAtom(EquationNodeType type, std::string_view text, EquationAtomClass atomClass);
  EquationNodeId addGroup(NodeList children);
  EquationNodeId addSpace(double width);
  void append(NodeList& list, EquationNodeId id);
  void attachScript(NodeList& list, bool superscript, EquationNodeId argument);
  void appendPrimes(NodeList& list);
  EquationNodeId argument();
  // An optional "[…]" argument: its group, kNoNode when absent or empty, nothing when
  // the nesting limit stops it (the caller then gives up as an over-deep group does).
  std::optional<EquationNodeId> optionalArgument();
  EquationNodeId group();
  EquationNodeId term(std::string_view token);
  EquationNodeId atom(std::string_view token);
  const Command* functionWord(std::string_view token) const;
  bool startsLetterProduct(std::string_view token) const;
  EquationNodeId unknownCommand(std::string_view token);
  bool enter();
  void leave() { --depth_; }
  Scope scope() const { return {font_, letters_, color_, display_}; }
  void restore(const Scope& scope);

  // parse_commands.cpp
  EquationNodeId command(const Command& command);
  EquationNodeId fraction(const Command& command);
  EquationNodeId genfrac();
  EquationNodeId root();
  EquationNodeId withFont(const Command& command);
  EquationNodeId textArgument(EquationFont font, EquationAtomClass atomClass);
  EquationNodeId decorated(const Command& command);
  EquationNodeId delimited(std::string_view open, NodeList content, std::string_view close);
  EquationNodeId leftRight();
  EquationNodeId delimiterAtom(EquationAtomClass atomClass, double height);
  EquationNodeId notRelation();
  EquationNodeId xarrow(const Command& command);
  EquationNodeId overset(const Command& command);
  EquationNodeId modulo(const Command& command);
  EquationNodeId tag();
  EquationNodeId skip();
  std::string rawArgument();
  std::optional<std::string> optionalRawArgument();
  NodeList infix(NodeList list, std::size_t split, const Command& command);

  // parse_table.cpp
  EquationNodeId environment();
  EquationNodeId substack();
  EquationNodeId table(const Environment& environment, std::string_view columnFormat, unsigned stops);
  void skipEnd();

  std::string_view source_;
  std::span<const std::string_view> tokens_;
  Nodes& nodes_;
  ParseOutcome& outcome_;
  std::size_t pos_ = 0;
  std::size_t partial_ = 0;  // characters of tokens_[pos_] already taken as single-character arguments
  int depth_ = 0;
  EquationFont font_ = EquationFont::Default;
  LetterStyle letters_ = LetterStyle::None;
  std::string color_;
  bool display_ = false;  // \displaystyle: fractions keep their parts at the normal size
  EquationNodeId tag_ = kNoNode;  // \tag{…}, wherever it was written
};

}  // namespace vellit::equation
