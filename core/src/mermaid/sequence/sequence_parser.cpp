/*
 * Builds a SequenceModel by reading the diagram's statements one at a time, in source order,
 * through SequenceParser. Each statement is tried first as a participant or actor declaration,
 * then, unless its first word is a statement keyword, as a message. Keyword statements go to
 * create/destroy handling, notes, frame and box blocks, autonumber and activations, and message
 * parsing is the last resort. Across statements the parser keeps shared state: a stack of open
 * frames and box groups, the current box group, the next autonumber value, and participants
 * waiting for the message that creates or destroys them. Participants are added on first mention
 * through one id map, so every event refers to them by index; finish() must come last because it
 * closes frames left open.
 */
#include <optional>
#include <utility>
#include <unordered_map>

#include "../toolkit/source_text.hpp"
#include "sequence_model.hpp"

namespace vellit::mermaid {

namespace {

// An arrow's spelling and the head it ends in; message() reads whether the line is dashed from a
// leading "--".
struct Arrow {
  std::string_view text;
  ArrowHead head;
};

// Longest first, so that "-->>" is not read as "-->" followed by ">".
constexpr Arrow kArrows[] = {
    {"-->>", ArrowHead::Arrow}, {"--)", ArrowHead::Arrow}, {"--x", ArrowHead::Cross}, {"-->", ArrowHead::None},
    {"->>", ArrowHead::Arrow},  {"-)", ArrowHead::Arrow},  {"-x", ArrowHead::Cross},  {"->", ArrowHead::None},
};

// Statements that open a frame; "rect" takes a colour where the others take a label.
constexpr std::string_view kFrameKeywords[] = {"loop", "alt", "opt", "par", "critical", "break", "rect"};
// Statements that divide the innermost open frame.
constexpr std::string_view kDividerKeywords[] = {"else", "and", "option"};

// A colour written in the source goes into an attribute: only the characters of colour
// names, "#hex" and "rgb(…)" forms are accepted.
bool isPlainColour(std::string_view text) {
  // Empty text and text over 40 characters never count as a colour.
  if (text.empty() || text.size() > 40) return false;
  for (const char c : text)
    if (!isWordChar(c) && c != '#' && c != '(' && c != ')' && c != ',' && c != '.' && c != '%' && c != ' ') return false;
  return true;
}

// The CSS colour names a box group is most often given; another first word is its label.
constexpr std::string_view kColourNames[] = {
    "aqua", "black", "blue", "fuchsia", "gray", "green", "grey", "lightblue", "lightgreen", "lightgrey", "lightyellow",
    "lime", "maroon", "navy", "olive", "orange", "pink", "purple", "red", "silver", "teal", "transparent", "white",
    "yellow",
};

// Every word that starts a statement other than a message (checked before the rest).
constexpr std::string_view kStatementWords[] = {
    "create", "destroy", "note", "loop", "alt", "opt", "par", "critical", "break", "rect", "else", "and", "option",
    "box", "end", "autonumber", "activate", "deactivate",
};

// Only the first space-delimited word is compared, in any case. "Note right of A: hi" matches
// "note", while "Alice->>Bob: hi" yields the word "Alice->>Bob:" and matches nothing.
bool startsWithStatementWord(std::string_view s) {
  const std::string_view word = s.substr(0, findSpace(s, 0));
  for (const auto keyword : kStatementWords)
    if (equalsIgnoringCase(word, keyword)) return true;
  return false;
}

// When `s` is `keyword` alone or followed by white space, the trimmed rest ("" alone).
std::optional<std::string_view> keywordStatement(std::string_view s, std::string_view keyword) {
  // The exact match is checked first because a keyword standing alone has no white space after it
  // for afterKeywordAndSpace to require.
  if (equalsIgnoringCase(s, keyword)) return std::string_view{};
  return afterKeywordAndSpace(s, keyword);
}

// Splits a leading colour off a box group's or rect's text: "Aqua Team" -> {"Aqua", "Team"}.
std::pair<std::string_view, std::string_view> leadingColour(std::string_view text) {
  // rgb() and hsl() forms run to the first ')' inclusive, or to the end when there is none, so
  // "rgb(0, 0, 255) Backend" gives {"rgb(0, 0, 255)", "Backend"} despite its inner spaces. Any
  // other first word counts only when it starts with '#' or is a listed name; otherwise the colour
  // is empty and the whole text is the label.
  std::size_t end = 0;
  if (startsWithIgnoringCase(text, "rgb") || startsWithIgnoringCase(text, "hsl")) {
    end = text.find(')');
    end = end == std::string_view::npos ? text.size() : end + 1;
  } else {
    end = findSpace(text, 0);
    const std::string_view word = text.substr(0, end);
    bool named = word.starts_with('#');
    for (const auto name : kColourNames) named = named || equalsIgnoringCase(word, name);
    if (!named) return {{}, text};
  }
  const std::string_view colour = text.substr(0, end);
  // A candidate that fails isPlainColour is not split off either, and the whole text stays the
  // label.
  if (!isPlainColour(colour)) return {{}, text};
  return {colour, trimSpace(text.substr(end))};
}

// One note placement: its words in order and the placement they select.
struct Placement {
  std::string_view first;
  std::string_view second;  // empty for one-word placements
  NotePlacement placement;
};

// Left and right need two words, as in "left of"; over needs one. afterWord demands white space
// after each word.
constexpr Placement kPlacements[] = {
    {"left", "of", NotePlacement::Left}, {"right", "of", NotePlacement::Right}, {"over", {}, NotePlacement::Over},
};

// Dots count as id characters, so an id such as "svc.api" stays whole in a message.
bool isIdChar(char c) { return isWordChar(c) || c == '.'; }

// The end of the id run that starts at pos, or pos itself when no id starts there. In "A->>B: hi"
// the sender's run ends at the '-' after "A".
std::size_t idEnd(std::string_view s, std::size_t pos) {
  while (pos < s.size() && isIdChar(s[pos])) ++pos;
  return pos;
}

// After `word` (any case) and the white space that must follow it at text[pos], the
// position of the next word; npos when the text does not continue that way.
std::size_t afterWord(std::string_view text, std::size_t pos, std::string_view word) {
  // Requiring white space after the word keeps "overlap" from matching "over".
  if (!startsWithIgnoringCase(text.substr(pos), word) || !isSpaceAt(text, pos + word.size()))
    return std::string_view::npos;
  return skipSpace(text, pos + word.size());
}

class SequenceParser {
 public:
  void statement(std::string_view s) {
    // Declarations are tried before the keyword check because "participant" and "actor" are not in
    // kStatementWords.
    if (declaration(s, "participant", false) || declaration(s, "actor", true)) return;
    if (!startsWithStatementWord(s)) return message(s);
    if (const auto rest = afterKeywordAndSpace(s, "create")) {
      // Only a create followed by a declaration marks lastDeclared_ as pending; any other create
      // statement is consumed without effect.
      if (declaration(*rest, "participant", false) || declaration(*rest, "actor", true)) pendingCreate_ = lastDeclared_;
      return;
    }
    if (const auto rest = afterKeywordAndSpace(s, "destroy")) {
      // The destroyed participant is mentioned here, so an unknown id is added as a new
      // participant before it is marked pending.
      pendingDestroy_ = participant(*rest, std::nullopt, false);
      return;
    }
    if (note(s) || blockStatement(s) || activation(s)) return;
    // A keyword-led statement that matches none of the forms is still tried as a message. "note
    // ->> A: hi" fails as a note because "->>" is no placement, and is then read as a message sent
    // by "note".
    message(s);
  }

