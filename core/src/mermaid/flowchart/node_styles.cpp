/*
 * Gathers classDef, class, style and ":::" assignments while statements are read, and apply
 * colours the nodes once parsing ends. Layers go in this order: the "default" class on every node,
 * then the assigned classes in order, then the style lines. Each layer replaces only the colours
 * it sets. Only fill, stroke and color values that pass the plain-colour check are stored.
 */
#include "node_styles.hpp"

#include "../toolkit/source_text.hpp"

namespace vellit::mermaid {

namespace {

// Accepts up to 40 characters of word characters and "#(),.% ", with no "url" in any case. So
// "#f9f" and "rgb(1, 2, 3)" pass, while a quote, colon or semicolon fails.
bool isPlainColour(std::string_view value) {
  if (value.empty() || value.size() > 40 || toLowerAscii(value).find("url") != std::string::npos) return false;
  for (const char c : value)
    if (!isWordChar(c) && c != '#' && c != '(' && c != ')' && c != ',' && c != '.' && c != '%' && c != ' ') return false;
  return true;
}

// Calls `each` with every piece of a comma-separated list, trimmed, skipping empty ones.
template <typename Each>
void forEachListItem(std::string_view list, Each each) {
  // Running while start <= size visits the item after the last comma. An empty list yields one
  // empty item, which is skipped.
  for (std::size_t start = 0; start <= list.size();) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string_view::npos) comma = list.size();
    const std::string_view item = trimSpace(list.substr(start, comma - start));
    if (!item.empty()) each(item);
    start = comma + 1;
  }
}

// "name rest": the first word and the trimmed rest.
std::pair<std::string_view, std::string_view> firstWord(std::string_view text) {
  const std::size_t end = findSpace(text, 0);
  return {text.substr(0, end), trimSpace(text.substr(end))};
}

}  // namespace

void readColourProperties(std::string_view properties, NodeColours& colours) {
  // Properties are separated by commas, but "rgb(1,2,3)" holds commas too: a piece
  // without a colon continues the one before.
  std::vector<std::string> pieces;
  forEachListItem(properties, [&](std::string_view item) {
    // Example: "fill:rgb(1,2,3),stroke:#333" yields "fill:rgb(1", "2", "3)" and "stroke:#333". The
    // colonless items rejoin as "fill:rgb(1,2,3)". A colonless first item stays alone and is
    // skipped below.
    if (item.find(':') == std::string_view::npos && !pieces.empty()) pieces.back() += "," + std::string(item);
    else pieces.emplace_back(item);
  });
  for (const auto& piece : pieces) {
    const std::size_t colon = piece.find(':');
    if (colon == std::string::npos) continue;
    const std::string name = toLowerAscii(trimSpace(std::string_view(piece).substr(0, colon)));
    std::string_view value = trimSpace(std::string_view(piece).substr(colon + 1));
    // A trailing ";" is dropped here because isPlainColour rejects it.
    if (value.ends_with(';')) value = trimSpace(value.substr(0, value.size() - 1));
    if (!isPlainColour(value)) continue;
    if (name == "fill") colours.fill = value;
    else if (name == "stroke") colours.stroke = value;
    else if (name == "color") colours.text = value;
  }
}

bool NodeStyles::statement(std::string_view text) {
  if (const auto rest = afterKeywordAndSpace(text, "classDef")) {
    const auto [names, properties] = firstWord(*rest);
    // Each comma-separated class name gets the same properties. Defining a class again merges into
    // its earlier colours, since only the keys found are overwritten.
    forEachListItem(names, [&](std::string_view name) { readColourProperties(properties, classes_[std::string(name)]); });
    return true;
  }
  if (const auto rest = afterKeywordAndSpace(text, "class")) {
    const auto [ids, name] = firstWord(*rest);
    forEachListItem(ids, [&](std::string_view id) { assignClass(id, name); });
    return true;
  }
  if (const auto rest = afterKeywordAndSpace(text, "style")) {
    const auto [id, properties] = firstWord(*rest);
    NodeColours colours;
    readColourProperties(properties, colours);
    // Style lines are kept in order, so a later line for the same node wins where both set a
    // colour.
    styled_.emplace_back(std::string(id), std::move(colours));
    return true;
  }
  // Claimed even when the forms above did not match, so the parser's statement() stops here
  // instead of making a node of it.
  return startsWithKeyword(text, "classDef") || startsWithKeyword(text, "class") || startsWithKeyword(text, "style");
}

void NodeStyles::assignClass(std::string_view id, std::string_view className) {
  forEachListItem(className, [&](std::string_view name) { assigned_.emplace_back(std::string(id), std::string(name)); });
}

namespace {

void overlay(NodeColours& target, const NodeColours& given) {
  // Empty fields mean unset, so colours this layer does not name survive.
  if (!given.fill.empty()) target.fill = given.fill;
  if (!given.stroke.empty()) target.stroke = given.stroke;
  if (!given.text.empty()) target.text = given.text;
}

}  // namespace

void NodeStyles::apply(NodeList& nodes) const {
  if (classes_.empty() && styled_.empty()) return;
  if (const auto fallback = classes_.find("default"); fallback != classes_.end())
    for (auto& node : nodes.nodes()) overlay(node.colours, fallback->second);
  for (const auto& [id, name] : assigned_) {
    // Classes are resolved at apply time, so an assignment written before its classDef still takes
    // effect.
    const int index = nodes.find(id);
    const auto found = classes_.find(name);
    if (index >= 0 && found != classes_.end()) overlay(nodes[index].colours, found->second);
  }
  for (const auto& [id, colours] : styled_) {
    const int index = nodes.find(id);
    if (index >= 0) overlay(nodes[index].colours, colours);
  }
}

}  // namespace vellit::mermaid
