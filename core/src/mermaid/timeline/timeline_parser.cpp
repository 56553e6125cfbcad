#include <algorithm>

#include "../toolkit/source_text.hpp"
#include "../toolkit/text_measure.hpp"
#include "timeline_model.hpp"

namespace vellit::mermaid {

namespace {

constexpr std::size_t kEventWrap = 18;      // characters per event line
constexpr std::size_t kLongestWordKept = 40;  // a longer word is cut into lines

// An event's lines: wrapped at 18 characters, or at its longest word when that is longer
// (a name such as "Sicherheitsniederrad" stays whole), up to 40.
std::vector<std::string> wrapEvent(std::string_view text) {
  if (text.size() <= kEventWrap) return wrapLabel(text, kEventWrap);  // no word can be longer
  std::size_t width = kEventWrap;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(findSpace(text, start), text.size());
    width = std::max(width, labelWidth(text.substr(start, end - start)));
    start = end + 1;
  }
  return wrapLabel(text, std::min(width, kLongestWordKept));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The trimmed, non-empty parts of `s` between the colons that separate a period from its
// events. A colon between two digits belongs to a time of day ("09:30") and separates nothing.
std::vector<std::string_view> colonParts(std::string_view s) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at = 0; at <= s.size(); ++at) {
    if (at < s.size() && s[at] != ':') continue;
    if (at < s.size() && at > 0 && at + 1 < s.size() && isDigit(s[at - 1]) && isDigit(s[at + 1])) continue;
    if (const auto part = trimSpace(s.substr(start, at - start)); !part.empty()) parts.push_back(part);
    start = at + 1;
  }
  return parts;
}

}  // namespace

TimelineModel parseTimeline(const std::vector<std::string_view>& statements) {
  TimelineModel model;
  for (std::size_t i = 1; i < statements.size(); ++i) {
    const std::string_view s = statements[i];
    if (const auto title = afterKeywordAndSpace(s, "title")) {
      model.title = *title;
      continue;
    }
    if (const auto name = afterKeywordAndSpace(s, "section")) {
      model.sections.push_back(*name);
      continue;
    }
    // "<period> : <event> : <event> …"; a line that starts with ":" carries more events of
    // the period above it (without one, its first part names a period).
    const auto parts = colonParts(s);
    if (parts.empty()) continue;
    const bool continuation = s.starts_with(':') && !model.periods.empty();
    if (!continuation) {
      model.periods.push_back({.label = parts[0], .events = {}, .section = static_cast<int>(model.sections.size()) - 1});
    }
    for (std::size_t p = continuation ? 0 : 1; p < parts.size(); ++p)
      model.periods.back().events.push_back(wrapEvent(parts[p]));
  }
  return model;
}

}  // namespace vellit::mermaid