  SequenceModel finish() {
    while (!openBlocks_.empty()) closeBlock();  // unclosed frames end with the diagram
    return std::move(model_);
  }

 private:
  // Frames, their dividers, box groups, "end" and autonumber.
  bool blockStatement(std::string_view s) {
    for (const auto keyword : kFrameKeywords) {
      const auto rest = keywordStatement(s, keyword);
      if (!rest) continue;
      SequenceFrame frame{std::string(keyword), {}};
      std::string_view label = *rest;
      if (keyword == "rect") {
        // A rect's text is only ever its colour. Text that fails isPlainColour leaves the colour
        // empty, and a rect never has a label.
        frame.colour = isPlainColour(*rest) ? std::string(*rest) : std::string();
        label = {};
      }
      // The frame's future index, model_.frames.size(), goes onto the block stack and into the
      // FrameOpen event before the frame is pushed, so the push must come after both.
      openBlocks_.push_back(static_cast<int>(model_.frames.size()));
      frameEvent(EventKind::FrameOpen, static_cast<int>(model_.frames.size()), label);
      model_.frames.push_back(std::move(frame));
      return true;
    }
    for (const auto keyword : kDividerKeywords) {
      const auto rest = keywordStatement(s, keyword);
      if (!rest) continue;
      // A divider attaches to the innermost block whatever its keyword. With no open block, or a
      // box group innermost (kGroupBlock), the statement is consumed and no event is added.
      if (!openBlocks_.empty() && openBlocks_.back() >= 0) frameEvent(EventKind::FrameDivider, openBlocks_.back(), *rest);
      return true;
    }
    if (const auto rest = keywordStatement(s, "box")) {
      const auto [colour, label] = leadingColour(*rest);
      model_.groups.push_back({std::string(label), std::string(colour)});
      openBlocks_.push_back(kGroupBlock);
      // Participants first mentioned from here on join this group; one already known keeps the
      // group it got at its first mention.
      group_ = static_cast<int>(model_.groups.size()) - 1;
      return true;
    }
    if (keywordStatement(s, "end")) {
      // A stray end with nothing open is consumed and ignored.
      if (!openBlocks_.empty()) closeBlock();
      return true;
    }
    if (const auto rest = keywordStatement(s, "autonumber")) {
      autonumber(*rest);
      return true;
    }
    return false;
  }

