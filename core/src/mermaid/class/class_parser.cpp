/*
 * Turns the statements of a class diagram into a ClassModel. ClassParser walks the statements from
 * the second one on and tries each against a fixed series of forms: ignored keywords, a closing
 * brace, a namespace opener, a note, an annotation line, a class declaration, a relation and
 * lastly a "Class : member" line. A declaration ending in "{" goes on to take the following
 * statements as members, moving the same cursor `next_` that parse loops on. Classes are created
 * on first mention through classIndex, which keeps `members` and `groups` parallel to the node
 * list, while namespace membership comes only from declarations made while a namespace is open.
 */
#include <optional>

#include "../toolkit/source_text.hpp"
#include "class_model.hpp"

namespace vellit::mermaid {

namespace {

// One relation spelling, with the end it draws at each side and whether its line is dashed.
struct RelationToken {
  std::string_view text;
  RelationEnd tail;
  RelationEnd head;
  bool dashed;
};

// Tried in this order; the first token found anywhere in the statement decides.
constexpr RelationToken kRelationTokens[] = {
    {"<|--", RelationEnd::Triangle, RelationEnd::None, false},
    {"--|>", RelationEnd::None, RelationEnd::Triangle, false},
    {"<|..", RelationEnd::Triangle, RelationEnd::None, true},
    {"..|>", RelationEnd::None, RelationEnd::Triangle, true},
    {"*--", RelationEnd::FilledDiamond, RelationEnd::None, false},
    {"--*", RelationEnd::None, RelationEnd::FilledDiamond, false},
    {"o--", RelationEnd::HollowDiamond, RelationEnd::None, false},
    {"--o", RelationEnd::None, RelationEnd::HollowDiamond, false},
    {"-->", RelationEnd::None, RelationEnd::Arrow, false},
    {"<--", RelationEnd::Arrow, RelationEnd::None, false},
    {"..>", RelationEnd::None, RelationEnd::Arrow, true},
    {"<..", RelationEnd::Arrow, RelationEnd::None, true},
    {"..", RelationEnd::None, RelationEnd::None, true},
    {"--", RelationEnd::None, RelationEnd::None, false},
};

// A statement opening with one of these keywords is dropped without touching the model.
constexpr std::string_view kIgnoredKeywords[] = {"direction", "click", "style", "cssClass", "link", "classDef", "callback"};

// The '~' counts as a name character so that "List~int~" reads as one name.
bool isNameChar(char c) { return isWordChar(c) || c == '~'; }

// The first position at or after `pos` that is not a name character; a result equal to `pos` means
// no name starts there.
std::size_t nameEnd(std::string_view s, std::size_t pos) {
  while (pos < s.size() && isNameChar(s[pos])) ++pos;
  return pos;
}

// Where `token` first stands in `s`. An "o" diamond must not touch a name on its own
// side, so that "Foo-->Bar" is an arrow from Foo, not a diamond after "Fo".
std::size_t tokenAt(std::string_view s, std::string_view token) {
  // After a rejected match the search goes on one past it, so later occurrences are still tried.
  for (std::size_t at = s.find(token); at != std::string_view::npos; at = s.find(token, at + 1)) {
    if (token.front() == 'o' && at > 0 && isWordChar(s[at - 1])) continue;
    const std::size_t end = at + token.size();
    // For example, "A --other" holds "--o" followed by 't', so it is skipped and the plain "--"
    // token takes the statement later.
    if (token.back() == 'o' && end < s.size() && isWordChar(s[end])) continue;
    return at;
  }
  return std::string_view::npos;
}

// The class name ending a relation's left side, before an optional quoted multiplicity.
std::optional<std::string_view> leftName(std::string_view before) {
  before = trimSpace(before);
  if (before.ends_with('"')) {
    // The opening quote is searched for before the final one; a lone quote gives no name.
    // `Customer "1"` leaves "Customer".
    const std::size_t open = before.size() >= 2 ? before.rfind('"', before.size() - 2) : std::string_view::npos;
    if (open == std::string_view::npos) return std::nullopt;
    before = trimSpace(before.substr(0, open));
  }
  std::size_t start = before.size();
  while (start > 0 && isNameChar(before[start - 1])) --start;
  // Nothing but non-name characters before the token, or an empty left side, gives no name.
  if (start == before.size()) return std::nullopt;
  return before.substr(start);
}

// The first class name on a relation's right side, after an optional quoted multiplicity.
std::optional<std::string_view> rightName(std::string_view after) {
  // Scans left to right: a quoted multiplicity is passed over and the name after it taken, so `"*"
  // Order` gives "Order".
  for (std::size_t pos = 0; pos < after.size(); ++pos) {
    if (after[pos] == '"') {
      const std::size_t close = after.find('"', pos + 1);
      // An unclosed quote is ignored and the scan goes on with the next character.
      if (close == std::string_view::npos) continue;
      const std::size_t name = skipSpace(after, close + 1);
      std::size_t end = name;
      while (end < after.size() && isNameChar(after[end])) ++end;
      // When no name follows the closing quote, scanning resumes just after the opening quote, so
      // the quoted word itself becomes the name.
      if (end > name) return after.substr(name, end - name);
    } else if (isNameChar(after[pos])) {
      std::size_t end = pos;
      while (end < after.size() && isNameChar(after[end])) ++end;
      return after.substr(pos, end - pos);
    }
  }
  return std::nullopt;
}

class ClassParser {
 public:
  // The statements are held by reference and must outlive the parser; parseClassDiagram keeps both
  // inside one expression.
  explicit ClassParser(const std::vector<std::string_view>& statements) : statements_(statements) {}

