#include <algorithm>

#include "../layered/graph_writer.hpp"
#include "../toolkit/marker_counter.hpp"
#include "../toolkit/svg_builder.hpp"
#include "../toolkit/text_measure.hpp"
#include "sequence_model.hpp"

namespace vellit::mermaid {

namespace {

constexpr double kBoxHeight = 32;
constexpr double kNoteHeight = 30;
constexpr double kCrossArm = 5;

void line(std::string& out, std::string_view cls, Point a, Point b) {
  Tag(out, "line").attr("class", cls).num("x1", a.x).num("y1", a.y).num("x2", b.x).num("y2", b.y).close();
}

void cross(std::string& out, Point at) {
  line(out, "tm-mermaid__msg", {at.x - kCrossArm, at.y - kCrossArm}, {at.x + kCrossArm, at.y + kCrossArm});
  line(out, "tm-mermaid__msg", {at.x - kCrossArm, at.y + kCrossArm}, {at.x + kCrossArm, at.y - kCrossArm});
}

class SequenceWriter {
 public:
  SequenceWriter(const SequenceModel& model, const SequenceLayout& layout) : model_(model), layout_(layout) {}

  std::string write() {
    openEnvelope(out_, layout_.width, layout_.height);
    markerId_ = nextMarkerId("tm-mmd-seq-");
    out_ += "<defs>";
    writeArrowMarker(out_, markerId_);
    out_ += "</defs>";
    const double top = kMargin + layout_.headerHeight;
    for (const double c : layout_.centres) line(out_, "tm-mermaid__lifeline", {c, top}, {c, layout_.lifelineEnd});
    for (std::size_t i = 0; i < model_.participants.size(); ++i) {
      head(i, kMargin);
      head(i, layout_.lifelineEnd);
    }
    for (std::size_t e = 0; e < model_.events.size(); ++e) {
      const auto& event = model_.events[e];
      if (event.isNote) {
        if (layout_.notes[e]) note(event, *layout_.notes[e], layout_.rowTops[e]);
      }
      else if (event.from == event.to) selfMessage(event, layout_.rowTops[e]);
      else message(event, layout_.rowTops[e]);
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
      const double top = band + (h - kBoxHeight) / 2;
      const double w = layout_.boxWidths[i];
      Tag(out_, "rect").attr("class", "tm-mermaid__seq-box").num("x", c - w / 2).num("y", top).num("width", w)
          .num("height", kBoxHeight).attr("rx", "4").close();
      Tag(out_, "text").attr("class", "tm-mermaid__seq-box-text").num("x", c).num("y", top + kBoxHeight / 2)
          .attr("text-anchor", "middle").attr("dominant-baseline", "central").text(p.label);
      return;
    }
    const std::string_view cls = "tm-mermaid__actor";
    Tag(out_, "circle").attr("class", cls).num("cx", c).num("cy", band + 7).attr("r", "6").close();
    line(out_, cls, {c, band + 13}, {c, band + 27});
    line(out_, cls, {c - 9, band + 17}, {c + 9, band + 17});
    line(out_, cls, {c, band + 27}, {c - 8, band + 37});
    line(out_, cls, {c, band + 27}, {c + 8, band + 37});
    Tag(out_, "text").attr("class", "tm-mermaid__seq-box-text").num("x", c).num("y", band + h - 2)
        .attr("text-anchor", "middle").text(p.label);
  }

  void note(const SequenceEvent& event, const NoteSpan& span, double row) {
    Tag(out_, "rect").attr("class", "tm-mermaid__note").num("x", span.left).num("y", row)
        .num("width", span.right - span.left).num("height", kNoteHeight).attr("rx", "3").close();
    Tag(out_, "text").attr("class", "tm-mermaid__note-text").num("x", (span.left + span.right) / 2)
        .num("y", row + kNoteHeight / 2).attr("text-anchor", "middle").attr("dominant-baseline", "central")
        .text(event.text);
  }

  void lineAttributes(Tag& tag, const SequenceEvent& event) {
    if (event.dashed) tag.attr("stroke-dasharray", "5 4");
    if (event.head == ArrowHead::Arrow) tag.attr("marker-end", "url(#" + markerId_ + ")");
  }

  void message(const SequenceEvent& event, double row) {
    const double y = row + 20;
    const double from = centre(event.from), to = centre(event.to);
    const double end = to + (to > from ? -kArrowGap : kArrowGap);
    Tag tag(out_, "line");
    tag.attr("class", "tm-mermaid__msg").num("x1", from).num("y1", y).num("x2", end).num("y2", y);
    lineAttributes(tag, event);
    tag.close();
    if (event.head == ArrowHead::Cross) cross(out_, {to, y});
    Tag(out_, "text").attr("class", "tm-mermaid__msg-text").num("x", (from + to) / 2).num("y", y - 6)
        .attr("text-anchor", "middle").text(event.text);
  }

  void selfMessage(const SequenceEvent& event, double row) {
    const double c = centre(event.from);
    PathData d;
    d.move({c, row + 8}).cubic({c + 40, row + 8}, {c + 40, row + 30}, {c, row + 30});
    Tag tag(out_, "path");
    tag.attr("class", "tm-mermaid__msg").attr("d", d.str()).attr("fill", "none");
    lineAttributes(tag, event);
    tag.close();
    if (event.head == ArrowHead::Cross) cross(out_, {c, row + 30});
    Tag(out_, "text").attr("class", "tm-mermaid__msg-text").num("x", c + 46).num("y", row + 19)
        .attr("dominant-baseline", "central").text(event.text);
  }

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
