// The command families: what each command reads after it and the node it builds.
#include "parser.hpp"

namespace vellit::equation {

namespace {

using A = EquationAtomClass;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The text of a \text-like argument: escaped characters as themselves, other commands
// and grouping braces dropped, white space runs as one space.
std::string plainText(std::string_view raw) {
  std::string out;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    char c = raw[i];
    // A backslash before a letter starts a command name, and the whole run of letters is dropped,
    // so "a\quad b" gives "a b". A backslash at the very end fails this test and is kept as a
    // plain backslash.
    if (c == '\\' && i + 1 < raw.size()) {
      if (isLetter(raw[i + 1])) {
        while (i + 1 < raw.size() && isLetter(raw[i + 1])) ++i;
        continue;
      }
      // Any other escaped character stands for itself, so "\{" gives "{" and "\%" gives "%". The
      // spacing commands "\," "\;" "\:" and "\!" each become one space.
      c = raw[++i];
      if (c == ',' || c == ';' || c == ':' || c == '!') c = ' ';
    } else if (c == '{' || c == '}') {
      continue;
    } else if (c == '~' || c == '\n' || c == '\t' || c == '\r') {
      c = ' ';
    }
    // A space is dropped only when the output already ends in one, so "a ~\n b" gives "a b". A
    // leading or trailing space is kept.
    if (c == ' ' && out.ends_with(' ')) continue;
    out += c;
  }
  return out;
}

}  // namespace

// Each case consumes from the token stream whatever follows its command. Commands that only change
// parser state return kNoNode.
EquationNodeId Parser::command(const Command& command) {
  switch (command.kind) {
    case CommandKind::Fraction: return fraction(command);
    case CommandKind::Genfrac: return genfrac();
    case CommandKind::Root: return root();
    case CommandKind::Function: {
      const EquationNodeId id = addAtom(EquationNodeType::Text, command.text, A::Op);
      nodes_[id].font = EquationFont::Roman;
      // For a named function, command.flag decides whether its scripts are set as limits.
      nodes_[id].limits = command.flag;
      return id;
    }
    case CommandKind::OperatorName: {
      // take() runs only when a star is next. It returns that non-empty "*", so starred is true
      // exactly when a star was present and consumed.
      const bool starred = peek() == "*" && !take().empty();
      const EquationNodeId id = textArgument(EquationFont::Roman, A::Op);
      nodes_[id].limits = starred;
      return id;
    }
    case CommandKind::Text: return textArgument(command.font, A::Ord);
    case CommandKind::MathFont: return withFont(command);
    case CommandKind::FontSwitch:
      // The switch lasts until the enclosing scope is restored, unlike MathFont, which applies
      // only to one argument.
      font_ = command.font;
      letters_ = static_cast<LetterStyle>(command.letters);
      return kNoNode;
    case CommandKind::Accent: return decorated(command);
    case CommandKind::Space: return addSpace(command.value);
    case CommandKind::Skip: return skip();
    case CommandKind::Left: return leftRight();
    case CommandKind::Middle: return delimiterAtom(A::Rel, 0);
    case CommandKind::Right: return delimiterAtom(A::Close, 0);
    case CommandKind::BigDelimiter: return delimiterAtom(command.atomClass, command.value);
    case CommandKind::Begin: return environment();
    case CommandKind::End: skipEnd(); return kNoNode;
    case CommandKind::Color: {
      optionalRawArgument();  // the colour model: names and hex codes are told apart by form
      color_ = colorValue(plainText(rawArgument()));
      return kNoNode;
    }
    case CommandKind::TextColor: {
      optionalRawArgument();
      // The scope is saved before the colour is set, so that restore() confines the colour to the
      // one argument read next.
      const Scope outer = scope();
      color_ = colorValue(plainText(rawArgument()));
      const EquationNodeId id = argument();
      restore(outer);
      return id;
    }
    case CommandKind::Not: return notRelation();
    case CommandKind::XArrow: return xarrow(command);
    case CommandKind::Overset: return overset(command);
    case CommandKind::Substack: return substack();
    case CommandKind::Mod: return modulo(command);
    case CommandKind::AtomClass: {
      const EquationNodeId id = argument();
      // The argument's own node is reclassed. For a braced argument, that node is the group.
      nodes_[id].atomClass = command.atomClass;
      return id;
    }
    case CommandKind::Tag: return tag();
    case CommandKind::IgnoreArgument: rawArgument(); return kNoNode;
    case CommandKind::Argument: return argument();
    case CommandKind::Infix:      // only meaningful inside a sequence, which handles it
    case CommandKind::Style:
    case CommandKind::Limits:
    case CommandKind::Ignore:
    case CommandKind::RowBreak:
      break;
  }
  return kNoNode;
}