  void closeBlock() {
    // Callers ensure the stack is not empty. Ending a box group leaves group_ at -1; ending a
    // frame adds its FrameClose event.
    const int block = openBlocks_.back();
    openBlocks_.pop_back();
    if (block == kGroupBlock) group_ = -1;
    else frameEvent(EventKind::FrameClose, block, {});
  }

  void frameEvent(EventKind kind, int frame, std::string_view label) {
    SequenceEvent event;
    event.kind = kind;
    event.frame = frame;
    event.text = label;
    model_.events.push_back(std::move(event));
  }

  // "autonumber", "autonumber off", "autonumber <start> [<step>]".
  void autonumber(std::string_view rest) {
    if (equalsIgnoringCase(rest, "off")) {
      nextNumber_ = 0;
      return;
    }
    // Any form other than "off" restarts numbering at 1 with step 1 before reading numbers, so
    // "autonumber" alone restarts from 1.
    nextNumber_ = 1;
    step_ = 1;
    int values[2] = {0, 0};
    std::size_t count = 0, pos = 0;
    // Up to two space-separated numbers are read. A non-digit, or a value already above 99999
    // before another digit, stops everything and leaves start 1, step 1; the cap keeps any value
    // at or below 999999. For example, "autonumber 10 5" numbers messages 10, 15, 20.
    while (count < 2 && pos < rest.size()) {
      const std::size_t end = findSpace(rest, pos);
      const std::string_view word = rest.substr(pos, end - pos);
      int value = 0;
      for (const char c : word) {
        if (c < '0' || c > '9' || value > 99999) return;
        value = value * 10 + (c - '0');
      }
      values[count++] = value;
      pos = skipSpace(rest, end);
    }
    // Zero is ignored, so "autonumber 0 0" numbers from 1 in steps of 1.
    if (count >= 1 && values[0] > 0) nextNumber_ = values[0];
    if (count == 2 && values[1] > 0) step_ = values[1];
  }

  bool activation(std::string_view s) {
    for (const auto& [keyword, kind] : {std::pair{std::string_view("activate"), EventKind::Activate},
                                       std::pair{std::string_view("deactivate"), EventKind::Deactivate}}) {
      const auto rest = afterKeywordAndSpace(s, keyword);
      if (!rest) continue;
      SequenceEvent event;
      event.kind = kind;
      // An activation event keeps its participant in `from`, and an unknown id is added as a
      // participant.
      event.from = participant(*rest, std::nullopt, false);
      model_.events.push_back(std::move(event));
      return true;
    }
    return false;
  }

