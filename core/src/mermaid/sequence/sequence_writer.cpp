/*
 * Turns a parsed SequenceModel and its computed SequenceLayout into SVG markup. SequenceWriter
 * takes every position from the layout, indexed by participant, event, frame or group in the
 * model's order, so the two must describe the same diagram. write() emits elements in a fixed
 * order, since later elements paint over earlier ones, and it defines one arrow marker that
 * messages reference by id. The small helpers and private methods each append one kind of element
 * to a shared output string that write() returns.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "../layered/graph_writer.hpp"
#include "../toolkit/marker_counter.hpp"
#include "../toolkit/source_text.hpp"
#include "../toolkit/svg_builder.hpp"
#include "../toolkit/text_measure.hpp"
#include "sequence_model.hpp"

namespace vellit::mermaid {

namespace {

// Height of a one-line note; note() adds kLineHeight for each further line.
constexpr double kNoteHeight = 30;
// Half the size of the cross drawn at a message's cross head; kDestroyArm is the larger cross that
// ends a destroyed lifeline.
constexpr double kCrossArm = 5;
constexpr double kDestroyArm = 9;
// Height of a frame's keyword tab, whose lower right corner is cut off by 6.
constexpr double kTabHeight = 20;
// Width of an activation bar; nested bars shift right by half of it per depth.
constexpr double kBarWidth = 10;
constexpr std::string_view kFrameStroke = "#94a3b8";
constexpr std::string_view kTabFill = "#e2e8f0";
constexpr std::string_view kFont = "system-ui, sans-serif";

// Box heads are at least 32 high. They grow by kLineHeight per label line once the lines times
// kLineHeight plus 14 exceed 32.
double boxHeight(const Participant& p) {
  return std::max(32.0, static_cast<double>(labelLineCount(p.label)) * kLineHeight + 14);
}

void line(std::string& out, std::string_view cls, Point a, Point b) {
  Tag(out, "line").attr("class", cls).num("x1", a.x).num("y1", a.y).num("x2", b.x).num("y2", b.y).close();
}

// Two diagonals through `at`, each reaching `arm` out in x and y, so the default of 5 draws a 10
// by 10 cross.
void cross(std::string& out, Point at, double arm = kCrossArm) {
  line(out, "tm-mermaid__msg", {at.x - arm, at.y - arm}, {at.x + arm, at.y + arm});
  line(out, "tm-mermaid__msg", {at.x - arm, at.y + arm}, {at.x + arm, at.y - arm});
}

class SequenceWriter {
 public:
  // Only references are kept, so the model and layout must outlive the writer.
  SequenceWriter(const SequenceModel& model, const SequenceLayout& layout) : model_(model), layout_(layout) {}

  std::string write() {
    // About what a participant's heads and lifeline and an event's elements take, so the
    // markup is not copied each time it outgrows its buffer.
    out_.reserve(1024 + model_.participants.size() * 600 + model_.events.size() * 250);
    openEnvelope(out_, layout_.width, layout_.height);
    // Messages point their marker-end at this id, so it is taken before any message is written.
    markerId_ = nextMarkerId("tm-mmd-seq-");
    out_ += "<defs>";
    writeArrowMarker(out_, markerId_);
    out_ += "</defs>";
    // Group boxes and rect backgrounds come first so lifelines, bars, frames, heads, notes and
    // messages paint over them.
    for (std::size_t g = 0; g < model_.groups.size(); ++g) group(g);
    for (std::size_t f = 0; f < model_.frames.size(); ++f)
      if (model_.frames[f].keyword == "rect") colouredFrame(f);
    for (std::size_t i = 0; i < model_.participants.size(); ++i) {
      const double c = layout_.centres[i];
      // Each lifeline starts under its own upper head and stops at its own end from the layout.
      line(out_, "tm-mermaid__lifeline", {c, layout_.headTops[i] + layout_.headerHeight}, {c, layout_.lifelineEnds[i]});
    }
    for (const auto& bar : layout_.bars) activation(bar);
    // Only frame events have frame >= 0, so each frame gets its open, divider and close events in
    // source order, which frame() needs to pair dividers with box.dividers.
    std::vector<std::vector<const SequenceEvent*>> frameEvents(model_.frames.size());
    for (const auto& event : model_.events)
      if (event.frame >= 0) frameEvents[static_cast<std::size_t>(event.frame)].push_back(&event);
    for (std::size_t f = 0; f < model_.frames.size(); ++f)
      if (model_.frames[f].keyword != "rect") frame(f, frameEvents[f]);
    for (std::size_t i = 0; i < model_.participants.size(); ++i) {
      head(i, layout_.headTops[i]);
      // The lower head sits at the shared lifelineEnd. For a destroyed participant, a larger cross
      // at its own lifeline end takes the lower head's place.
      if (model_.participants[i].destroyedBy < 0) head(i, layout_.lifelineEnd);
      else cross(out_, {layout_.centres[i], layout_.lifelineEnds[i]}, kDestroyArm);
    }
    for (std::size_t e = 0; e < model_.events.size(); ++e) {
      const auto& event = model_.events[e];
      if (event.kind == EventKind::Note) {
        // Notes without a span, that is without targets, are skipped. Activation and frame events
        // were drawn earlier through bars and frame boxes and draw nothing here.
        if (layout_.notes[e]) note(event, *layout_.notes[e], layout_.rowTops[e]);
      } else if (event.kind == EventKind::Message) {
        // A message to its own sender becomes a loop instead of a straight line.
        if (event.from == event.to) selfMessage(event, layout_.rowTops[e]);
        else message(event, layout_.rowTops[e]);
      }
    }
    closeEnvelope(out_);
    return std::move(out_);
  }

 private:
  double centre(int participant) const { return layout_.centres[static_cast<std::size_t>(participant)]; }

  // The participant's box, or stick figure for an actor, in the header band starting at `band`.
  void head(std::size_t i, double band) {
    const Participant& p = model_.participants[i];
    const double c = layout_.centres[i];
    const double h = layout_.headerHeight;
    if (!p.actor) {
      const double boxH = boxHeight(p);
      // The box is centred vertically in the head band: with a header 52 high and a 32-high box,
      // its top is band + 10.
      const double top = band + (h - boxH) / 2;
      const double w = layout_.boxWidths[i];
      Tag(out_, "rect").attr("class", "tm-mermaid__seq-box").num("x", c - w / 2).num("y", top).num("width", w)
          .num("height", boxH).attr("rx", "4").close();
      Tag(out_, "text").attr("class", "tm-mermaid__seq-box-text").num("x", c).num("y", top + boxH / 2)
          .attr("text-anchor", "middle").attr("dominant-baseline", "central").lines(p.label, c, Tag::Stack::Centred);
      return;
    }
    // An actor is a stick figure at fixed offsets below the band top: the head circle at 7,
    // shoulders at 17, hips at 27, feet at 37. Its label is placed at band + h - 2 and stacked
    // upward.
    const std::string_view cls = "tm-mermaid__actor";
    Tag(out_, "circle").attr("class", cls).num("cx", c).num("cy", band + 7).attr("r", "6").close();
    line(out_, cls, {c, band + 13}, {c, band + 27});
    line(out_, cls, {c - 9, band + 17}, {c + 9, band + 17});
    line(out_, cls, {c, band + 27}, {c - 8, band + 37});
    line(out_, cls, {c, band + 27}, {c + 8, band + 37});
    Tag(out_, "text").attr("class", "tm-mermaid__seq-box-text").num("x", c).num("y", band + h - 2)
        .attr("text-anchor", "middle").lines(p.label, c, Tag::Stack::Upward);
  }

  void note(const SequenceEvent& event, const NoteSpan& span, double row) {
    // A one-line note is kNoteHeight high, and each extra line of text adds kLineHeight.
    const double height = kNoteHeight + static_cast<double>(labelLineCount(event.text) - 1) * kLineHeight;
    Tag(out_, "rect").attr("class", "tm-mermaid__note").num("x", span.left).num("y", row)
        .num("width", span.right - span.left).num("height", height).attr("rx", "3").close();
    Tag(out_, "text").attr("class", "tm-mermaid__note-text").num("x", (span.left + span.right) / 2)
        .num("y", row + height / 2).attr("text-anchor", "middle").attr("dominant-baseline", "central")
        .lines(event.text, (span.left + span.right) / 2, Tag::Stack::Centred);
  }

  void lineAttributes(Tag& tag, const SequenceEvent& event) {
    if (event.dashed) tag.attr("stroke-dasharray", "5 4");
    // Only arrow heads use the marker. The caller draws a cross head separately, and a plain head
    // adds nothing.
    if (event.head == ArrowHead::Arrow) tag.attr("marker-end", "url(#" + markerId_ + ")");
  }

  void message(const SequenceEvent& event, double row) {
    // The line runs 20 below the row top, and its text sits 6 above the line, centred between the
    // two lifelines.
    const double y = row + 20;
    const double from = centre(event.from), to = centre(event.to);
    // The line stops kArrowGap short of the receiver on the sender's side: from 100 to 300 it ends
    // at 300 - kArrowGap, and from 300 to 100 at 100 + kArrowGap. A cross head is still drawn on
    // the receiver's lifeline itself.
    const double end = to + (to > from ? -kArrowGap : kArrowGap);
    Tag tag(out_, "line");
    tag.attr("class", "tm-mermaid__msg").num("x1", from).num("y1", y).num("x2", end).num("y2", y);
    lineAttributes(tag, event);
    tag.close();
    if (event.head == ArrowHead::Cross) cross(out_, {to, y});
    Tag(out_, "text").attr("class", "tm-mermaid__msg-text").num("x", (from + to) / 2).num("y", y - 6)
        .attr("text-anchor", "middle").lines(event.text, (from + to) / 2, Tag::Stack::Upward);
    number(event, {from, y});
  }

  // The message's number under autonumber, in a disc where the message starts.
  void number(const SequenceEvent& event, Point at) {
    // Zero means the message is unnumbered. The number sits in a disc of radius 9 centred where
    // the message starts.
    if (event.number == 0) return;
    Tag(out_, "circle").attr("class", "tm-mermaid__seq-number").num("cx", at.x).num("cy", at.y).attr("r", "9")
        .attr("fill", "#475569").close();
    Tag(out_, "text").attr("class", "tm-mermaid__seq-number-text").num("x", at.x).num("y", at.y)
        .attr("text-anchor", "middle").attr("dominant-baseline", "central").attr("font-size", "10").attr("font-family", kFont)
        .attr("fill", "#ffffff").text(std::to_string(event.number));
  }

  void group(std::size_t g) {
    const GroupBox& box = layout_.groups[g];
    if (!box.drawn) return;
    const ParticipantGroup& group = model_.groups[g];
    // Group boxes span the whole diagram height, from kMargin down to 8 past height - kMargin,
    // whatever rows their members use.
    const double top = kMargin, bottom = layout_.height - kMargin + 8;
    Tag rect(out_, "rect");
    rect.attr("class", "tm-mermaid__seq-group").num("x", box.left).num("y", top).num("width", box.right - box.left)
        .num("height", bottom - top).attr("rx", "4");
    // An empty colour or "transparent" gets the neutral tint at 0.1 opacity; any other colour is
    // escaped into the fill at 0.2.
    if (group.colour.empty() || equalsIgnoringCase(group.colour, "transparent"))
      rect.attr("fill", "#94a3b8").attr("fill-opacity", "0.1");
    else rect.escaped("fill", group.colour).attr("fill-opacity", "0.2");
    rect.attr("stroke", kFrameStroke).close();
    // An unlabelled group gets no text; a label is centred over the group, 14 below the box top.
    if (group.label.empty()) return;
    const double centre = (box.left + box.right) / 2;
    Tag(out_, "text").attr("class", "tm-mermaid__seq-group-label").num("x", centre).num("y", top + 14)
        .attr("text-anchor", "middle").attr("dominant-baseline", "central").attr("font-size", "12")
        .attr("font-weight", "600").attr("font-family", kFont).lines(group.label, centre, Tag::Stack::Centred);
  }

  void colouredFrame(std::size_t f) {
    const FrameBox& box = layout_.frames[f];
    const std::string& colour = model_.frames[f].colour;
    Tag rect(out_, "rect");
    rect.attr("class", "tm-mermaid__seq-rect").num("x", box.left).num("y", box.top).num("width", box.right - box.left)
        .num("height", box.bottom - box.top).attr("rx", "2");
    // With no colour the fill is neutral at 0.15 opacity; a given colour is used at full opacity.
    if (colour.empty()) rect.attr("fill", "#94a3b8").attr("fill-opacity", "0.15");
    else rect.escaped("fill", colour);
    rect.close();
  }

  // The frame's outline, its keyword in a tab at the top left, its label in brackets beside
  // the tab, and a dashed divider with its own bracketed label for every else/and/option.
  void frame(std::size_t f, const std::vector<const SequenceEvent*>& events) {
    const FrameBox& box = layout_.frames[f];
    const std::string& keyword = model_.frames[f].keyword;
    Tag(out_, "rect").attr("class", "tm-mermaid__seq-frame").num("x", box.left).num("y", box.top)
        .num("width", box.right - box.left).num("height", box.bottom - box.top).attr("fill", "none")
        .attr("stroke", kFrameStroke).close();
    // The tab is a five-point polygon with its lower right corner cut by 6. The keyword is centred
    // in the width left of the cut, and the frame's label starts 8 right of the tab.
    const double tab = frameTabWidth(keyword);
    Tag(out_, "polygon").attr("class", "tm-mermaid__seq-frame-tab")
        .attr("points", polygonPoints({{box.left, box.top}, {box.left + tab, box.top}, {box.left + tab, box.top + kTabHeight - 6},
                                       {box.left + tab - 6, box.top + kTabHeight}, {box.left, box.top + kTabHeight}}))
        .attr("fill", kTabFill).attr("stroke", kFrameStroke).close();
    Tag(out_, "text").attr("class", "tm-mermaid__seq-frame-keyword").num("x", box.left + (tab - 6) / 2)
        .num("y", box.top + kTabHeight / 2).attr("text-anchor", "middle").attr("dominant-baseline", "central")
        .attr("font-size", "11").attr("font-weight", "600").attr("font-family", kFont).text(keyword);
    // Each divider event takes the next y from box.dividers in order, and events beyond that list
    // draw nothing. A divider's label is centred 13 below its dashed line.
    std::size_t divider = 0;
    for (const SequenceEvent* e : events) {
      const SequenceEvent& event = *e;
      if (event.kind == EventKind::FrameOpen) bracketed(event.text, box.left + tab + 8, box.top + kTabHeight / 2, false);
      if (event.kind != EventKind::FrameDivider || divider >= box.dividers.size()) continue;
      const double y = box.dividers[divider++];
      Tag(out_, "line").attr("class", "tm-mermaid__seq-frame-divider").num("x1", box.left).num("y1", y)
          .num("x2", box.right).num("y2", y).attr("stroke", kFrameStroke).attr("stroke-dasharray", "4 3").close();
      bracketed(event.text, (box.left + box.right) / 2, y + 13, true);
    }
  }

  void bracketed(std::string_view label, double x, double y, bool centred) {
    // An empty label draws nothing, so a frame or divider without text shows no empty brackets.
    if (label.empty()) return;
    Tag tag(out_, "text");
    tag.attr("class", "tm-mermaid__seq-frame-label").num("x", x).num("y", y).attr("dominant-baseline", "central")
        .attr("font-size", "12").attr("font-family", kFont);
    if (centred) tag.attr("text-anchor", "middle");
    tag.lines("[" + std::string(label) + "]", x, Tag::Stack::Downward);
  }

  void activation(const ActivationBar& bar) {
    // At depth 0 the bar is centred on the lifeline, and each level shifts it right by half a bar.
    // With centre 200, depth 0 starts at 195, depth 1 at 200 and depth 2 at 205.
    const double x = centre(bar.participant) - kBarWidth / 2 + bar.depth * kBarWidth / 2;
    Tag(out_, "rect").attr("class", "tm-mermaid__seq-activation").num("x", x).num("y", bar.top).num("width", kBarWidth)
        .num("height", bar.bottom - bar.top).attr("fill", "#e2e8f0").attr("stroke", "#64748b").close();
  }

  void selfMessage(const SequenceEvent& event, double row) {
    const double c = centre(event.from);
    PathData d;
    // The cubic loop leaves the lifeline at row + 8, bulges out to c + 40 and returns at row + 30.
    // The text sits 46 right of the lifeline, centred at row + 19 between the two ends, and the
    // number marks the loop's start.
    d.move({c, row + 8}).cubic({c + 40, row + 8}, {c + 40, row + 30}, {c, row + 30});
    Tag tag(out_, "path");
    tag.attr("class", "tm-mermaid__msg").attr("d", d.str()).attr("fill", "none");
    lineAttributes(tag, event);
    tag.close();
    if (event.head == ArrowHead::Cross) cross(out_, {c, row + 30});
    Tag(out_, "text").attr("class", "tm-mermaid__msg-text").num("x", c + 46).num("y", row + 19)
        .attr("dominant-baseline", "central").lines(event.text, c + 46, Tag::Stack::Centred);
    number(event, {c, row + 8});
  }

  // References to the caller's model and layout; out_ collects the markup and write() moves it
  // out.
  const SequenceModel& model_;
  const SequenceLayout& layout_;
  std::string out_;
  std::string markerId_;
};

}  // namespace

std::string writeSequence(const SequenceModel& model, const SequenceLayout& layout) {
  return SequenceWriter(model, layout).write();
}

}  // namespace vellit::mermaid
