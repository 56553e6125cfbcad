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
  int group = -1;        // the box group it was declared in
  int createdBy = -1;    // the message event that creates it: its head is drawn there
  int destroyedBy = -1;  // the message event that ends its lifeline with a cross
};

enum class NotePlacement { Left, Right, Over };
enum class ArrowHead { Arrow, Cross, None };

// Frames (loop, alt, opt, par, critical, break, rect) open, are divided (else, and,
// option) and close as events of their own, so that they take rows in source order.
enum class EventKind { Message, Note, FrameOpen, FrameDivider, FrameClose, Activate, Deactivate };

struct SequenceEvent {
  EventKind kind = EventKind::Message;
  // A note: where it sits relative to its targets.
  NotePlacement placement = NotePlacement::Over;
  std::vector<int> targets;
  // A message: sender and receiver (an activation event: `from` is the participant).
  int from = 0;
  int to = 0;
  bool dashed = false;
  ArrowHead head = ArrowHead::None;
  bool activatesReceiver = false;  // "+" before the receiver
  bool deactivatesSender = false;  // "-" before the receiver
  int number = 0;                  // the message's number under autonumber, else 0
  int frame = -1;                  // frame events: the frame's index
  std::string text;                // message or note text; a frame's or divider's label
};

struct SequenceFrame {
  std::string keyword;  // "loop", "alt" …; "rect" frames are coloured backgrounds
  std::string colour;   // a rect's fill
};

struct ParticipantGroup {
  std::string label;
  std::string colour;  // empty: the neutral tint
};

struct SequenceModel {
  std::vector<Participant> participants;  // in order of first mention
  std::vector<SequenceEvent> events;      // in source order
  std::vector<SequenceFrame> frames;      // in order of opening
  std::vector<ParticipantGroup> groups;   // box groups in source order
};

SequenceModel parseSequence(const std::vector<std::string_view>& statements);

struct NoteSpan {
  double left = 0;
  double right = 0;
};

struct FrameBox {
  double left = 0, right = 0, top = 0, bottom = 0;
  std::vector<double> dividers;  // y of each divider, in order
};

struct ActivationBar {
  int participant = 0;
  int depth = 0;  // nested activations are drawn offset to the right
  double top = 0, bottom = 0;
};

struct GroupBox {
  double left = 0, right = 0;
  bool drawn = false;  // a group without members is not drawn
};

// Geometry of a laid-out sequence diagram.
struct SequenceLayout {
  std::vector<double> boxWidths;
  std::vector<double> centres;       // lifeline x of each participant
  std::vector<double> headTops;      // top of each participant's upper head band
  std::vector<double> lifelineEnds;  // where each lifeline stops
  std::vector<double> rowTops;       // one per event
  std::vector<std::optional<NoteSpan>> notes;  // one per event; none for other events and target-less notes
  std::vector<FrameBox> frames;      // one per frame
  std::vector<ActivationBar> bars;
  std::vector<GroupBox> groups;      // one per participant group
  double headerHeight = 0;      // the tallest head: 52 with a one-line actor, else 32 for one-line labels
  double lifelineEnd = 0;       // where lifelines stop and the bottom heads start
  double width = 0;
  double height = 0;
};

SequenceLayout layoutSequence(const SequenceModel& model);

// The width of the tab that shows a frame's keyword at its top left corner.
double frameTabWidth(std::string_view keyword);

std::string writeSequence(const SequenceModel& model, const SequenceLayout& layout);

}  // namespace vellit::mermaid
