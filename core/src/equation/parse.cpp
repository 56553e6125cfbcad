// Sequences, terms, scripts and atoms: the core of the recursive descent. The command
// families are in parse_commands.cpp, environments in parse_table.cpp.
#include <algorithm>

#include "parser.hpp"
#include "vellit/text.hpp"

namespace vellit::equation {

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A backslash before any white space (a line feed, a tab) is a space, as "\ " is.
bool isControlSpace(std::string_view token) {
  std::size_t pos = 1;
  return token.size() > 1 && token.front() == '\\' && isJsWhiteSpace(decodeUtf8(token, pos));
}

bool isRowBreak(std::string_view token) { return token == "\\\\" || token == "\\cr" || token == "\\newline"; }

// How a single-character operator spaces itself.
EquationAtomClass operatorClass(std::string_view text) {
  if (text.size() != 1) return EquationAtomClass::Ord;
  switch (text.front()) {
    case '+': case '-': case '*': return EquationAtomClass::Bin;
    case '=': case '<': case '>': case ':': return EquationAtomClass::Rel;
    case '(': case '[': return EquationAtomClass::Open;
    case ')': case ']': return EquationAtomClass::Close;
    case ',': case ';': return EquationAtomClass::Punct;
    default: return EquationAtomClass::Ord;
  }
}

// After these a binary operator is a sign ("-x", "a = -b") and spaced as an ordinary atom.
bool endsOperand(EquationAtomClass atomClass) {
  return atomClass == EquationAtomClass::Ord || atomClass == EquationAtomClass::Close;
}

constexpr std::string_view kPrime = "\u2032";

}  // namespace

bool Parser::atStop(std::string_view token, unsigned stops) const {
  return ((stops & kStopBrace) && token == "}") || ((stops & kStopRight) && token == "\\right") ||
         ((stops & kStopCell) && (token == "&" || isRowBreak(token))) || ((stops & kStopEnd) && token == "\\end") ||
         ((stops & kStopBracket) && token == "]");
}

std::optional<std::string_view> Parser::peek() const {
  if (pos_ >= tokens_.size()) return std::nullopt;
  return tokens_[pos_].substr(partial_);
}

std::string_view Parser::take() {
  if (pos_ >= tokens_.size()) return {};
  const std::string_view token = tokens_[pos_].substr(partial_);
  ++pos_;
  partial_ = 0;
  return token;
}

bool Parser::enter() {
  if (depth_ < kMaxEquationDepth) {
    ++depth_;
    return true;
  }
  outcome_.error = kEquationTooDeep;
  pos_ = tokens_.size();
  partial_ = 0;
  return false;
}

void Parser::restore(const Scope& scope) {
  font_ = scope.font;
  letters_ = scope.letters;
  color_ = scope.color;
  display_ = scope.display;
}

EquationNodeId Parser::add(EquationNode node) {
  if (node.color.empty()) node.color = color_;
  nodes_.push_back(std::move(node));
  return static_cast<EquationNodeId>(nodes_.size() - 1);
}

EquationNodeId Parser::addAtom(EquationNodeType type, std::string_view text, EquationAtomClass atomClass) {
  EquationNode node;
  node.type = type;
  node.text = text;
  node.atomClass = atomClass;
  node.font = font_;
  return add(std::move(node));
}

EquationNodeId Parser::addGroup(NodeList children) {
  EquationNode node;
  node.type = EquationNodeType::Group;
  node.children = std::move(children);
  return add(std::move(node));
}

EquationNodeId Parser::addSpace(double width) {
  EquationNode node;
  node.type = EquationNodeType::Space;
  node.w = width;
  return add(std::move(node));
}

NodeList Parser::formula() {
  static constexpr Environment kLines{"", ColumnPattern::Pairs};
  const EquationNodeId lines = table(kLines, {}, 0);
  NodeList formula = nodes_[lines].children.size() == 1 ? nodes_[nodes_[lines].children.front()].children : NodeList{lines};
  if (tag_ != kNoNode) formula.push_back(tag_);
  return formula;
}

