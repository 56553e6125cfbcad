// Recursive descent over the tokens. Malformed input never fails: a missing argument
// is an empty atom, a missing "}" is supplied at the end, a stray "}" is an operator.
// Only nesting deeper than kMaxEquationDepth is an error; the parser then skips to the
// end of the tokens, so every level returns at once.
#include <optional>

#include "equation_stages.hpp"
#include "symbols.hpp"

namespace vellit::equation {

namespace {

bool isDigitsAndPoints(std::string_view token) {
  return !token.empty() && token.front() >= '0' && token.front() <= '9';
}

bool isLetters(std::string_view token) {
  const char c = token.empty() ? '\0' : token.front();
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Nodes after which "^" or "_" attach to the node itself rather than to a blank base.
bool takesScripts(EquationNodeType type) {
  switch (type) {
    case EquationNodeType::Variable:
    case EquationNodeType::Symbol:
    case EquationNodeType::Char:
    case EquationNodeType::Group:
    case EquationNodeType::Number:
      return true;
    default:
      return false;
  }
}

class Parser {
 public:
  Parser(std::span<const std::string_view> tokens, Nodes& nodes, std::string& error)
      : tokens_(tokens), nodes_(nodes), error_(error) {}

  // A sequence of terms up to the end of the tokens, or up to a "}" left for the caller
  // when `inBraces`.
  NodeList sequence(bool inBraces) {
    NodeList list;
    while (const auto token = peek()) {
      if (inBraces && *token == "}") break;
      if (*token == "^" || *token == "_") {
        ++pos_;
        attachScript(list, *token == "^", argument());
      } else {
        ++pos_;
        list.push_back(term(*token));
      }
    }
    return list;
  }

 private:
  std::optional<std::string_view> peek() const {
    if (pos_ >= tokens_.size()) return std::nullopt;
    return tokens_[pos_];
  }

  std::string_view take() { return pos_ < tokens_.size() ? tokens_[pos_++] : std::string_view(); }

  EquationNodeId add(EquationNode node) {
    nodes_.push_back(std::move(node));
    return static_cast<EquationNodeId>(nodes_.size() - 1);
  }

  EquationNodeId addAtom(EquationNodeType type, std::string_view text) {
    EquationNode node;
    node.type = type;
    node.text = text;
    return add(std::move(node));
  }

  // "^" or "_" with its argument: replaces the script part of a script before it, turns
  // an atom or group before it into the base of a new script, or else starts a script on
  // a blank base.
  void attachScript(NodeList& list, bool superscript, EquationNodeId argument) {
    const bool hasPrevious = !list.empty();
    if (hasPrevious && nodes_[list.back()].type == EquationNodeType::Script) {
      (superscript ? nodes_[list.back()].sup : nodes_[list.back()].sub) = argument;
      return;
    }
    EquationNode script;
    script.type = EquationNodeType::Script;
    (superscript ? script.sup : script.sub) = argument;
    if (hasPrevious && takesScripts(nodes_[list.back()].type)) {
      script.children = {list.back()};
      list.back() = add(std::move(script));
    } else {
      script.children = {addAtom(EquationNodeType::Char, " ")};
      list.push_back(add(std::move(script)));
    }
  }

  // One argument of a command or script: a braced group, or else a single atom (empty
  // at the end of the tokens).
  EquationNodeId argument() {
    const std::string_view token = take();
    return token == "{" ? group() : atom(token);
  }

  EquationNodeId term(std::string_view token) {
    if (token == "{") return group();
    if (const CommandFamily* family = commandFamilyFor(token)) return command(*family);
    return atom(token);
  }

  EquationNodeId command(const CommandFamily& family) {
    EquationNodeId args[2] = {kNoNode, kNoNode};
    for (int i = 0; i < family.arguments; ++i) args[i] = argument();
    EquationNode node;
    node.type = family.builds;
    if (family.builds == EquationNodeType::Fraction) {
      node.num = args[0];
      node.den = args[1];
    } else if (nodes_[args[0]].type == EquationNodeType::Group) {
      node.children = nodes_[args[0]].children;  // the radical covers the group's terms
    } else {
      node.children = {args[0]};
    }
    return add(std::move(node));
  }

  // The terms after a "{" up to its "}" (taken when present).
  EquationNodeId group() {
    EquationNode node;
    node.type = EquationNodeType::Group;
    if (depth_ == kMaxEquationDepth) {
      error_ = kEquationTooDeep;
      pos_ = tokens_.size();
      return add(std::move(node));
    }
    ++depth_;
    node.children = sequence(true);
    --depth_;
    if (peek() == "}") ++pos_;
    return add(std::move(node));
  }

  EquationNodeId atom(std::string_view token) {
    if (token.starts_with('\\')) {
      const std::string_view symbol = symbolFor(token);
      return symbol.empty() ? addAtom(EquationNodeType::Char, token) : addAtom(EquationNodeType::Symbol, symbol);
    }
    if (isDigitsAndPoints(token)) return addAtom(EquationNodeType::Number, token);
    if (isLetters(token)) return addAtom(EquationNodeType::Variable, token);
    return addAtom(EquationNodeType::Operator, token);
  }

  std::span<const std::string_view> tokens_;
  Nodes& nodes_;
  std::string& error_;
  std::size_t pos_ = 0;
  int depth_ = 0;
};

}  // namespace

NodeList parse(std::span<const std::string_view> tokens, Nodes& nodes, std::string& error) {
  nodes.reserve(tokens.size());
  return Parser(tokens, nodes, error).sequence(false);
}

}  // namespace vellit::equation
