#include <optional>

#include "../toolkit/source_text.hpp"
#include "er_model.hpp"

namespace vellit::mermaid {

namespace {

bool isNameChar(char c) { return isWordChar(c) || c == '-'; }

bool isEndSymbol(char c) { return c == '|' || c == 'o' || c == '}' || c == '{'; }

// A two-symbol end: "||", "|o", "o{", "}|" …
Cardinality cardinality(std::string_view end) {
  const bool many = end.find_first_of("{}") != std::string_view::npos;
  const bool zero = end.find('o') != std::string_view::npos;
  if (many) return zero ? Cardinality::ZeroOrMany : Cardinality::OneOrMany;
  return zero ? Cardinality::ZeroOrOne : Cardinality::One;
}

struct EntityName {
  std::string_view id;
  std::string_view label;  // empty: the id is shown
};

// The entity that makes up all of `text`, or none: a name, a quoted name ("Line Item"),
// or a name with an alias shown in its place (p[Person], p["A person"]).
std::optional<EntityName> wholeName(std::string_view text) {
  text = trimSpace(text);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    const std::string_view inner = text.substr(1, text.size() - 2);
    if (inner.empty() || inner.find('"') != std::string_view::npos) return std::nullopt;
    return EntityName{inner, {}};
  }
  std::size_t end = 0;
  while (end < text.size() && isNameChar(text[end])) ++end;
  if (end == 0) return std::nullopt;
  if (end == text.size()) return EntityName{text, {}};
  if (text[end] != '[' || text.back() != ']') return std::nullopt;
  const std::string_view alias = stripQuotes(text.substr(end + 1, text.size() - end - 2));
  if (alias.empty()) return std::nullopt;
  return EntityName{text.substr(0, end), alias};
}

// Where the two-symbol ends and the "--" or ".." line between them start: "||--o{" …
std::size_t cardinalityAt(std::string_view s) {
  for (std::size_t i = 2; i + 4 <= s.size(); ++i) {
    const std::string_view line = s.substr(i, 2);
    if (line != "--" && line != "..") continue;
    if (isEndSymbol(s[i - 2]) && isEndSymbol(s[i - 1]) && isEndSymbol(s[i + 2]) && isEndSymbol(s[i + 3])) return i - 2;
  }
  return std::string_view::npos;
}

class ErParser {
 public:
  explicit ErParser(const std::vector<std::string_view>& statements) : statements_(statements) {}

  ErModel parse() {
    for (next_ = 1; next_ < statements_.size();) statement(statements_[next_++]);
    return std::move(model_);
  }

 private:
  void statement(std::string_view s) {
    if (s.ends_with('{')) {
      if (const auto name = wholeName(s.substr(0, s.size() - 1))) return entityBlock(*name);
    }
    if (relation(s)) return;
    if (const auto name = wholeName(s)) entity(*name);
  }

  // "<NAME> {" takes every statement up to one starting with "}" as an attribute line.
  void entityBlock(const EntityName& name) {
    auto& attributes = model_.attributes[static_cast<std::size_t>(entity(name))];
    while (next_ < statements_.size()) {
      const std::string_view line = statements_[next_++];
      if (line.starts_with('}')) return;
      attributes.emplace_back(line);
    }
  }

  // "<from> <card> <to>" with an optional ": <label>"; the card is two end symbols, "--"
  // (identifying) or ".." (dashed), and two end symbols; white space around it is optional.
  bool relation(std::string_view s) {
    const std::size_t card = cardinalityAt(s);
    if (card == std::string_view::npos) return false;
    const std::string_view symbols = s.substr(card, 6);
    const std::string_view line = symbols.substr(2, 2);
    std::string_view rest = s.substr(card + 6);
    std::string_view label;
    if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) {
      label = trimSpace(rest.substr(colon + 1));
      rest = rest.substr(0, colon);
    }
    const auto from = wholeName(s.substr(0, card));
    const auto to = wholeName(rest);
    if (!from || !to) return false;
    const int fromIndex = entity(*from);
    const int toIndex = entity(*to);
    model_.relations.push_back({fromIndex, toIndex, cardinality(symbols.substr(0, 2)), cardinality(symbols.substr(4, 2)),
                                line == "..", std::string(stripQuotes(label))});
    return true;
  }

  int entity(const EntityName& name) {
    bool created = false;
    const int index = model_.entities.intern(name.id, &created);
    if (created) model_.attributes.emplace_back();
    if (!name.label.empty()) model_.entities[index].label = name.label;
    return index;
  }

  const std::vector<std::string_view>& statements_;
  std::size_t next_ = 1;
  ErModel model_;
};

}  // namespace

ErModel parseErDiagram(const std::vector<std::string_view>& statements) { return ErParser(statements).parse(); }

}  // namespace vellit::mermaid
