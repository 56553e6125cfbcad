/*
 * Computes the geometry of a sequence diagram in a fixed order. Box widths and column gaps come
 * first, then the participant centres from left to right. A RowPlacer walks the events once from
 * top to bottom, giving row tops, note spans, frame boxes and activation bars while it tracks the
 * horizontal extent of the content. Group boxes are then fitted around the heads. Finally,
 * keepInside moves everything right and widens the canvas wherever the content reaches past the
 * left or right margin. Each step reads what the previous one filled in, so the order cannot
 * change.
 */
#include <algorithm>
#include <limits>

#include "../toolkit/text_measure.hpp"
#include "sequence_model.hpp"

namespace vellit::mermaid {

namespace {

constexpr double kMinBoxWidth = 80;
constexpr double kMinColumnGap = 150;
constexpr double kMaxColumnGap = 360;
constexpr double kNoteRow = 38;
constexpr double kSelfMessageRow = 54;
constexpr double kMessageRow = 40;
constexpr double kFrameOpenRow = 32;     // the frame's tab and label above its first row
constexpr double kFrameDividerRow = 28;
constexpr double kFrameCloseRow = 12;
constexpr double kFramePad = 14;         // a frame reaches this far beyond what it holds
constexpr double kGroupBand = 24;        // box groups put their label above the heads
constexpr double kGroupPad = 10;
constexpr double kNoteOverhang = 30;  // a note over lifelines reaches this far beyond them
constexpr double kNoteOffset = 12;    // a note beside a lifeline keeps this distance
constexpr double kSelfTextOffset = 46;  // a message to oneself writes its text this far right

double textWidth(std::string_view text) { return static_cast<double>(labelWidth(text)) * kCharWidth; }
double extraLines(std::string_view text) { return static_cast<double>(labelLineCount(text) - 1) * kLineHeight; }

double headHeight(const Participant& p) {
  const double lines = static_cast<double>(labelLineCount(p.label));
  // An actor's head is 34 plus its text lines. A box head is its lines plus 14, but never less
  // than 32.
  return p.actor ? 34 + lines * kLineHeight : std::max(32.0, lines * kLineHeight + 14);
}

// Returns nothing for a note without targets. Left and Right notes sit beside the first target
// only, kNoteOffset away. Over notes span all their targets plus kNoteOverhang. For example,
// centres 100 and 300 give a span from 70 to 330, which is only widened if the text needs more.
std::optional<NoteSpan> noteSpan(const SequenceEvent& note, const std::vector<double>& centres) {
  if (note.targets.empty()) return std::nullopt;
  const auto centre = [&](int participant) { return centres[static_cast<std::size_t>(participant)]; };
  const double first = centre(note.targets.front());
  const double width = textWidth(note.text) + 24;
  switch (note.placement) {
    case NotePlacement::Right: return NoteSpan{first + kNoteOffset, first + kNoteOffset + width};
    case NotePlacement::Left: return NoteSpan{first - kNoteOffset - width, first - kNoteOffset};
    case NotePlacement::Over: break;
  }
  double lowest = first, highest = first;
  for (const int t : note.targets) {
    lowest = std::min(lowest, centre(t));
    highest = std::max(highest, centre(t));
  }
  NoteSpan span{lowest - kNoteOverhang, highest + kNoteOverhang};
  if (span.right - span.left < width) {  // widened about its middle to fit the text
    const double middle = (span.left + span.right) / 2;
    span = {middle - width / 2, middle + width / 2};
  }
  return span;
}

// Column gaps: all alike, wide enough for the longest message within bounds; a message
// whose text is still wider than the distance it spans widens the gap before its right
// end, so that no message text is ever cut off.
std::vector<double> columnGaps(const SequenceModel& model, const std::vector<double>& boxWidths) {
  double longestMessage = 0;
  for (const auto& event : model.events)
    if (event.kind == EventKind::Message) longestMessage = std::max(longestMessage, textWidth(event.text));
  // Every gap is the longest message text plus 50, held to the range 150 to 360. For example, a
  // longest text of 60 gives 150, and one of 400 gives 360.
  const double gap = std::max(kMinColumnGap, std::min(kMaxColumnGap, longestMessage + 50));
  // There is one gap between each pair of neighbours, so zero or one participant gives no gaps.
  std::vector<double> gaps(boxWidths.empty() ? 0 : boxWidths.size() - 1, gap);
  for (const auto& event : model.events) {
    if (event.kind != EventKind::Message) continue;
    const auto a = static_cast<std::size_t>(std::min(event.from, event.to));
    const auto b = static_cast<std::size_t>(std::max(event.from, event.to));
    if (a == b) {  // the text of a message to oneself must end before the next lifeline
      if (a < gaps.size()) {
        const double need = kSelfTextOffset + textWidth(event.text) + 12;
        // The room a self-message has is from its own centre to the next participant's centre. It
        // needs the 46 offset, its text and 12 more. A self-message on the last participant has no
        // next gap and is left alone.
        const double have = boxWidths[a] / 2 + gaps[a] + boxWidths[a + 1] / 2;
        if (have < need) gaps[a] += need - have;
      }
      continue;
    }
    const double need = textWidth(event.text) + 24;
    // Boxes are at least kMinBoxWidth wide and gaps only grow: most messages fit at once.
    if (need <= static_cast<double>(b - a) * (gap + kMinBoxWidth)) continue;
    double have = 0;
    for (std::size_t k = a; k < b; ++k) have += boxWidths[k] / 2 + gaps[k] + boxWidths[k + 1] / 2;
    // The whole shortfall goes to the last gap in the span. Because gaps only grow, later messages
    // are measured against the widened gaps.
    if (have < need) gaps[b - 1] += need - have;
  }
  return gaps;
}

struct Extent {
  // A fresh Extent has left > right, which is what empty() tests; the first add sets both ends.
  double left = std::numeric_limits<double>::infinity();
  double right = -std::numeric_limits<double>::infinity();
  void add(double l, double r) {
    left = std::min(left, l);
    right = std::max(right, r);
  }
  bool empty() const { return left > right; }
};

// Rows top to bottom: every event's row top, note spans, frame boxes and activation bars.
class RowPlacer {
 public:
  RowPlacer(const SequenceModel& model, SequenceLayout& layout) : model_(model), layout_(layout) {}

