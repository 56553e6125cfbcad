// Markdown strings in flowchart labels: "`**bold** and _italic_`". The emphasis markers
// are taken out (the text is drawn plain) and, as such strings wrap on their own, a long
// one is broken into lines of at most kMarkdownWrap characters (joined with "<br>", which
// node and edge labels both break at).
#pragma once

#include <string>
#include <string_view>

namespace vellit::mermaid {

inline constexpr std::size_t kMarkdownWrap = 28;

// The label to draw for `text` (already without its quotes): unchanged unless it is held
// in backquotes. Example: markdownLabel("`**a** _b_`") == "a b".
std::string markdownLabel(std::string_view text);

}  // namespace vellit::mermaid