NodeList Parser::sequence(unsigned stops) {
  const Scope outer = scope();
  NodeList list;
  std::size_t styleStart = std::string_view::npos;
  std::int8_t styleSize = -1;
  std::size_t infixAt = std::string_view::npos;
  const Command* infixCommand = nullptr;
  const auto closeStyle = [&] {
    if (styleStart >= list.size()) return;
    const EquationNodeId styled = addGroup(NodeList(list.begin() + static_cast<std::ptrdiff_t>(styleStart), list.end()));
    nodes_[styled].partSize = styleSize;
    list.resize(styleStart);
    list.push_back(styled);
  };
  while (const auto token = peek()) {
    if (atStop(*token, stops)) break;
    if (*token == "^" || *token == "_") {
      take();
      attachScript(list, *token == "^", argument());
      continue;
    }
    if (*token == "'") {
      appendPrimes(list);
      continue;
    }
    if (startsLetterProduct(*token)) {
      // "mc" in "E = mc^2" is m times c: one italic letter at a time.
      ++partial_;
      append(list, atom(token->substr(0, 1)));
      continue;
    }
    take();
    if (const Command* command = findCommand(*token)) {
      if (command->kind == CommandKind::Infix) {
        if (infixAt == std::string_view::npos) {
          closeStyle();
          styleStart = std::string_view::npos;
          infixAt = list.size();
          infixCommand = command;
        }
        continue;
      }
      if (command->kind == CommandKind::Style) {
        closeStyle();
        styleStart = list.size();
        styleSize = command->size;
        display_ = command->flag;
        continue;
      }
      if (command->kind == CommandKind::Limits) {
        if (!list.empty()) {
          EquationNode& last = nodes_[list.back()];
          last.limits = command->flag;
          if (last.type == EquationNodeType::Script) nodes_[last.children.front()].limits = command->flag;
        }
        continue;
      }
    }
    const EquationNodeId id = term(*token);
    if (id != kNoNode) append(list, id);
  }
  if (infixCommand != nullptr) {
    const std::size_t split = std::min(infixAt, list.size());
    list = infix(std::move(list), split, *infixCommand);
  }
  closeStyle();
  restore(outer);
  return list;
}

void Parser::append(NodeList& list, EquationNodeId id) {
  EquationNode& node = nodes_[id];
  const EquationAtomClass previous = list.empty() ? EquationAtomClass::Open : nodes_[list.back()].atomClass;
  if (node.atomClass == EquationAtomClass::Bin && !endsOperand(previous)) node.atomClass = EquationAtomClass::Ord;
  const bool endsExpression = node.atomClass == EquationAtomClass::Rel || node.atomClass == EquationAtomClass::Close ||
                              node.atomClass == EquationAtomClass::Punct;
  if (endsExpression && previous == EquationAtomClass::Bin && !list.empty())
    nodes_[list.back()].atomClass = EquationAtomClass::Ord;
  list.push_back(id);
}

// "^" or "_" with its argument: replaces the script part of a script before it, turns
// the node before it into the base of a new script, or else starts a script on a blank
// base.
void Parser::attachScript(NodeList& list, bool superscript, EquationNodeId argument) {
  const bool hasPrevious = !list.empty() && nodes_[list.back()].type != EquationNodeType::Space;
  if (hasPrevious && nodes_[list.back()].type == EquationNodeType::Script) {
    EquationNode& script = nodes_[list.back()];
    (superscript ? script.sup : script.sub) = argument;
    return;
  }
  EquationNode script;
  script.type = EquationNodeType::Script;
  (superscript ? script.sup : script.sub) = argument;
  if (hasPrevious) {
    const EquationNode& base = nodes_[list.back()];
    script.children = {list.back()};
    script.limits = base.limits;
    script.atomClass = base.atomClass;
    list.back() = add(std::move(script));
  } else {
    script.children = {addAtom(EquationNodeType::Char, " ", EquationAtomClass::Ord)};
    list.push_back(add(std::move(script)));
  }
}

// Primes follow their base at the full size, so that f' reads as f′ rather than as a
// small raised mark; a superscript after them goes on the primes.
void Parser::appendPrimes(NodeList& list) {
  std::string primes;
  while (peek() == "'") {
    take();
    primes += kPrime;
  }
  append(list, addAtom(EquationNodeType::Symbol, primes, EquationAtomClass::Ord));
}