  ClassModel parse() {
    // Starting at 1 skips the header statement. The cursor advances before `statement` runs, so
    // classBlock can keep taking statements from the same place.
    for (next_ = 1; next_ < statements_.size();) statement(statements_[next_++]);
    return std::move(model_);
  }

 private:
  // The order of the tries matters: relation comes before member, so a statement holding a
  // relation token with a name on each side becomes a relation even after a colon.
  void statement(std::string_view s) {
    for (const auto keyword : kIgnoredKeywords)
      if (startsWithKeyword(s, keyword)) return;
    if (s.starts_with('}')) {
      // There is no stack of namespaces: any "}" reaching this point ends membership altogether.
      currentNamespace_ = -1;
      return;
    }
    if (namespaceStart(s)) return;
    if (note(s)) return;
    if (annotationLine(s)) return;
    // A "class" statement that fails as a declaration still falls through to the relation and
    // member forms.
    if (const auto rest = afterKeywordAndSpace(s, "class"); rest && declaration(*rest)) return;
    if (relation(s)) return;
    member(s);
  }

  // "namespace <name> {": the classes declared up to the next "}" belong to it.
  bool namespaceStart(std::string_view s) {
    const auto rest = afterKeywordAndSpace(s, "namespace");
    if (!rest || !rest->ends_with('{')) return false;
    const std::string_view name = trimSpace(rest->substr(0, rest->size() - 1));
    // The name must be a single word, so "namespace My Space {" is not an opener. A namespace is
    // recorded at once and stays with no members when no class is declared inside it.
    if (name.empty() || findSpace(name, 0) != name.size()) return false;
    currentNamespace_ = static_cast<int>(model_.namespaces.size());
    model_.namespaces.push_back({std::string(name), {}, {}, 0});
    return true;
  }

  // "<<annotation>> <class>".
  bool annotationLine(std::string_view s) {
    if (!s.starts_with("<<")) return false;
    const std::size_t close = s.find(">>");
    if (close == std::string_view::npos) return false;
    const std::string_view name = trimSpace(s.substr(close + 2));
    if (name.empty() || nameEnd(name, 0) != name.size()) return false;
    // "<<interface>> Shape" sets Shape's annotation, creating Shape when it is new and replacing
    // any earlier annotation.
    model_.members[static_cast<std::size_t>(classIndex(name))].annotation = trimSpace(s.substr(2, close - 2));
    return true;
  }