EquationNodeId Parser::fraction(const Command& command) {
  const EquationNodeId num = argument();
  const EquationNodeId den = argument();
  EquationNode node;
  node.type = EquationNodeType::Fraction;
  node.num = num;
  node.den = den;
  node.noBar = command.flag;
  // A non-negative size from the command is used as is. A negative size follows the current style:
  // 0 under \displaystyle, -1 otherwise.
  node.partSize = command.size >= 0 ? command.size : display_ ? 0 : -1;
  const EquationNodeId id = add(std::move(node));
  if (command.text.empty()) return id;
  // command.text holds an opening and a closing delimiter character. For example, "()" wraps the
  // fraction in "(" and ")", while a one-character text leaves the closing side empty.
  return delimited(command.text.substr(0, 1), {id}, command.text.substr(1, 1));
}

// This reads four raw arguments in order: the left delimiter, the right delimiter, the bar
// thickness and the style.
EquationNodeId Parser::genfrac() {
  std::string_view open;
  std::string_view close;
  const std::string left = plainText(rawArgument());
  const std::string right = plainText(rawArgument());
  const std::string thickness = plainText(rawArgument());
  const std::string style = plainText(rawArgument());
  // A delimiter argument that findDelimiter does not recognise, including an empty one, gives no
  // delimiter on that side.
  if (!findDelimiter(left, open)) open = {};
  if (!findDelimiter(right, close)) close = {};
  // A style of "0" gives size 0, an empty style follows the current style (-1), and any other
  // value gives 1. Only a non-empty thickness measuring 0 px removes the bar. So
  // \genfrac{(}{)}{0pt}{}{n}{k} gives a barless fraction inside parentheses.
  const Command shape{.name = "\\genfrac",
                      .kind = CommandKind::Fraction,
                      .size = static_cast<std::int8_t>(style == "0" ? 0 : style.empty() ? -1 : 1),
                      .flag = !thickness.empty() && dimensionInPx(thickness) == 0};
  const EquationNodeId id = fraction(shape);
  if (open.empty() && close.empty()) return id;
  return delimited(open, {id}, close);
}

NodeList Parser::infix(NodeList list, std::size_t split, const Command& command) {
  EquationNode node;
  node.type = EquationNodeType::Fraction;
  // Items before index split form the numerator group and the rest form the denominator. For
  // example, [a, b, c] with split 1 gives {a} over {b, c}. Either side may be an empty group.
  node.num = addGroup(NodeList(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(split)));
  node.den = addGroup(NodeList(list.begin() + static_cast<std::ptrdiff_t>(split), list.end()));
  node.noBar = command.flag;
  node.partSize = display_ ? 0 : -1;
  const EquationNodeId id = add(std::move(node));
  if (command.text.empty()) return {id};
  return {delimited(command.text.substr(0, 1), {id}, command.text.substr(1, 1))};
}

