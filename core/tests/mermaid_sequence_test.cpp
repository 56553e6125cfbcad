// Sequence diagrams: participants, messages and notes, and their column layout.
#include <gtest/gtest.h>

#include "../src/mermaid/diagram_source.hpp"
#include "../src/mermaid/sequence/sequence_model.hpp"
#include "support/mermaid_test_support.hpp"

namespace vellit::mermaid {
namespace {

using vellit::testing::attribute;
using vellit::testing::svgOf;
using vellit::testing::tagsNamed;
using vellit::testing::tagsOfClass;

// Prepends the sequence header so DiagramSource splits the body into statements exactly as a full
// source would be, then runs the parser alone.
SequenceModel parse(std::string_view body) {
  const DiagramSource prepared("sequenceDiagram\n" + std::string(body));
  return parseSequence(prepared.statements());
}

// A box 80 wide with a left margin of 24 puts Alice's lifeline at 24 + 40 = 64; the next column
// lies 230 further right.
TEST(MermaidSequence, LaysOutTheWorkedExample) {
  const std::string svg = svgOf("sequenceDiagram\nparticipant A as Alice\nactor B\nA->>B: Hello there");
  EXPECT_EQ(attribute(tagsNamed(svg, "svg")[0], "viewBox"), "0 0 358 212");
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__lifeline"),
            (std::vector<std::string>{"<line class=\"tm-mermaid__lifeline\" x1=\"64\" y1=\"76\" x2=\"64\" y2=\"136\"/>",
                                      "<line class=\"tm-mermaid__lifeline\" x1=\"294\" y1=\"76\" x2=\"294\" y2=\"136\"/>"}));
  // Alice's box is centred in the 52-high band the actor needs; B is a stick figure.
  EXPECT_NE(svg.find("<rect class=\"tm-mermaid__seq-box\" x=\"24\" y=\"34\" width=\"80\" height=\"32\" rx=\"4\"/>"
                     "<text class=\"tm-mermaid__seq-box-text\" x=\"64\" y=\"50\" text-anchor=\"middle\" "
                     "dominant-baseline=\"central\">Alice</text>"),
            std::string::npos);
  // The stick figure's head sits near the top of the 52-high band, which starts at 24.
  EXPECT_NE(svg.find("<circle class=\"tm-mermaid__actor\" cx=\"294\" cy=\"31\" r=\"6\"/>"), std::string::npos);
  // The actor's name is drawn below the figure, at y 74, instead of being centred in a box.
  EXPECT_NE(svg.find("<text class=\"tm-mermaid__seq-box-text\" x=\"294\" y=\"74\" text-anchor=\"middle\">B</text>"),
            std::string::npos);
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__actor").size(), 10u);  // top and bottom
  // The arrow stops 8 short of the receiver's lifeline, at 286, leaving room for the marker.
  EXPECT_NE(svg.find("<line class=\"tm-mermaid__msg\" x1=\"64\" y1=\"108\" x2=\"286\" y2=\"108\" "
                     "marker-end=\"url(#tm-mmd-seq-"),
            std::string::npos);
  // The message text is centred between the two lifelines, (64 + 294) / 2 = 179, and sits 6 above
  // the line.
  EXPECT_NE(svg.find("<text class=\"tm-mermaid__msg-text\" x=\"179\" y=\"102\" text-anchor=\"middle\">Hello there</text>"),
            std::string::npos);
}

// One or two dashes set the line style, and the ending sets the head: none for ">", an arrow for
// ">>" or ")", a cross for "x".
TEST(MermaidSequence, ReadsArrowsAndSkipsWhatItCannotDraw) {
  struct Case {
    std::string_view statement;
    bool dashed;
    ArrowHead head;
  };
  const Case cases[] = {
      {"A->B: x", false, ArrowHead::None},   {"A-->B: x", true, ArrowHead::None},
      {"A->>B: x", false, ArrowHead::Arrow}, {"A-->>B: x", true, ArrowHead::Arrow},
      {"A-)B: x", false, ArrowHead::Arrow},  {"A--)B: x", true, ArrowHead::Arrow},
      {"A-xB: x", false, ArrowHead::Cross},  {"A--xB: x", true, ArrowHead::Cross},
      {"A ->> +B : x", false, ArrowHead::Arrow}, {"a.b_1 ->> -c:", false, ArrowHead::Arrow},
  };
  for (const auto& c : cases) {
    const SequenceModel model = parse(c.statement);
    ASSERT_EQ(model.events.size(), 1u) << c.statement;
    EXPECT_EQ(model.events[0].dashed, c.dashed) << c.statement;
    EXPECT_EQ(model.events[0].head, c.head) << c.statement;
  }
  // "A->>B" has no colon and is skipped along with the nonsense line, so only A and end are
  // registered.
  const SequenceModel skipped = parse("A->>B\nnonsense here\nend->>A: x");
  EXPECT_EQ(skipped.events.size(), 1u);  // "end" followed by an arrow is a participant
  EXPECT_EQ(skipped.participants.size(), 2u);
}

TEST(MermaidSequence, RegistersParticipantsOnceKeepingLabelsAndActors) {
  // Keywords and "as" are matched without regard to case, an id may contain a space, and a message
  // registers an unknown receiver.
  const SequenceModel model = parse(
      "participant A as Alice\nparticipant A\nactor B\nparticipant B as Bob\nparticipant Carol Smith\nA->>Z: hi\n"
      "PARTICIPANT q AS Q");
  ASSERT_EQ(model.participants.size(), 5u);
  // Redeclaring A without an alias keeps the label given first.
  EXPECT_EQ(model.participants[0].label, "Alice");
  EXPECT_EQ(model.participants[1].label, "Bob");
  EXPECT_TRUE(model.participants[1].actor);  // declaring it a participant later keeps the actor
  EXPECT_EQ(model.participants[2].id, "Carol Smith");
  EXPECT_EQ(model.participants[3].id, "Z");
  EXPECT_EQ(model.participants[4].label, "Q");
}

TEST(MermaidSequence, DrawsSelfMessagesAndCrosses) {
  // The second message loops back onto B, and the third ends in a cross.
  const std::string svg = svgOf("sequenceDiagram\nA->>B: hi\nB->B: think\nA-xB: lost");
  // Rows: 40 (message) + 54 (self) + 40 (message) from 24 + 32 + 12; lifelines end 8 below.
  EXPECT_EQ(attribute(tagsOfClass(svg, "tm-mermaid__lifeline")[0], "y2"), "210");
  // The self message leaves B's lifeline, bulges 40 right and returns 22 lower; its text starts 6
  // past the bulge, halfway down.
  EXPECT_NE(svg.find("<path class=\"tm-mermaid__msg\" d=\"M 294 116 C 334 116, 334 138, 294 138\" fill=\"none\"/>"
                     "<text class=\"tm-mermaid__msg-text\" x=\"340\" y=\"127\" dominant-baseline=\"central\">think</text>"),
            std::string::npos);
  // The self message's text on the last lifeline widens the drawing: 340 + 5 × 7 + 24.
  EXPECT_EQ(attribute(tagsNamed(svg, "svg")[0], "width"), "399");
  // The cross is two 10-by-10 diagonals centred on B's lifeline at the message's row.
  EXPECT_NE(svg.find("<line class=\"tm-mermaid__msg\" x1=\"64\" y1=\"182\" x2=\"286\" y2=\"182\"/>"
                     "<line class=\"tm-mermaid__msg\" x1=\"289\" y1=\"177\" x2=\"299\" y2=\"187\"/>"
                     "<line class=\"tm-mermaid__msg\" x1=\"289\" y1=\"187\" x2=\"299\" y2=\"177\"/>"),
            std::string::npos);
}

TEST(MermaidSequence, ReadsFramesDividersAndNesting) {
  // A trailing extra "end" closes nothing, and a rect whose argument is not a colour must still
  // open a frame.
  const SequenceModel model = parse(
      "A->>B: x\nloop Every minute\nalt ok\nA->>B: y\nelse failed\nA->>B: z\nend\nend\nrect rgb(1, 2, 3)\nend\n"
      "par one\nand two\nend\ncritical c\noption o\nend\nbreak stop\nend\nopt\nend\nrect \"/><script>\nend\nend");
  std::string trace;
  for (const auto& e : model.events) {
    // Indexed by the kind's underlying value, so this table must follow the declaration order of
    // EventKind's enumerators.
    static constexpr const char* kNames[] = {"m", "n", "[", "|", "]", "+", "-"};
    trace += kNames[static_cast<int>(e.kind)];
    if (e.kind == EventKind::FrameOpen || e.kind == EventKind::FrameDivider) trace += "(" + e.text + ")";
  }
  // alt's else, par's and, and critical's option all become dividers; opt with no label gives an
  // empty label.
  EXPECT_EQ(trace, "m[(Every minute)[(ok)m|(failed)m]][()][(one)|(two)][(c)|(o)][(stop)][()][()]");
  // Loop, alt, rect, par, critical, break, opt and the second rect, one frame each.
  ASSERT_EQ(model.frames.size(), 8u);
  EXPECT_EQ(model.frames[1].keyword, "alt");
  EXPECT_EQ(model.frames[2].colour, "rgb(1, 2, 3)");
  EXPECT_EQ(model.frames[7].colour, "");  // not a colour: never written into an attribute
  // A frame left open ends with the diagram.
  const SequenceModel open = parse("loop forever\nA->>B: x");
  EXPECT_EQ(open.events.back().kind, EventKind::FrameClose);
}

TEST(MermaidSequence, DrawsFramesAroundWhatTheyHold) {
  // The frame opens after the first message and holds two messages, split by the else.
  const std::string svg = svgOf("sequenceDiagram\nA->>B: before\nalt ok\nA->>B: y\nelse no<br/>really\nB-->>A: z\nend");
  const auto frames = tagsOfClass(svg, "tm-mermaid__seq-frame");
  ASSERT_EQ(frames.size(), 1u);
  // From the open row (68 + 40, plus 4) to the close row; 14 beyond the lifelines it spans.
  EXPECT_EQ(attribute(frames[0], "x"), "50");
  EXPECT_EQ(attribute(frames[0], "y"), "112");
  EXPECT_EQ(attribute(frames[0], "width"), "258");
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__seq-frame-divider").size(), 1u);
  EXPECT_NE(svg.find(">alt</text>"), std::string::npos);
  // The section label is drawn in brackets beside the keyword.
  EXPECT_NE(svg.find(">[ok]</text>"), std::string::npos);
  EXPECT_NE(svg.find(">[no</tspan>"), std::string::npos);  // the divider label breaks at <br/>
  EXPECT_NE(svg.find(">really]</tspan>"), std::string::npos);
}

TEST(MermaidSequence, ActivationsNumbersCreationAndGroups) {
  // autonumber 10 5 starts at 10 and adds 5 per message, and autonumber off numbers later messages
  // 0.
  const SequenceModel model = parse(
      "autonumber 10 5\nbox Aqua Front end\nparticipant A\nend\nA->>+B: one\nactivate B\nB-->>-A: two\n"
      "deactivate B\ncreate participant C\nA->>C: three\ndestroy C\nC-xA: four\nautonumber off\nA->>B: five");
  ASSERT_EQ(model.participants.size(), 3u);
  // A is declared inside the box and joins group 0; B first appears outside any box and gets -1.
  EXPECT_EQ(model.participants[0].group, 0);
  EXPECT_EQ(model.participants[1].group, -1);
  EXPECT_EQ(model.groups[0].colour, "Aqua");
  EXPECT_EQ(model.groups[0].label, "Front end");
  // createdBy and destroyedBy are event indices: the activate and deactivate lines are events 1
  // and 3, so "three" is 4 and "four" is 5.
  EXPECT_EQ(model.participants[2].createdBy, 4);
  EXPECT_EQ(model.participants[2].destroyedBy, 5);
  std::vector<int> numbers;
  for (const auto& e : model.events)
    if (e.kind == EventKind::Message) numbers.push_back(e.number);
  EXPECT_EQ(numbers, (std::vector<int>{10, 15, 20, 25, 0}));
  EXPECT_TRUE(model.events[0].activatesReceiver);
  // "-A" deactivates the sender, B, not the receiver.
  EXPECT_TRUE(model.events[2].deactivatesSender);

  const SequenceLayout layout = layoutSequence(model);
  // B is activated by "+B" and again by "activate B", so two bars stack; "-A" then closes the
  // inner one.
  ASSERT_EQ(layout.bars.size(), 2u);  // the inner one (explicit) ends first, one step to the right
  EXPECT_EQ(layout.bars[0].depth, 1);
  EXPECT_EQ(layout.bars[1].depth, 0);
  EXPECT_LT(layout.headTops[1], layout.headTops[2]);         // C comes in at its first message
  EXPECT_LT(layout.lifelineEnds[2], layout.lifelineEnd);     // and its lifeline ends where it is destroyed
  EXPECT_TRUE(layout.groups[0].drawn);

  const std::string svg = svgOf("sequenceDiagram\nautonumber\nA->>B: one\ndestroy B\nA-xB: two");
  // Plain autonumber numbers both messages.
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__seq-number").size(), 2u);
  // Two top heads plus A's bottom head.
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__seq-box").size(), 3u);  // B has no bottom head
}

TEST(MermaidSequence, LabelsBreakAtBrTagsAndMakeRoom) {
  // The same diagram without and with line breaks in the label, the message and the note, so the
  // height difference isolates the breaks.
  const std::string one = svgOf("sequenceDiagram\nparticipant A as Alice\nA->>B: hi\nNote over A: n");
  const std::string two = svgOf("sequenceDiagram\nparticipant A as Ali<br>ce\nA->>B: h<BR/>i\nNote over A: n<br />m");
  EXPECT_NE(two.find("<tspan x=\"64\" dy=\"-9px\">Ali</tspan><tspan x=\"64\" dy=\"18px\">ce</tspan>"), std::string::npos);
  EXPECT_NE(two.find("dy=\"-18px\">h</tspan>"), std::string::npos);  // message lines grow upward
  // A two-line note and box are each one 18-high line taller than their single-line size.
  EXPECT_EQ(attribute(tagsOfClass(two, "tm-mermaid__note")[0], "height"), "48");
  EXPECT_EQ(attribute(tagsOfClass(two, "tm-mermaid__seq-box")[0], "height"), "50");
  // Taller heads (18), one more message line (18) and note line (18).
  const auto height = [](const std::string& svg) { return std::stod(attribute(tagsNamed(svg, "svg")[0], "height")); };
  EXPECT_EQ(height(two) - height(one), 18 * 2 + 18 + 18);
}

TEST(MermaidSequence, PlacesNotesBesideAndOverLifelines) {
  // Note keywords are case-insensitive; rows start at 68 and each note takes 38.
  const std::string svg = svgOf(
      "sequenceDiagram\nparticipant A\nparticipant B\nNote over A,B: x\nnote right of A: hello\nNOTE LEFT OF B: hi\n"
      "Note over B: a wider note");
  const auto notes = tagsOfClass(svg, "tm-mermaid__note");
  ASSERT_EQ(notes.size(), 4u);
  const auto box = [](const std::string& tag) {
    return attribute(tag, "x") + " " + attribute(tag, "y") + " " + attribute(tag, "width");
  };
  // A is at 64 and B at 294: 64 - 30 = 34 and 230 + 60 = 290.
  EXPECT_EQ(box(notes[0]), "34 68 290");   // the span between the lifelines plus 30 each side
  EXPECT_EQ(box(notes[1]), "76 106 59");   // 12 right of A, 5 × 7 + 24 wide
  // "hi" is 2 × 7 + 24 = 38 wide, so x = 294 - 12 - 38 = 244.
  EXPECT_EQ(box(notes[2]), "244 144 38");  // ending 12 left of B
  // "a wider note" is 12 × 7 + 24 = 108 wide, centred on 294 to start at 240.
  EXPECT_EQ(box(notes[3]), "240 182 108");  // widened about B to fit its text
  // The widened note ends at 348, plus the margin of 24.
  EXPECT_EQ(attribute(tagsNamed(svg, "svg")[0], "width"), "372");  // and the diagram with it
}

TEST(MermaidSequence, NotesPastTheLeftEdgeMoveTheDrawingRight) {
  const std::string svg = svgOf("sequenceDiagram\nA->>B: x\nnote left of A: hello");
  // The note would start at 64 - 12 - 59 = -7: everything moves right by 31.
  const auto note = tagsOfClass(svg, "tm-mermaid__note").at(0);
  // Shifted by 31, the note starts at the left margin of 24.
  EXPECT_EQ(attribute(note, "x"), "24");
  // Every lifeline moves with it: 64 + 31.
  EXPECT_EQ(attribute(tagsOfClass(svg, "tm-mermaid__lifeline")[0], "x1"), "95");
  // The worked example's 358 plus the 31 shift.
  EXPECT_EQ(attribute(tagsNamed(svg, "svg")[0], "width"), "389");
}

TEST(MermaidSequence, ColumnsPartForLongMessages) {
  // 10 characters need 10 × 7 + 50 = 120, below the least gap of 150, so the default spacing
  // stays.
  const std::string shortGap = svgOf("sequenceDiagram\nA->>B: " + std::string(10, 'x'));
  const std::string wide = svgOf("sequenceDiagram\nA->>B: " + std::string(30, 'x'));
  const std::string capped = svgOf("sequenceDiagram\nA->>B: " + std::string(100, 'x'));
  const auto secondLifeline = [](const std::string& svg) { return attribute(tagsOfClass(svg, "tm-mermaid__lifeline")[1], "x1"); };
  EXPECT_EQ(secondLifeline(shortGap), "294");  // 64 + 80 + 150
  EXPECT_EQ(secondLifeline(wide), "404");      // gap 30 × 7 + 50 = 260
  // Beyond a gap of 360, only the gap the message spans widens, enough for its text.
  EXPECT_EQ(secondLifeline(capped), "788");    // 64 + 100 × 7 + 24
}

// The message lacks a colon and the note has no target, so neither registers a participant and
// rendering fails.
TEST(MermaidSequence, NeedsAParticipant) {
  EXPECT_EQ(renderMermaid("sequenceDiagram\nA->>B\nNote over : x").error, "No participants found in sequence diagram.");
}

}  // namespace
}  // namespace vellit::mermaid