  // "class <name>", optionally followed by `["label"]`, ":::style", "<<annotation>>" and
  // "{" (a block of member lines), in that order.
  bool declaration(std::string_view rest) {
    const std::size_t end = nameEnd(rest, 0);
    if (end == 0) return false;
    std::string_view after = trimSpace(rest.substr(end));
    std::optional<std::string_view> label;
    if (after.starts_with("[\"")) {
      const std::size_t close = after.find("\"]", 2);
      if (close == std::string_view::npos) return false;
      label = after.substr(2, close - 2);
      after = trimSpace(after.substr(close + 2));
    }
    // A ":::style" suffix is read past and discarded.
    if (after.starts_with(":::")) after = trimSpace(after.substr(nameEnd(after, 3)));
    std::string_view annotation;
    if (after.starts_with("<<")) {
      const std::size_t close = after.find(">>");
      if (close == std::string_view::npos) return false;
      annotation = trimSpace(after.substr(2, close - 2));
      after = trimSpace(after.substr(close + 2));
    }
    // Any text left over means the statement is not a declaration, and nothing has been created
    // yet at this point.
    if (!after.empty() && after != "{") return false;
    const int index = classIndex(rest.substr(0, end));
    declared(index);
    // An explicit label replaces the name shown, including a generic spelling set by classIndex
    // just before.
    if (label) model_.classes[index].label = *label;
    if (!annotation.empty()) model_.members[static_cast<std::size_t>(index)].annotation = annotation;
    if (after == "{") classBlock(index);
    return true;
  }

  // A class declared inside a namespace joins it, unless it already joined one.
  void declared(int index) {
    int& group = model_.groups[static_cast<std::size_t>(index)];
    // The first namespace to declare a class keeps it. A class mentioned earlier only in a
    // relation still has group -1 and so joins when declared inside a namespace.
    if (currentNamespace_ < 0 || group >= 0) return;
    group = currentNamespace_;
    model_.namespaces[static_cast<std::size_t>(group)].members.push_back(index);
  }

  // `note "text"` or `note for <class> "text"`.
  bool note(std::string_view s) {
    const auto rest = afterKeywordAndSpace(s, "note");
    if (!rest) return false;
    std::string_view text = *rest;
    ClassNote note;
    if (const auto target = afterKeywordAndSpace(text, "for")) {
      const std::size_t end = nameEnd(*target, 0);
      // The class name must be followed by whitespace, so "note for A" with no text is not a note.
      if (end == 0 || !isSpaceAt(*target, end)) return false;
      // Generic parameters are stripped just as classIndex does, so the target matches the
      // interned name. No class is created here; layout and writer look the target up and skip it
      // when it is absent.
      note.target = className(target->substr(0, end));
      text = trimSpace(target->substr(end));
    }
    // Only the outer quotes are removed: `note "a "b" c"` keeps its inner quotes.
    if (text.size() < 2 || !text.starts_with('"') || !text.ends_with('"')) return false;
    note.text = text.substr(1, text.size() - 2);
    model_.notes.push_back(std::move(note));
    return true;
  }

  // "class <name> {" takes every statement up to one starting with "}" as a member.
  void classBlock(int index) {
    while (next_ < statements_.size()) {
      const std::string_view line = statements_[next_++];
      // The class block's closing brace is consumed here, so a later "}" still closes an open
      // namespace. Without any "}", every remaining statement becomes a member.
      if (line.starts_with('}')) return;
      addMember(index, line);
    }
  }