// One argument of a command or script: a braced group, one character of a letter or
// digit run ("\frac12" is 1 over 2), a command with its own arguments, or a single atom.
// Nothing is taken at a closing token: the argument is then an empty atom.
EquationNodeId Parser::argument() {
  const auto token = peek();
  if (!token || atStop(*token, kStopBrace | kStopRight | kStopCell | kStopEnd))
    return addAtom(EquationNodeType::Operator, "", EquationAtomClass::Ord);
  if (*token == "{") {
    take();
    return group();
  }
  const char first = token->front();
  if (token->size() > 1 && (isLetter(first) || isDigit(first))) {
    ++partial_;
    return atom(token->substr(0, 1));
  }
  take();
  if (first == '\\' && findCommand(*token) != nullptr) {
    if (!enter()) return addGroup({});
    const EquationNodeId id = term(*token);
    leave();
    return id == kNoNode ? addGroup({}) : id;
  }
  return atom(*token);
}

// The terms after a "{" up to its "}" (taken when present).
EquationNodeId Parser::group() {
  if (!enter()) return addGroup({});
  NodeList children = sequence(kStopBrace);
  leave();
  if (peek() == "}") take();
  return addGroup(std::move(children));
}

EquationNodeId Parser::term(std::string_view token) {
  if (token == "{") return group();
  if (token == "~") return addSpace(5);
  if (token == "&") return kNoNode;
  if (const Command* found = findCommand(token)) return command(*found);
  if (const Command* function = functionWord(token)) return command(*function);
  return atom(token);
}

// A word written without its backslash that names a function ("sin", "log"), or nullptr.
const Command* Parser::functionWord(std::string_view token) const {
  if (token.size() < 2 || !isLetter(token.front())) return nullptr;
  const Command* command = findCommand("\\" + std::string(token));
  return command != nullptr && command->kind == CommandKind::Function ? command : nullptr;
}

// Whether a letter run is a product of single letters rather than a word: in the default
// math font, unless it names a function or is one of the bare words "frac" and "sqrt".
bool Parser::startsLetterProduct(std::string_view token) const {
  return token.size() > 1 && isLetter(token.front()) && font_ == EquationFont::Default &&
         letters_ == LetterStyle::None && functionWord(token) == nullptr && findCommand(token) == nullptr;
}

EquationNodeId Parser::atom(std::string_view token) {
  if (token.starts_with('\\')) {
    if (const Symbol* symbol = findSymbol(token)) {
      const EquationNodeId id = addAtom(EquationNodeType::Symbol, symbol->character, symbol->atomClass);
      nodes_[id].bigOperator = symbol->bigOperator;
      nodes_[id].limits = symbol->limits;
      return id;
    }
    if (token.size() == 1) return addAtom(EquationNodeType::Char, token, EquationAtomClass::Ord);
    if (isControlSpace(token)) return addSpace(findCommand("\\ ")->value);
    return unknownCommand(token);
  }
  const char first = token.empty() ? '\0' : token.front();
  if (isDigit(first) || isLetter(first)) {
    const EquationNodeType type = isDigit(first) ? EquationNodeType::Number : EquationNodeType::Variable;
    if (letters_ == LetterStyle::None) return addAtom(type, token, EquationAtomClass::Ord);
    return addAtom(type, styleLetters(token, letters_), EquationAtomClass::Ord);
  }
  // A hyphen between terms is the minus sign.
  return addAtom(EquationNodeType::Operator, token == "-" ? "\u2212" : token, operatorClass(token));
}

EquationNodeId Parser::unknownCommand(std::string_view token) {
  const EquationNodeId id = addAtom(EquationNodeType::Char, token, EquationAtomClass::Ord);
  nodes_[id].unknown = true;
  if (std::ranges::find(outcome_.unknown, token) == outcome_.unknown.end()) outcome_.unknown.emplace_back(token);
  return id;
}

NodeList parse(std::string_view source, std::span<const std::string_view> tokens, Nodes& nodes, ParseOutcome& outcome) {
  nodes.reserve(tokens.size() + 4);
  return Parser(source, tokens, nodes, outcome).formula();
}

}  // namespace vellit::equation