std::optional<EquationNodeId> Parser::optionalArgument() {
  // Without "[", nothing is consumed and the argument counts as absent.
  if (peek() != "[") return kNoNode;
  take();
  if (!enter()) return std::nullopt;
  // The scan also stops at "}", so a missing "]" cannot run past the enclosing group. That "}" is
  // left for the caller.
  NodeList terms = sequence(kStopBracket | kStopBrace);
  leave();
  if (peek() == "]") take();
  // Empty brackets "[]" give the same result as no brackets.
  return terms.empty() ? kNoNode : addGroup(std::move(terms));
}

EquationNodeId Parser::root() {
  const std::optional<EquationNodeId> index = optionalArgument();
  // At the nesting limit, the radicand is not read and an empty group stands in.
  if (!index) return addGroup({});
  const EquationNodeId radicand = argument();
  EquationNode node;
  node.type = EquationNodeType::Root;
  node.sup = *index;
  // A braced radicand gives its terms directly to the Root node: \sqrt{ab} has children {a, b},
  // while \sqrt x has children {x}. A kNoNode index means no index was written.
  if (nodes_[radicand].type == EquationNodeType::Group) {
    node.children = nodes_[radicand].children;  // the radical covers the group's terms
  } else {
    node.children = {radicand};
  }
  return add(std::move(node));
}

EquationNodeId Parser::withFont(const Command& command) {
  const Scope outer = scope();
  font_ = command.font;
  letters_ = static_cast<LetterStyle>(command.letters);
  const EquationNodeId id = argument();
  restore(outer);
  return id;
}

// The argument is taken as raw text rather than parsed as math, so \text{a\,b} becomes "a b".
EquationNodeId Parser::textArgument(EquationFont font, EquationAtomClass atomClass) {
  const EquationNodeId id = addAtom(EquationNodeType::Text, plainText(rawArgument()), atomClass);
  nodes_[id].font = font;
  return id;
}

EquationNodeId Parser::decorated(const Command& command) {
  const EquationNodeId base = argument();
  EquationNode node;
  node.type = EquationNodeType::Decorated;
  node.decoration = command.decoration;
  node.text = command.text;
  node.children = {base};
  // Only over- and underbraces set limits on the decorated node.
  node.limits = command.decoration == EquationDecoration::Overbrace ||
                command.decoration == EquationDecoration::Underbrace;
  // The decoration takes on an atom base's class, so an accented relation keeps relation spacing.
  if (nodes_[base].isAtom()) node.atomClass = nodes_[base].atomClass;
  return add(std::move(node));
}

EquationNodeId Parser::delimited(std::string_view open, NodeList content, std::string_view close) {
  EquationNode node;
  node.type = EquationNodeType::Delimited;
  node.children.reserve(content.size() + 2);
  // Both sides always get a Delimiter atom, even when its text is empty.
  node.children.push_back(addAtom(EquationNodeType::Delimiter, open, A::Open));
  node.children.insert(node.children.end(), content.begin(), content.end());
  node.children.push_back(addAtom(EquationNodeType::Delimiter, close, A::Close));
  return add(std::move(node));
}

EquationNodeId Parser::leftRight() {
  // At the nesting limit, nothing is consumed, not even the opening delimiter.
  if (!enter()) return addGroup({});
  const EquationNodeId open = delimiterAtom(A::Open, 0);
  // Besides \right, content also stops at "}", a cell or row break, or \end. An unmatched \left
  // therefore closes where its group, cell or environment ends.
  NodeList content = sequence(kStopRight | kStopBrace | kStopCell | kStopEnd);
  leave();
  const bool closed = peek() == "\\right" && !take().empty();
  // Without \right, an empty Close delimiter atom is supplied so that the node still has both
  // ends.
  const EquationNodeId close = closed ? delimiterAtom(A::Close, 0) : addAtom(EquationNodeType::Delimiter, "", A::Close);
  EquationNode node;
  node.type = EquationNodeType::Delimited;
  node.children.reserve(content.size() + 2);
  node.children.push_back(open);
  node.children.insert(node.children.end(), content.begin(), content.end());
  node.children.push_back(close);
  return add(std::move(node));
}

