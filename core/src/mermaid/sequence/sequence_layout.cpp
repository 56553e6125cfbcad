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

double textWidth(std::string_view text) { return static_cast<double>(textLength(text)) * kCharWidth; }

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
  }
  layout.lifelineEnd = row + 8;
  layout.height = layout.lifelineEnd + layout.headerHeight + kMargin;
  return layout;
}

}  // namespace vellit::mermaid
