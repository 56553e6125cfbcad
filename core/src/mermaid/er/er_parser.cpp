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

// The entity name that makes up all of `text`, or none.
std::optional<std::string_view> wholeName(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (const char c : text)
    if (!isNameChar(c)) return std::nullopt;
  return text;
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
      if (const auto name = wholeName(trimSpace(s.substr(0, s.size() - 1)))) return entityBlock(*name);
    }
    if (relation(s)) return;
    if (const auto name = wholeName(s)) entity(*name);
  }

  // "<NAME> {" takes every statement up to one starting with "}" as an attribute line.
  void entityBlock(std::string_view name) {
    auto& attributes = model_.attributes[static_cast<std::size_t>(entity(name))];
    while (next_ < statements_.size()) {
      const std::string_view line = statements_[next_++];
      if (line.starts_with('}')) return;
      attributes.emplace_back(line);
    }
  }

  // "<from> <card> <to>" with an optional ": <label>"; the card is two end symbols, "--"
  // (identifying) or ".." (dashed), and two end symbols, with white space around it.
  bool relation(std::string_view s) {
    const std::size_t fromEnd = findSpace(s, 0);
    if (fromEnd == 0 || fromEnd >= s.size()) return false;
    const std::size_t card = skipSpace(s, fromEnd);
    if (card + 6 > s.size() || !isSpaceAt(s, card + 6)) return false;
    const std::string_view symbols = s.substr(card, 6);
    const std::string_view line = symbols.substr(2, 2);
    if (!isEndSymbol(symbols[0]) || !isEndSymbol(symbols[1]) || !isEndSymbol(symbols[4]) || !isEndSymbol(symbols[5]) ||
        (line != "--" && line != ".."))
      return false;
    std::string_view rest = s.substr(card + 6);
    std::string_view label;
    if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) {
      label = trimSpace(rest.substr(colon + 1));
      rest = rest.substr(0, colon);
    }
    const std::string_view to = trimSpace(rest);
    if (to.empty()) return false;
    const int fromIndex = entity(s.substr(0, fromEnd));
    const int toIndex = entity(to);
    model_.relations.push_back({fromIndex, toIndex, cardinality(symbols.substr(0, 2)), cardinality(symbols.substr(4, 2)),
                                line == "..", std::string(label)});
    return true;
  }

  int entity(std::string_view name) {
    bool created = false;
    const int index = model_.entities.intern(name, &created);
    if (created) model_.attributes.emplace_back();
    return index;
  }

  const std::vector<std::string_view>& statements_;
  std::size_t next_ = 1;
  ErModel model_;
};

}  // namespace

ErModel parseErDiagram(const std::vector<std::string_view>& statements) { return ErParser(statements).parse(); }

}  // namespace vellit::mermaid