  // Every event pushes exactly one rowTops entry and one notes slot. Both are therefore indexed by
  // event number, which the destroyedBy lookup below depends on.
  void place(double firstRow) {
    row_ = firstRow;
    lastY_ = firstRow;
    const std::size_t people = model_.participants.size();
    open_.assign(people, {});
    layout_.frames.assign(model_.frames.size(), {});
    for (std::size_t e = 0; e < model_.events.size(); ++e) event(e);
    while (!frames_.empty()) closeFrame(frames_.back().index);
    layout_.lifelineEnd = row_ + 8;
    for (std::size_t p = 0; p < people; ++p) {
      while (!open_[p].empty()) deactivate(static_cast<int>(p), layout_.lifelineEnd);
      const int destroyer = model_.participants[p].destroyedBy;
      // A destroyed participant's lifeline stops 20 below the row top of the event that destroys
      // it.
      layout_.lifelineEnds.push_back(destroyer >= 0 ? layout_.rowTops[static_cast<std::size_t>(destroyer)] + 20
                                                    : layout_.lifelineEnd);
    }
  }

  Extent content() const { return all_; }

 private:
  struct OpenFrame {
    int index;
    Extent extent;
    double labelWidth;  // the width its tab and labels need
  };

  // The keyword's tab, then the bracketed label beside it.
  static double openLabelWidth(const SequenceFrame& frame, std::string_view label) {
    const double tab = frame.keyword == "rect" ? 0 : frameTabWidth(frame.keyword);
    // The "rect" keyword has no tab. A label adds its text width, two character widths and 16
    // more.
    return tab + (label.empty() ? 0 : textWidth(label) + 2 * kCharWidth + 16);
  }

  void event(std::size_t e) {
    const SequenceEvent& ev = model_.events[e];
    // The note slot is pushed before the switch, so note() can fill it through back().
    layout_.notes.push_back(std::nullopt);
    switch (ev.kind) {
      case EventKind::Message: return message(e, ev);
      case EventKind::Note: return note(ev);
      case EventKind::FrameOpen:
        layout_.rowTops.push_back(row_);
        layout_.frames[static_cast<std::size_t>(ev.frame)].top = row_ + 4;
        frames_.push_back({ev.frame, {}, openLabelWidth(model_.frames[static_cast<std::size_t>(ev.frame)], ev.text)});
        row_ += kFrameOpenRow;
        return;
      case EventKind::FrameDivider:
        layout_.rowTops.push_back(row_);
        layout_.frames[static_cast<std::size_t>(ev.frame)].dividers.push_back(row_ + 4);
        // A divider's label widens the frame only when that frame is the innermost one still open.
        if (!frames_.empty() && frames_.back().index == ev.frame)
          frames_.back().labelWidth = std::max(frames_.back().labelWidth, textWidth(ev.text) + 2 * kCharWidth + 16);
        row_ += kFrameDividerRow + extraLines(ev.text);
        return;
      case EventKind::FrameClose:
        layout_.rowTops.push_back(row_);
        closeFrame(ev.frame);
        row_ += kFrameCloseRow;
        return;
      case EventKind::Activate:
        layout_.rowTops.push_back(row_);
        // An explicit activation starts at the latest message's arrow height, not at this event's
        // row.
        open_[static_cast<std::size_t>(ev.from)].push_back(lastY_);
        return;
      case EventKind::Deactivate:
        layout_.rowTops.push_back(row_);
        deactivate(ev.from, lastY_);
        return;
    }
  }

