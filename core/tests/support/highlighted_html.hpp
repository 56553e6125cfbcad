// Reads highlighter output back into its tokens, checking that it holds nothing but
// escaped text and flat "tm-tok-" spans.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellit::testing {

// (kind, text) pairs in order; kind is "" for plain text, else the part after "tm-tok-".
// Adjacent plain pieces are merged.
using Tokens = std::vector<std::pair<std::string, std::string>>;

// The tokens of `html`, or nothing when it is not well-formed highlighter output.
inline std::optional<Tokens> readHighlighted(std::string_view html) {
  constexpr std::string_view kOpen = "<span class=\"tm-tok-";
  constexpr std::string_view kClose = "</span>";
  Tokens tokens;
  std::string kind;
  bool inSpan = false;
  auto append = [&](char c) {
    if (!inSpan && (tokens.empty() || !tokens.back().first.empty())) tokens.emplace_back("", "");
    tokens.back().second += c;
  };
  for (std::size_t i = 0; i < html.size();) {
    const std::string_view rest = html.substr(i);
    if (!inSpan && rest.starts_with(kOpen)) {
      const std::size_t quote = rest.find('"', kOpen.size());
      if (quote == std::string_view::npos || quote + 1 >= rest.size() || rest[quote + 1] != '>') return std::nullopt;
      kind = rest.substr(kOpen.size(), quote - kOpen.size());
      if (kind.empty()) return std::nullopt;
      inSpan = true;
      tokens.emplace_back(kind, "");
      i += quote + 2;
    } else if (inSpan && rest.starts_with(kClose)) {
      if (tokens.back().second.empty()) return std::nullopt;  // no empty tokens
      inSpan = false;
      kind.clear();
      i += kClose.size();
    } else if (rest.front() == '<' || rest.front() == '>') {
      return std::nullopt;
    } else if (rest.front() == '&') {
      const char decoded = rest.starts_with("&amp;") ? '&' : rest.starts_with("&lt;") ? '<' : rest.starts_with("&gt;") ? '>' : '\0';
      if (decoded == '\0') return std::nullopt;
      append(decoded);
      i += decoded == '&' ? 5 : 4;
    } else {
      append(rest.front());
      ++i;
    }
  }
  if (inSpan) return std::nullopt;
  return tokens;
}

// The text content of highlighter output: what a browser shows.
inline std::optional<std::string> highlightedText(std::string_view html) {
  const auto tokens = readHighlighted(html);
  if (!tokens) return std::nullopt;
  std::string text;
  for (const auto& [kind, piece] : *tokens) text += piece;
  return text;
}

}  // namespace vellit::testing
