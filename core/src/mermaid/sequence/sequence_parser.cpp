#include <optional>
#include <unordered_map>

#include "../toolkit/source_text.hpp"
#include "sequence_model.hpp"

namespace vellit::mermaid {

namespace {

struct Arrow {
  std::string_view text;
  ArrowHead head;
};

// Longest first, so that "-->>" is not read as "-->" followed by ">".
constexpr Arrow kArrows[] = {
    {"-->>", ArrowHead::Arrow}, {"--)", ArrowHead::Arrow}, {"--x", ArrowHead::Cross}, {"-->", ArrowHead::None},
    {"->>", ArrowHead::Arrow},  {"-)", ArrowHead::Arrow},  {"-x", ArrowHead::Cross},  {"->", ArrowHead::None},
};

// Block statements whose structure the drawing does not show; their labels are dropped.
constexpr std::string_view kBlockKeywords[] = {
    "loop", "alt", "else", "opt", "par", "and", "end", "rect", "activate", "deactivate",
    "autonumber", "critical", "break", "box",
};

struct Placement {
  std::string_view first;
  std::string_view second;  // empty for one-word placements
  NotePlacement placement;
};

constexpr Placement kPlacements[] = {
    {"left", "of", NotePlacement::Left}, {"right", "of", NotePlacement::Right}, {"over", {}, NotePlacement::Over},
};

bool isIdChar(char c) { return isWordChar(c) || c == '.'; }

std::size_t idEnd(std::string_view s, std::size_t pos) {
  while (pos < s.size() && isIdChar(s[pos])) ++pos;
  return pos;
}

// After `word` (any case) and the white space that must follow it at text[pos], the
// position of the next word; npos when the text does not continue that way.
std::size_t afterWord(std::string_view text, std::size_t pos, std::string_view word) {
  if (!startsWithIgnoringCase(text.substr(pos), word) || !isSpaceAt(text, pos + word.size()))
    return std::string_view::npos;
  return skipSpace(text, pos + word.size());
}

class SequenceParser {
 public:
  void statement(std::string_view s) {
    if (declaration(s, "participant", false) || declaration(s, "actor", true)) return;
    if (note(s)) return;
    for (const auto keyword : kBlockKeywords)
      if (startsWithKeyword(s, keyword)) return;
    message(s);
  }

  SequenceModel finish() { return std::move(model_); }

 private:
  bool declaration(std::string_view s, std::string_view keyword, bool actor) {
    const auto rest = afterKeywordAndSpace(s, keyword);
    if (!rest) return false;
    const std::size_t end = findSpace(*rest, 0);
    const std::size_t as = skipSpace(*rest, end);
    if (end < rest->size()) {
      if (const std::size_t label = afterWord(*rest, as, "as"); label != std::string_view::npos) {
        participant(rest->substr(0, end), rest->substr(label), actor);
        return true;
      }
    }
    participant(*rest, std::nullopt, actor);
    return true;
  }

  bool note(std::string_view s) {
    std::size_t pos = afterWord(s, 0, "note");
    if (pos == std::string_view::npos) return false;
    for (const auto& p : kPlacements) {
      std::size_t next = afterWord(s, pos, p.first);
      if (next != std::string_view::npos && !p.second.empty()) next = afterWord(s, next, p.second);
      if (next == std::string_view::npos) continue;
      const std::size_t colon = s.find(':', next);
      if (colon == std::string_view::npos || colon == next) return false;
      SequenceEvent event;
      event.isNote = true;
      event.placement = p.placement;
      const std::string_view list = s.substr(next, colon - next);
      for (std::size_t start = 0; start <= list.size();) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string_view::npos) comma = list.size();
        const std::string_view target = trimSpace(list.substr(start, comma - start));
        if (!target.empty()) event.targets.push_back(participant(target, std::nullopt, false));
        start = comma + 1;
      }
      event.text = trimSpace(s.substr(colon + 1));
      model_.events.push_back(std::move(event));
      return true;
    }
    return false;
  }

  // "<from> <arrow> [+|-]<to> : <text>"
  void message(std::string_view s) {
    const std::size_t fromEnd = idEnd(s, 0);
    if (fromEnd == 0) return;
    std::size_t pos = skipSpace(s, fromEnd);
    const Arrow* arrow = nullptr;
    for (const auto& candidate : kArrows) {
      if (s.substr(pos).starts_with(candidate.text)) {
        arrow = &candidate;
        break;
      }
    }
    if (arrow == nullptr) return;
    pos = skipSpace(s, pos + arrow->text.size());
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) pos = skipSpace(s, pos + 1);
    const std::size_t toEnd = idEnd(s, pos);
    if (toEnd == pos) return;
    const std::size_t colon = skipSpace(s, toEnd);
    if (colon >= s.size() || s[colon] != ':') return;
    SequenceEvent event;
    event.from = participant(s.substr(0, fromEnd), std::nullopt, false);
    event.to = participant(s.substr(pos, toEnd - pos), std::nullopt, false);
    event.dashed = arrow->text.starts_with("--");
    event.head = arrow->head;
    event.text = trimSpace(s.substr(colon + 1));
    model_.events.push_back(std::move(event));
  }

  int participant(std::string_view id, std::optional<std::string_view> label, bool actor) {
    const auto [it, created] = index_.try_emplace(std::string(id), static_cast<int>(model_.participants.size()));
    if (created) model_.participants.push_back({std::string(id), std::string(label.value_or(id)), actor});
    Participant& p = model_.participants[static_cast<std::size_t>(it->second)];
    if (!created && label) p.label = *label;
    if (actor) p.actor = true;
    return it->second;
  }

  SequenceModel model_;
  std::unordered_map<std::string, int> index_;
};

}  // namespace

SequenceModel parseSequence(const std::vector<std::string_view>& statements) {
  SequenceParser parser;
  for (std::size_t i = 1; i < statements.size(); ++i) parser.statement(statements[i]);
  return parser.finish();
}

}  // namespace vellit::mermaid