  void message(std::size_t e, const SequenceEvent& ev) {
    for (const int p : {ev.from, ev.to}) {
      // When this message creates a participant, that participant's head is placed at the current
      // row, and the row moves down by a header height plus 4. For a self-message, from and to are
      // the same participant, so the break keeps it from being counted twice.
      if (model_.participants[static_cast<std::size_t>(p)].createdBy != static_cast<int>(e)) continue;
      layout_.headTops[static_cast<std::size_t>(p)] = row_;  // the created participant's head comes in here
      row_ += layout_.headerHeight + 4;
      if (ev.from == ev.to) break;
    }
    const double extra = extraLines(ev.text);
    const double from = centre(ev.from), to = centre(ev.to);
    double y = 0;
    if (ev.from == ev.to) {
      // A self-message's row top is moved down by half of its extra lines, and its arrow is 30
      // below the top.
      const double top = row_ + extra / 2;
      layout_.rowTops.push_back(top);
      y = top + 30;
      row_ += kSelfMessageRow + extra;
      add(from, from + kSelfTextOffset + textWidth(ev.text));
    } else {
      // For a message between two participants, the extra text lines go above the arrow, so the
      // top is moved down by all of them. The arrow is 20 below the top, and the extent covers
      // both ends and the centred text.
      const double top = row_ + extra;
      layout_.rowTops.push_back(top);
      y = top + 20;
      row_ += kMessageRow + extra;
      const double middle = (from + to) / 2, half = textWidth(ev.text) / 2;
      add(std::min({from, to, middle - half}), std::max({from, to, middle + half}));
    }
    lastY_ = y;
    // The sender's bar ends at this arrow before the receiver's new activation opens at the same
    // height.
    if (ev.deactivatesSender) deactivate(ev.from, y);
    if (ev.activatesReceiver) open_[static_cast<std::size_t>(ev.to)].push_back(y);
  }

  void note(const SequenceEvent& ev) {
    layout_.rowTops.push_back(row_);
    row_ += kNoteRow + extraLines(ev.text);
    layout_.notes.back() = noteSpan(ev, layout_.centres);
    if (layout_.notes.back()) add(layout_.notes.back()->left, layout_.notes.back()->right);
  }

  void deactivate(int participant, double y) {
    auto& stack = open_[static_cast<std::size_t>(participant)];
    if (stack.empty()) return;
    const double top = stack.back();
    stack.pop_back();
    bar(participant, top, y);
  }

  void bar(int participant, double top, double bottom) {
    // After the pop, depth counts the activations of this participant still open under the bar
    // being closed.
    const auto depth = static_cast<int>(open_[static_cast<std::size_t>(participant)].size());
    // A bar is at least 10 tall, even when it opens and closes at the same height.
    layout_.bars.push_back({participant, depth, top, std::max(bottom, top + 10)});
  }

  void closeFrame(int index) {
    // Only the innermost open frame can be closed. A close for any other frame is ignored, and
    // that frame is closed later by place().
    if (frames_.empty() || frames_.back().index != index) return;
    Extent inner = frames_.back().extent;
    const double labelWidth = frames_.back().labelWidth;
    frames_.pop_back();
    // A frame that holds nothing spans from the first centre to the last, which needs at least one
    // participant.
    if (inner.empty()) inner.add(layout_.centres.front(), layout_.centres.back());
    FrameBox& box = layout_.frames[static_cast<std::size_t>(index)];
    box.left = inner.left - kFramePad;
    box.right = inner.right + kFramePad;
    // The frame is made at least as wide as its tab and labels need, growing to the right.
    box.right = std::max(box.right, box.left + labelWidth);
    box.bottom = row_ + 4;
    // A closed frame's box counts toward the frame around it, so each level of nesting reaches
    // kFramePad further out.
    add(box.left, box.right);
  }

  // What the innermost open frame holds, and the drawing as a whole.
  void add(double left, double right) {
    if (!frames_.empty()) frames_.back().extent.add(left, right);
    all_.add(left, right);
  }

