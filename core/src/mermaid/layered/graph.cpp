/*
 * Keeps nodes in order of first mention, with a map from id to index. intern appends only for ids
 * it has not seen; addUnnamed bypasses the map, so find never returns those nodes.
 */
#include "graph.hpp"

namespace vellit::mermaid {

int NodeList::intern(std::string_view id, bool* created) {
  const auto [it, inserted] = index_.try_emplace(std::string(id), static_cast<int>(nodes_.size()));
  if (inserted) {
    GraphNode node;
    node.id = id;
    node.label = id;
    nodes_.push_back(std::move(node));
  }
  if (created != nullptr) *created = inserted;
  return it->second;
}

int NodeList::find(std::string_view id) const {
  const auto it = index_.find(std::string(id));
  return it == index_.end() ? -1 : it->second;
}

int NodeList::addUnnamed(GraphNode node) {
  nodes_.push_back(std::move(node));
  return static_cast<int>(nodes_.size()) - 1;
}

}  // namespace vellit::mermaid