// The delimiter named by the next token (taken), or no delimiter when the token names none.
EquationNodeId Parser::delimiterAtom(EquationAtomClass atomClass, double height) {
  std::string_view character;
  const auto token = peek();
  // A token that names no delimiter is left in place, and the atom gets empty text. Height is 0
  // for \left, \middle and \right, and the command's value for the big delimiters.
  if (token && findDelimiter(*token, character)) {
    take();
  } else {
    character = {};
  }
  const EquationNodeId id = addAtom(EquationNodeType::Delimiter, character, atomClass);
  nodes_[id].minHeight = height;
  return id;
}

EquationNodeId Parser::notRelation() {
  EquationNodeId id = argument();
  // A braced single item is unwrapped, so \not{=} is treated as \not=.
  if (nodes_[id].type == EquationNodeType::Group && nodes_[id].children.size() == 1) id = nodes_[id].children.front();
  EquationNode& node = nodes_[id];
  // A node that is not an atom, such as a group of several terms or a fraction, is struck through
  // with Cancel and classed as a relation.
  if (!node.isAtom()) {
    EquationNode struck;
    struck.type = EquationNodeType::Decorated;
    struck.decoration = EquationDecoration::Cancel;
    struck.children = {id};
    struck.atomClass = A::Rel;
    return add(std::move(struck));
  }
  // An atom is changed in place under the same id: its text becomes the negated symbol and its
  // class becomes Rel.
  node.text = negatedSymbol(node.text);
  node.type = EquationNodeType::Symbol;
  node.atomClass = A::Rel;
  return id;
}

EquationNodeId Parser::xarrow(const Command& command) {
  // The optional "[…]" below is read first and the braced part above second. At the nesting limit,
  // neither is read. The lower script may be kNoNode.
  const std::optional<EquationNodeId> below = optionalArgument();
  if (!below) return addGroup({});
  const EquationNodeId above = argument();
  const EquationNodeId arrow = addAtom(EquationNodeType::Symbol, command.text, A::Rel);
  // The arrow is marked to stretch, and limits place its scripts above and below it.
  nodes_[arrow].stretch = true;
  EquationNode node;
  node.type = EquationNodeType::Script;
  node.children = {arrow};
  node.sup = above;
  node.sub = *below;
  node.limits = true;
  node.atomClass = A::Rel;
  return add(std::move(node));
}

EquationNodeId Parser::overset(const Command& command) {
  // The first argument is the part set over or under the base, and the second is the base.
  // command.flag selects over (sup) or under (sub).
  const EquationNodeId part = argument();
  const EquationNodeId base = argument();
  EquationNode node;
  node.type = EquationNodeType::Script;
  node.children = {base};
  (command.flag ? node.sup : node.sub) = part;
  node.limits = true;
  // The class comes from the command unless it is Ord; then the base's class is kept, so
  // \overset{!}{=} stays a relation.
  node.atomClass = command.atomClass != A::Ord ? command.atomClass : nodes_[base].atomClass;
  return add(std::move(node));
}

EquationNodeId Parser::modulo(const Command& command) {
  // Size 0 gives a bare "mod" binary operator. Size 1 gives space 8, "(", "mod", space 4, the
  // argument and ")". Any other size gives space 12, "mod" and space 4, and reads no argument.
  if (command.size == 0) {
    const EquationNodeId id = addAtom(EquationNodeType::Text, "mod", A::Bin);
    nodes_[id].font = EquationFont::Roman;
    return id;
  }
  NodeList parts;
  parts.push_back(addSpace(command.size == 1 ? 8 : 12));
  if (command.size == 1) parts.push_back(addAtom(EquationNodeType::Operator, "(", A::Open));
  parts.push_back(addAtom(EquationNodeType::Text, "mod", A::Ord));
  nodes_[parts.back()].font = EquationFont::Roman;
  parts.push_back(addSpace(4));
  if (command.size == 1) {
    parts.push_back(argument());
    parts.push_back(addAtom(EquationNodeType::Operator, ")", A::Close));
  }
  return addGroup(std::move(parts));
}

