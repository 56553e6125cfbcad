/*
 * Builds the tree with a stack of open indents. Each line pops every entry indented at least as
 * deep as itself, so its parent is the nearest shallower line still open. Example: indents 0, 4, 2
 * give the third item depth 1 and parent 0.
 */
#include "../toolkit/source_text.hpp"
#include "treeview_model.hpp"

namespace vellit::mermaid {

std::vector<TreeItem> parseTreeview(const std::vector<IndentedLine>& lines) {
  std::vector<TreeItem> items;
  std::vector<std::size_t> indents;
  std::vector<std::size_t> open;  // indices of the items that can still take children
  for (const auto& line : lines) {
    while (!indents.empty() && indents.back() >= line.indent) {
      indents.pop_back();
      open.pop_back();
    }
    TreeItem item;
    item.label = bracketedLabel(line.text, /*dashInId=*/true).value_or(stripQuotes(line.text));
    item.depth = indents.size();
    item.parent = open.empty() ? -1 : static_cast<long>(open.back());
    indents.push_back(line.indent);
    open.push_back(items.size());
    items.push_back(item);
  }
  return items;
}

}  // namespace vellit::mermaid
