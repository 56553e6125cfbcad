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

SequenceModel parse(std::string_view body) {
  const DiagramSource prepared("sequenceDiagram\n" + std::string(body));
  return parseSequence(prepared.statements());
}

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
  EXPECT_NE(svg.find("<circle class=\"tm-mermaid__actor\" cx=\"294\" cy=\"31\" r=\"6\"/>"), std::string::npos);
  EXPECT_NE(svg.find("<text class=\"tm-mermaid__seq-box-text\" x=\"294\" y=\"74\" text-anchor=\"middle\">B</text>"),
            std::string::npos);
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__actor").size(), 10u);  // top and bottom
  EXPECT_NE(svg.find("<line class=\"tm-mermaid__msg\" x1=\"64\" y1=\"108\" x2=\"286\" y2=\"108\" "
                     "marker-end=\"url(#tm-mmd-seq-"),
            std::string::npos);
  EXPECT_NE(svg.find("<text class=\"tm-mermaid__msg-text\" x=\"179\" y=\"102\" text-anchor=\"middle\">Hello there</text>"),
            std::string::npos);
}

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
  const SequenceModel skipped = parse("A->>B\nloop every minute\nA->>B: x\nend\nalt ok\nelse no\nrect rgb(0,0,0)\n"
                                      "activate A\nautonumber\nbox Aqua\nnonsense here");
  EXPECT_EQ(skipped.events.size(), 1u);
  EXPECT_EQ(skipped.participants.size(), 2u);
}

TEST(MermaidSequence, RegistersParticipantsOnceKeepingLabelsAndActors) {
  const SequenceModel model = parse(
      "participant A as Alice\nparticipant A\nactor B\nparticipant B as Bob\nparticipant Carol Smith\nA->>Z: hi\n"
      "PARTICIPANT q AS Q");
  ASSERT_EQ(model.participants.size(), 5u);
  EXPECT_EQ(model.participants[0].label, "Alice");
  EXPECT_EQ(model.participants[1].label, "Bob");
  EXPECT_TRUE(model.participants[1].actor);  // declaring it a participant later keeps the actor
  EXPECT_EQ(model.participants[2].id, "Carol Smith");
  EXPECT_EQ(model.participants[3].id, "Z");
  EXPECT_EQ(model.participants[4].label, "Q");
}

TEST(MermaidSequence, DrawsLoopsCrossesAndBlocksWithoutRows) {
  const std::string svg = svgOf("sequenceDiagram\nA->>B: hi\nloop every minute\nB->B: think\nend\nA-xB: lost");
  // Rows: 40 (message) + 54 (self) + 40 (message) from 24 + 32 + 12; lifelines end 8 below.
  EXPECT_EQ(attribute(tagsOfClass(svg, "tm-mermaid__lifeline")[0], "y2"), "210");
  EXPECT_NE(svg.find("<path class=\"tm-mermaid__msg\" d=\"M 294 116 C 334 116, 334 138, 294 138\" fill=\"none\"/>"
                     "<text class=\"tm-mermaid__msg-text\" x=\"340\" y=\"127\" dominant-baseline=\"central\">think</text>"),
            std::string::npos);
  EXPECT_NE(svg.find("<line class=\"tm-mermaid__msg\" x1=\"64\" y1=\"182\" x2=\"286\" y2=\"182\"/>"
                     "<line class=\"tm-mermaid__msg\" x1=\"289\" y1=\"177\" x2=\"299\" y2=\"187\"/>"
                     "<line class=\"tm-mermaid__msg\" x1=\"289\" y1=\"187\" x2=\"299\" y2=\"177\"/>"),
            std::string::npos);
}

TEST(MermaidSequence, PlacesNotesBesideAndOverLifelines) {
  const std::string svg = svgOf(
      "sequenceDiagram\nparticipant A\nparticipant B\nNote over A,B: x\nnote right of A: hello\nNOTE LEFT OF B: hi\n"
      "Note over B: a wider note");
  const auto notes = tagsOfClass(svg, "tm-mermaid__note");
  ASSERT_EQ(notes.size(), 4u);
  const auto box = [](const std::string& tag) {
    return attribute(tag, "x") + " " + attribute(tag, "y") + " " + attribute(tag, "width");
  };
  EXPECT_EQ(box(notes[0]), "34 68 290");   // the span between the lifelines plus 30 each side
  EXPECT_EQ(box(notes[1]), "76 106 59");   // 12 right of A, 5 × 7 + 24 wide
  EXPECT_EQ(box(notes[2]), "244 144 38");  // ending 12 left of B
  EXPECT_EQ(box(notes[3]), "240 182 108");  // widened about B to fit its text
  EXPECT_EQ(attribute(tagsNamed(svg, "svg")[0], "width"), "372");  // and the diagram with it
}

TEST(MermaidSequence, NotesPastTheLeftEdgeMoveTheDrawingRight) {
  const std::string svg = svgOf("sequenceDiagram\nA->>B: x\nnote left of A: hello");
  // The note would start at 64 - 12 - 59 = -7: everything moves right by 31.
  const auto note = tagsOfClass(svg, "tm-mermaid__note").at(0);
  EXPECT_EQ(attribute(note, "x"), "24");
  EXPECT_EQ(attribute(tagsOfClass(svg, "tm-mermaid__lifeline")[0], "x1"), "95");
  EXPECT_EQ(attribute(tagsNamed(svg, "svg")[0], "width"), "389");
}

TEST(MermaidSequence, ColumnsPartForLongMessages) {
  const std::string shortGap = svgOf("sequenceDiagram\nA->>B: " + std::string(10, 'x'));
  const std::string wide = svgOf("sequenceDiagram\nA->>B: " + std::string(30, 'x'));
  const std::string capped = svgOf("sequenceDiagram\nA->>B: " + std::string(100, 'x'));
  const auto secondLifeline = [](const std::string& svg) { return attribute(tagsOfClass(svg, "tm-mermaid__lifeline")[1], "x1"); };
  EXPECT_EQ(secondLifeline(shortGap), "294");  // 64 + 80 + 150
  EXPECT_EQ(secondLifeline(wide), "404");      // gap 30 × 7 + 50 = 260
  EXPECT_EQ(secondLifeline(capped), "504");    // gap at most 360
}

TEST(MermaidSequence, NeedsAParticipant) {
  EXPECT_EQ(renderMermaid("sequenceDiagram\nA->>B\nNote over : x").error, "No participants found in sequence diagram.");
}

}  // namespace
}  // namespace vellit::mermaid