EquationNodeId Parser::tag() {
  const bool starred = peek() == "*" && !take().empty();
  const std::string label = plainText(rawArgument());
  const EquationNodeId text =
      addAtom(EquationNodeType::Text, starred ? label : "(" + label + ")", A::Ord);
  nodes_[text].font = EquationFont::Roman;
  // A later \tag replaces an earlier one, since tag_ holds only one.
  tag_ = addGroup({addSpace(32), text});
  return kNoNode;  // drawn at the end of the formula
}

EquationNodeId Parser::skip() {
  if (peek() == "*") take();
  // A braced argument is measured whole, for example \hspace{2em}.
  if (peek() == "{") return addSpace(dimensionInPx(plainText(rawArgument())));
  // \kern3pt, \mkern-2mu: a sign, a number and a two-letter unit.
  std::string dimension;
  if (peek() == "-") dimension += take();
  // The number token must start with a digit, and any missing piece leaves a shorter string to
  // measure.
  if (const auto number = peek(); number && !number->empty() && number->front() >= '0' && number->front() <= '9')
    dimension += take();
  if (const auto unit = peek(); unit && unit->size() >= 2 && isLetter(unit->front())) {
    dimension += unit->substr(0, 2);
    if (unit->size() == 2) {
      take();
    } else {
      // Only the unit's first two letters belong to the dimension. For a token such as "ptx",
      // partial_ marks the two as used and leaves "x" to be read next.
      partial_ += 2;
    }
  }
  return addSpace(dimensionInPx(dimension));
}

// The text of the next argument as written: a braced group up to its matching "}", or
// the next token alone. The tokens inside are skipped.
std::string Parser::rawArgument() {
  const auto token = peek();
  // At a closing "}", \right, a cell or row break, or \end, nothing is consumed and a missing
  // argument reads as empty.
  if (!token || atStop(*token, kStopBrace | kStopRight | kStopCell | kStopEnd)) return {};
  if (*token != "{") {
    const char first = token->front();
    // An unbraced token of several letters yields only its first letter, and partial_ counts that
    // character as used. Any other token, such as "\alpha" or "2", is taken whole.
    if (token->size() > 1 && isLetter(first)) {
      ++partial_;
      return std::string(token->substr(0, 1));
    }
    return std::string(take());
  }
  // The "{" token's offset into source_ is computed, since the token views point into source_. The
  // scan then works on characters rather than tokens: a backslash skips the next character so "\{"
  // and "\}" do not count, and nested braces are tracked. "\text{a{b}c}d" yields "a{b}c".
  const std::size_t start = static_cast<std::size_t>(token->data() - source_.data()) + 1;
  std::size_t end = start;
  int braces = 1;
  for (; end < source_.size(); ++end) {
    const char c = source_[end];
    if (c == '\\') {
      ++end;
    } else if (c == '{') {
      ++braces;
    } else if (c == '}' && --braces == 0) {
      break;
    }
  }
  // With no matching "}", the argument runs to the end of the source.
  end = std::min(end, source_.size());
  const char* after = source_.data() + std::min(end + 1, source_.size());
  while (pos_ < tokens_.size() && tokens_[pos_].data() < after) ++pos_;
  partial_ = 0;
  return std::string(source_.substr(start, end - start));
}

std::optional<std::string> Parser::optionalRawArgument() {
  if (peek() != "[") return std::nullopt;
  take();
  std::string text;
  // Token texts are joined as they come until "]" or a "}", and a "}" is left for the enclosing
  // group. "[]" yields an empty string, which is distinct from nullopt, the result for no bracket.
  while (const auto token = peek()) {
    if (*token == "]" || *token == "}") break;
    text += take();
  }
  if (peek() == "]") take();
  return text;
}

}  // namespace vellit::equation