  bool relation(std::string_view s) {
    // Tokens are tried in table order, not by position, so "A <|-- B" is taken by "<|--" before
    // the plain "--". If a found token lacks a name on either side, no later token is tried and
    // the statement goes on to the member form.
    for (const auto& token : kRelationTokens) {
      const std::size_t at = tokenAt(s, token.text);
      if (at == std::string_view::npos) continue;
      std::string_view after = s.substr(at + token.text.size());
      std::string_view label;
      // The label is whatever follows the first colon after the token. In `Customer "1" --> "*"
      // Order : places` the relation runs from Customer to Order, with an arrow head and the label
      // "places"; the multiplicities are not kept.
      if (const std::size_t colon = after.find(':'); colon != std::string_view::npos) {
        label = trimSpace(after.substr(colon + 1));
        after = after.substr(0, colon);
      }
      const auto from = leftName(s.substr(0, at));
      const auto to = rightName(after);
      if (!from || !to) return false;
      const int fromIndex = classIndex(*from);
      const int toIndex = classIndex(*to);
      model_.relations.push_back({fromIndex, toIndex, token.tail, token.head, token.dashed, std::string(label)});
      return true;
    }
    return false;
  }

  // "<class> : <member line>".
  void member(std::string_view s) {
    const std::size_t end = nameEnd(s, 0);
    const std::size_t colon = skipSpace(s, end);
    // A statement that is neither "name" nor "name :" is dropped silently.
    if (end == 0 || colon >= s.size() || s[colon] != ':') return;
    addMember(classIndex(s.substr(0, end)), s.substr(colon + 1));
  }

  void addMember(int index, std::string_view line) {
    line = trimSpace(line);
    if (line.empty()) return;
    ClassMembers& members = model_.members[static_cast<std::size_t>(index)];
    // A whole "<<...>>" line sets the annotation rather than adding a member. Any other line with
    // "(" is a method and the rest are attributes, e.g. "+area() double" becomes a method.
    if (line.size() >= 4 && line.starts_with("<<") && line.ends_with(">>")) {
      members.annotation = trimSpace(line.substr(2, line.size() - 4));
    } else if (line.find('(') != std::string_view::npos) {
      members.methods.push_back(genericText(line));
    } else {
      members.attributes.push_back(genericText(line));
    }
  }

  int classIndex(std::string_view written) {
    bool created = false;
    // Classes are interned by their name without generics, so "List~int~" and "List" are one
    // class. A new class gets empty members and group -1, keeping the parallel vectors in step.
    const int index = model_.classes.intern(className(written), &created);
    if (created) {
      model_.members.emplace_back();
      model_.groups.push_back(-1);
    }
    // Each mention with a tilde overwrites the label, so the last generic spelling is shown, even
    // over a `["label"]` given earlier.
    if (written.find('~') != std::string_view::npos) model_.classes[index].label = genericText(written);
    return index;
  }

  const std::vector<std::string_view>& statements_;
  // The cursor shared by parse and classBlock.
  std::size_t next_ = 1;
  // The namespace being filled, -1 when none is open.
  int currentNamespace_ = -1;
  ClassModel model_;
};

}  // namespace

std::string genericText(std::string_view written) {
  std::string text(written);
  // Tildes turn into '<' and '>' alternately, so an odd count leaves a last '<': "A~B" becomes
  // "A<B".
  bool opening = true;
  for (char& c : text) {
    if (c != '~') continue;
    c = opening ? '<' : '>';
    opening = !opening;
  }
  return text;
}

std::string className(std::string_view written) {
  std::string name;
  // Each pair of tildes is removed together with the text between them: "List~int~Ext" gives
  // "ListExt". An unpaired tilde is kept with everything after it, so "A~B" stays "A~B".
  for (std::size_t pos = 0; pos < written.size();) {
    const std::size_t open = written.find('~', pos);
    const std::size_t close = open == std::string_view::npos ? open : written.find('~', open + 1);
    if (close == std::string_view::npos) {
      name += written.substr(pos);
      break;
    }
    name += written.substr(pos, open - pos);
    pos = close + 1;
  }
  return name;
}

ClassModel parseClassDiagram(const std::vector<std::string_view>& statements) {
  return ClassParser(statements).parse();
}

}  // namespace vellit::mermaid
