// A sequence diagram: participants in columns and the events between them, row by row.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellit::mermaid {

struct Participant {
  std::string id;
  std::string label;
  bool actor = false;
};

enum class NotePlacement { Left, Right, Over };
enum class ArrowHead { Arrow, Cross, None };

struct SequenceEvent {
  bool isNote = false;
  // A note: where it sits relative to its targets.
  NotePlacement placement = NotePlacement::Over;
  std::vector<int> targets;
  // A message: sender and receiver.
  int from = 0;
  int to = 0;
  bool dashed = false;
  ArrowHead head = ArrowHead::None;
  std::string text;
};

struct SequenceModel {
  std::vector<Participant> participants;  // in order of first mention
  std::vector<SequenceEvent> events;      // in source order
};

SequenceModel parseSequence(const std::vector<std::string_view>& statements);

struct NoteSpan {
  double left = 0;
  double right = 0;
};

// Geometry of a laid-out sequence diagram.
struct SequenceLayout {
  std::vector<double> boxWidths;
  std::vector<double> centres;  // lifeline x of each participant
  std::vector<double> rowTops;  // one per event
  std::vector<std::optional<NoteSpan>> notes;  // one per event; none for messages and target-less notes
  double headerHeight = 0;      // 52 with an actor, else 32
  double lifelineEnd = 0;       // where lifelines stop and the bottom heads start
  double width = 0;
  double height = 0;
};

SequenceLayout layoutSequence(const SequenceModel& model);

std::string writeSequence(const SequenceModel& model, const SequenceLayout& layout);

}  // namespace vellit::mermaid
