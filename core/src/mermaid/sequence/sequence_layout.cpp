#include <algorithm>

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
constexpr double kNoteOverhang = 30;  // a note over lifelines reaches this far beyond them
constexpr double kNoteOffset = 12;    // a note beside a lifeline keeps this distance

double textWidth(std::string_view text) { return static_cast<double>(textLength(text)) * kCharWidth; }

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

// Notes beside the outer lifelines, or wider than the columns, may reach past the
// diagram's edges: the drawing then moves right and widens so that they keep the margin.
void keepNotesInside(SequenceLayout& layout) {
  double left = kMargin, right = layout.width - kMargin;
  for (const auto& span : layout.notes) {
    if (!span) continue;
    left = std::min(left, span->left);
    right = std::max(right, span->right);
  }
  const double shift = kMargin - left;
  if (shift > 0) {
    for (double& c : layout.centres) c += shift;
    for (auto& span : layout.notes) {
      if (!span) continue;
      span->left += shift;
      span->right += shift;
    }
  }
  layout.width = right + shift + kMargin;
}

}  // namespace

SequenceLayout layoutSequence(const SequenceModel& model) {
  SequenceLayout layout;
  double longestMessage = 0;
  for (const auto& event : model.events)
    if (!event.isNote) longestMessage = std::max(longestMessage, textWidth(event.text));
  // Columns part wide enough for the longest message text, within bounds.
  const double gap = std::max(kMinColumnGap, std::min(kMaxColumnGap, longestMessage + 50));
  double cursor = kMargin;
  bool anyActor = false;
  for (const auto& p : model.participants) {
    const double width = std::max(kMinBoxWidth, textWidth(p.label) + 24);
    layout.boxWidths.push_back(width);
    layout.centres.push_back(cursor + width / 2);
    cursor += width + gap;
    anyActor = anyActor || p.actor;
  }
  layout.width = cursor - gap + kMargin;
  layout.headerHeight = anyActor ? 52 : 32;
  double row = kMargin + layout.headerHeight + 12;
  for (const auto& event : model.events) {
    layout.rowTops.push_back(row);
    row += event.isNote ? kNoteRow : (event.from == event.to ? kSelfMessageRow : kMessageRow);
    layout.notes.push_back(event.isNote ? noteSpan(event, layout.centres) : std::nullopt);
  }
  keepNotesInside(layout);
  layout.lifelineEnd = row + 8;
  layout.height = layout.lifelineEnd + layout.headerHeight + kMargin;
  return layout;
}

}  // namespace vellit::mermaid
