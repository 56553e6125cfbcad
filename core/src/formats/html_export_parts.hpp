// The pieces of the HTML export (vellit/html_export.hpp): the page around the blocks
// (html_export.cpp), the writer of each block type (html_export_blocks.cpp), the block
// addresses (html_export_addresses.cpp) and the style sheet (html_export_styles.cpp).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "block_meta.hpp"

namespace vellit::formats {

// Columns inside columns deeper than this are written empty: only C++ callers can build
// them, and the writers recurse once per level.
inline constexpr std::size_t kMaxHtmlNesting = 16;

// The blocks of one column (or of the document body) as HTML: runs of list items as
// nested lists, every other block by its writer.
void appendBlocksHtml(std::string& out, const std::vector<BlockView>& blocks, std::size_t nesting);

// One block that is not a list item, by the writer of its type (a paragraph for types
// without one).
void appendBlockHtml(std::string& out, const BlockView& block, std::size_t nesting);

// The content of a list item (bullet, numbered or to-do) inside its <li>.
void appendListItemHtml(std::string& out, const BlockView& block);

// The style sheet of the page.
std::string_view exportStyleSheet();

// Where a link card leads: the trimmed address with a web, mail or telephone scheme as it
// is, "https://" put before anything else; nothing for an empty address or a telephone
// number, which the card does not open.
std::optional<std::string> linkCardHref(std::string_view address);

// The address an image is loaded from: web addresses, image data and relative paths
// (trimmed); nothing for other schemes, protocol-relative, rooted and drive paths, which
// the editor does not load either.
std::optional<std::string_view> imageAddress(std::string_view address);

// `value` with "&", "\"", "<" and ">" written as references, for an attribute in double quotes.
void appendAttributeText(std::string& out, std::string_view value);

}  // namespace vellit::formats
