/*
 * Parses the statements of a Venn diagram into a VennModel of title, sets and regions. Each
 * statement after the first is tried against four forms in a fixed order: title, then region, then
 * a set with items, then a bare set name. A statement matching none of them, or trimming to
 * nothing, is dropped. Comma lists, quote stripping and the region grammar are handled by small
 * helpers that return std::nullopt when the whole statement does not fit, so that the next form
 * can be tried.
 */
#include <optional>

#include "../toolkit/source_text.hpp"
#include "venn_model.hpp"

namespace vellit::mermaid {

namespace {

// Letters of any script (bytes of a multi-byte character), digits, "_", white space and commas.
bool isNameChar(char c) {
  return isWordChar(c) || c == ' ' || c == '\t' || c == ',' || static_cast<unsigned char>(c) >= 0x80;
}

// Trimmed, non-empty pieces of a comma-separated list.
std::vector<std::string_view> commaList(std::string_view text) {
  std::vector<std::string_view> items;
  // The bound is `<=` so that the piece after the last comma is read; start then jumps to size + 1
  // and the loop ends. For example, "a,,b " gives ["a", "b"], and empty text gives no items.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    if (const auto item = trimSpace(text.substr(start, comma - start)); !item.empty()) items.push_back(item);
    start = comma + 1;
  }
  return items;
}

// Removes at most one quote character from each end, each end on its own, so the two quotes need
// not match: `'A"` becomes A.
std::string_view withoutOneQuote(std::string_view text) {
  if (!text.empty() && (text.front() == '"' || text.front() == '\'')) text.remove_prefix(1);
  if (!text.empty() && (text.back() == '"' || text.back() == '\'')) text.remove_suffix(1);
  return text;
}

std::optional<std::string_view> afterRegionKeyword(std::string_view s) {
  // The first keyword that afterKeywordAndSpace accepts gives the rest of the statement.
  for (const auto keyword : {"union", "intersect", "intersection"})
    if (const auto rest = afterKeywordAndSpace(s, keyword)) return rest;
  return std::nullopt;
}

// "<union|intersect> A, B [label] : items"; the whole statement must fit.
std::optional<VennRegion> region(std::string_view s) {
  const auto rest = afterRegionKeyword(s);
  if (!rest) return std::nullopt;
  std::size_t pos = 0;
  while (pos < rest->size() && isNameChar((*rest)[pos])) ++pos;
  VennRegion region;
  region.setNames = commaList(rest->substr(0, pos));
  pos = skipSpace(*rest, pos);
  if (pos < rest->size() && (*rest)[pos] == '[') {
    const std::size_t close = rest->find(']', pos);
    if (close == std::string_view::npos) return std::nullopt;
    region.label = trimSpace(withoutOneQuote(rest->substr(pos + 1, close - pos - 1)));
    pos = skipSpace(*rest, close + 1);
  }
  if (pos < rest->size() && (*rest)[pos] == ':') {
    region.items = commaList(rest->substr(pos + 1));
    pos = rest->size();
  }
  // Example: rest "A, B [both] : x, y" gives names [A, B], label "both" and items [x, y]. Any text
  // left over, or no names at all, rejects the region, so the statement falls through to the set
  // forms.
  if (pos != rest->size() || region.setNames.empty()) return std::nullopt;
  return region;
}

std::string_view withoutSetKeyword(std::string_view s) {
  if (const auto rest = afterKeywordAndSpace(s, "set")) return *rest;
  return s;
}

// `[set ]["]name["] : items`, the name holding no double quote.
std::optional<VennSet> setWithItems(std::string_view s) {
  const std::size_t colon = s.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  // The split is at the first colon, so items may contain further colons. The name loses a leading
  // "set" keyword and then one double quote at each end.
  std::string_view name = trimSpace(withoutSetKeyword(trimSpace(s.substr(0, colon))));
  if (name.starts_with('"')) name.remove_prefix(1);
  if (name.ends_with('"')) name.remove_suffix(1);
  name = trimSpace(name);
  if (name.empty() || name.find('"') != std::string_view::npos) return std::nullopt;
  return VennSet{name, commaList(s.substr(colon + 1))};
}

}  // namespace

VennModel parseVenn(const std::vector<std::string_view>& statements) {
  VennModel model;
  // Statement 0 is never read; the loop starts at the second statement.
  for (std::size_t i = 1; i < statements.size(); ++i) {
    const std::string_view s = statements[i];
    if (const auto title = afterKeywordAndSpace(s, "title")) {
      model.title = *title;
    } else if (auto parsed = region(s)) {
      model.regions.push_back(std::move(*parsed));
    } else if (auto set = setWithItems(s)) {
      model.sets.push_back(std::move(*set));
    } else if (const auto name = trimSpace(withoutOneQuote(withoutSetKeyword(s))); !name.empty()) {
      model.sets.push_back({name, {}});
    }
  }
  return model;
}

}  // namespace vellit::mermaid
