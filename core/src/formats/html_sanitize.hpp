// Block HTML cleaned for the export: the allow list of html_allow_list.hpp applied to a
// tree built the way a browser builds it, then written as valid HTML5.
#pragma once

#include <string>
#include <string_view>

namespace vellit::formats {

// Where the cleaned HTML will stand.
enum class HtmlContext {
  Flow,      // inside a block that may hold blocks (div, li, td, blockquote)
  Phrasing,  // inside a block that holds text only (h1, summary): block elements are
             // replaced by their children
};

struct SanitizedHtml {
  std::string html;
  bool hasBlocks = false;  // a block element (p, ul, table …) stands at the top level
};

// Only the allowed elements and attributes survive and text stays text, so nothing in
// the result can run or load anything. Elements are closed and nested as HTML5 permits
// (a paragraph ends where a list starts, a list item outside a list gets one, table parts
// outside a table are dropped), and nesting deeper than kMaxSanitizedDepth is flattened.
SanitizedHtml sanitizeHtml(std::string_view html, HtmlContext context);

inline constexpr std::size_t kMaxSanitizedDepth = 48;

}  // namespace vellit::formats