  double centre(int participant) const { return layout_.centres[static_cast<std::size_t>(participant)]; }

  const SequenceModel& model_;
  SequenceLayout& layout_;
  std::vector<std::vector<double>> open_;  // per participant: tops of its open activations
  std::vector<OpenFrame> frames_;
  Extent all_;
  double row_ = 0;
  double lastY_ = 0;  // y of the latest message: explicit (de)activations start or end there
};

// Box groups enclose their members' heads.
void placeGroups(const SequenceModel& model, SequenceLayout& layout) {
  layout.groups.assign(model.groups.size(), {});
  for (std::size_t p = 0; p < model.participants.size(); ++p) {
    const int g = model.participants[p].group;
    if (g < 0) continue;
    GroupBox& box = layout.groups[static_cast<std::size_t>(g)];
    const double left = layout.centres[p] - layout.boxWidths[p] / 2 - kGroupPad;
    const double right = layout.centres[p] + layout.boxWidths[p] / 2 + kGroupPad;
    // The first member sets the group's edges and each later member extends them, using drawn to
    // tell the two cases apart.
    box.left = box.drawn ? std::min(box.left, left) : left;
    box.right = box.drawn ? std::max(box.right, right) : right;
    box.drawn = true;
  }
  for (std::size_t g = 0; g < model.groups.size(); ++g) {
    GroupBox& box = layout.groups[g];
    const double need = textWidth(model.groups[g].label) + 16;
    if (box.drawn && box.right - box.left < need) {
      const double middle = (box.left + box.right) / 2;
      // A group narrower than its label plus 16 is widened about its middle.
      box = {middle - need / 2, middle + need / 2, true};
    }
  }
}

// Whatever reaches past the diagram's edges (notes beside the outer lifelines, long texts,
// frames, groups) moves the drawing right and widens it, so that everything keeps the margin.
void keepInside(SequenceLayout& layout, Extent content) {
  for (const auto& g : layout.groups)
    if (g.drawn) content.add(g.left, g.right);
  // A shift is needed only when the content starts left of kMargin. For example, content.left =
  // kMargin - 30 gives a shift of 30.
  const double left = std::min(kMargin, content.empty() ? kMargin : content.left);
  const double right = std::max(layout.width - kMargin, content.empty() ? 0 : content.right);
  const double shift = kMargin - left;
  if (shift > 0) {
    // Only x positions move: centres, notes, frames and groups. Row tops and bars hold heights or
    // participant numbers, so they need no shift.
    for (double& c : layout.centres) c += shift;
    for (auto& span : layout.notes) {
      if (!span) continue;
      span->left += shift;
      span->right += shift;
    }
    for (auto& f : layout.frames) {
      f.left += shift;
      f.right += shift;
    }
    for (auto& g : layout.groups) {
      g.left += shift;
      g.right += shift;
    }
  }
  // The width is taken from whichever reaches further right, the columns or the content, plus any
  // shift and one margin.
  layout.width = right + shift + kMargin;
}

}  // namespace

// A frame keyword's tab is the width of its text plus 24.
double frameTabWidth(std::string_view keyword) { return textWidth(keyword) + 24; }

SequenceLayout layoutSequence(const SequenceModel& model) {
  SequenceLayout layout;
  for (const auto& p : model.participants)
    layout.boxWidths.push_back(std::max(kMinBoxWidth, textWidth(p.label) + 24));
  const std::vector<double> gaps = columnGaps(model, layout.boxWidths);
  double cursor = kMargin;
  layout.headerHeight = 0;
  for (std::size_t i = 0; i < model.participants.size(); ++i) {
    const double width = layout.boxWidths[i];
    layout.centres.push_back(cursor + width / 2);
    // The last participant adds no gap after itself.
    cursor += width + (i < gaps.size() ? gaps[i] : 0);
    layout.headerHeight = std::max(layout.headerHeight, headHeight(model.participants[i]));
  }
  layout.width = cursor + kMargin;
  // Room for the group labels is kept above the heads only when there are box groups.
  const double headTop = kMargin + (model.groups.empty() ? 0 : kGroupBand);
  layout.headTops.assign(model.participants.size(), headTop);
  RowPlacer rows(model, layout);
  // The first row starts 12 below the tallest head.
  rows.place(headTop + layout.headerHeight + 12);
  placeGroups(model, layout);
  keepInside(layout, rows.content());
  // The height leaves one header height below the lifelines' end, plus the margin.
  layout.height = layout.lifelineEnd + layout.headerHeight + kMargin;
  return layout;
}

}  // namespace vellit::mermaid