  bool declaration(std::string_view s, std::string_view keyword, bool actor) {
    const auto rest = afterKeywordAndSpace(s, keyword);
    if (!rest) return false;
    // The id ends at the first space, and the label is whatever follows "as" and its white space:
    // "participant A as Alice Smith" gives id "A" and label "Alice Smith". Without "as" the whole
    // rest is the id, so "participant Alice Smith" declares the id "Alice Smith".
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
      // Once a placement matches, a missing colon, or a colon right where the targets should
      // start, fails the whole note without trying the other placements.
      const std::size_t colon = s.find(':', next);
      if (colon == std::string_view::npos || colon == next) return false;
      SequenceEvent event;
      event.kind = EventKind::Note;
      event.placement = p.placement;
      const std::string_view list = s.substr(next, colon - next);
      // Targets are split at commas and trimmed, and empty pieces are skipped, so "note over A,
      // ,B: x" has two targets. The <= reads the piece after the last comma; start then passes the
      // end and the loop stops.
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
    // The sender id must start the statement. "A-->>+B: hi" gives sender A, the dashed "-->>"
    // arrow with an arrow head, receiver B activated, and text "hi". A statement lacking a
    // recognised arrow, a receiver id or a colon after the receiver is dropped, with no event and
    // no new participants.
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
    const char sign = pos < s.size() ? s[pos] : '\0';
    if (sign == '+' || sign == '-') pos = skipSpace(s, pos + 1);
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
    event.activatesReceiver = sign == '+';
    event.deactivatesSender = sign == '-';
    // Numbers are given only while autonumber is on, and the counter advances by step_ per
    // message, not per event.
    if (nextNumber_ > 0) {
      event.number = nextNumber_;
      nextNumber_ += step_;
    }
    // This is the event's index before it is pushed, recorded as createdBy or destroyedBy of a
    // pending participant that is this message's sender or receiver. One message can settle both a
    // pending create and a pending destroy; a pending participant the message does not involve
    // stays pending.
    const int index = static_cast<int>(model_.events.size());
    auto& people = model_.participants;
    for (int* pending : {&pendingCreate_, &pendingDestroy_}) {
      if (*pending < 0 || (*pending != event.from && *pending != event.to)) continue;
      Participant& p = people[static_cast<std::size_t>(*pending)];
      (pending == &pendingCreate_ ? p.createdBy : p.destroyedBy) = index;
      *pending = -1;
    }
    model_.events.push_back(std::move(event));
  }

  int participant(std::string_view id, std::optional<std::string_view> label, bool actor) {
    // try_emplace offers the next free index, which is kept only for a new id; ids are compared
    // exactly, case included. A new participant takes the open box group and, when no label is
    // given, its id as the label.
    const auto [it, created] = index_.try_emplace(std::string(id), static_cast<int>(model_.participants.size()));
    if (created) model_.participants.push_back({std::string(id), std::string(label.value_or(id)), actor, group_});
    // This is updated on every mention; create reads it straight after the declaration, before any
    // other mention can change it.
    lastDeclared_ = it->second;
    Participant& p = model_.participants[static_cast<std::size_t>(it->second)];
    // A later mention replaces the label only when one is given, and it can make a participant an
    // actor but never undo that.
    if (!created && label) p.label = *label;
    if (actor) p.actor = true;
    return it->second;
  }

  // Frame indices are never negative, so -1 marks a box group without colliding with any frame.
  static constexpr int kGroupBlock = -1;  // in openBlocks_, beside frame indices

  SequenceModel model_;
  // Maps an id to its index in model_.participants.
  std::unordered_map<std::string, int> index_;
  std::vector<int> openBlocks_;  // open frames (their index) and box groups, innermost last
  int group_ = -1;               // the open box group
  int lastDeclared_ = -1;
  int pendingCreate_ = -1;       // created by the next message that involves it
  // Set by destroy and settled by the next message that involves it, like pendingCreate_.
  int pendingDestroy_ = -1;
  int nextNumber_ = 0;           // 0: messages are not numbered
  // Added to nextNumber_ after each numbered message.
  int step_ = 1;
};

}  // namespace

SequenceModel parseSequence(const std::vector<std::string_view>& statements) {
  SequenceParser parser;
  // Statement 0 is not parsed. The rest go through statement() strictly in order, since frames,
  // groups, numbering and pending create/destroy all depend on that order.
  for (std::size_t i = 1; i < statements.size(); ++i) parser.statement(statements[i]);
  return parser.finish();
}

}  // namespace vellit::mermaid
