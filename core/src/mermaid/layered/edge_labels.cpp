#include "edge_labels.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "../toolkit/text_measure.hpp"

namespace vellit::mermaid {

namespace {

constexpr int kLabelPasses = 10;
// Label comparisons the separating pass may spend in all: plenty for every pass over
// a thousand labels in one column, while a hostile diagram still renders at once.
constexpr std::uint64_t kLabelPairBudget = 5'000'000;

}  // namespace

EdgeLabel makeEdgeLabel(std::string_view label, Point anchor) {
  EdgeLabel placed;
  placed.lines = edgeLabelLines(label);
  placed.anchor = anchor;
  placed.w = static_cast<double>(longestLine(placed.lines)) * kCharWidth + 8;
  placed.h = static_cast<double>(placed.lines.size()) * kLineHeight + 8;
  return placed;
}

void writeEdgeLabel(std::string& out, const EdgeLabel& label) {
  const Point a = label.anchor;
  Tag(out, "rect")
      .attr("class", "tm-mermaid__edge-label-bg")
      .num("x", a.x - label.w / 2)
      .num("y", a.y - label.h / 2)
      .num("width", label.w)
      .num("height", label.h)
      .attr("rx", "3")
      .close();
  if (label.lines.size() == 1) {
    Tag(out, "text")
        .attr("class", "tm-mermaid__edge-label")
        .num("x", a.x)
        .num("y", a.y)
        .attr("text-anchor", "middle")
        .attr("dominant-baseline", "central")
        .text(label.lines.front());
    return;
  }
  const double first = a.y - static_cast<double>(label.lines.size() - 1) / 2 * kLineHeight + 4;
  Tag(out, "text").attr("class", "tm-mermaid__edge-label").num("x", a.x).num("y", first).attr("text-anchor", "middle").open();
  for (std::size_t i = 0; i < label.lines.size(); ++i)
    Tag(out, "tspan").num("x", a.x).attr("dy", i == 0 ? "0px" : "18px").text(label.lines[i]);
  end(out, "text");
}

namespace {

// Moves two labels apart vertically when their rectangles overlap; true when they did.
bool pushApart(EdgeLabel& a, EdgeLabel& b) {
  const double overlapX =
      std::min(a.anchor.x + a.w / 2, b.anchor.x + b.w / 2) - std::max(a.anchor.x - a.w / 2, b.anchor.x - b.w / 2);
  if (!(overlapX > 0)) return false;
  const double overlapY =
      std::min(a.anchor.y + a.h / 2, b.anchor.y + b.h / 2) - std::max(a.anchor.y - a.h / 2, b.anchor.y - b.h / 2);
  if (!(overlapY > 0)) return false;
  const double half = (overlapY + 4) / 2;
  const double direction = a.anchor.y <= b.anchor.y ? 1 : -1;  // a moves up when it is not below b
  a.anchor.y -= direction * half;
  b.anchor.y += direction * half;
  return true;
}

// Labels grouped by vertical strips one label width wide (plus a little), each strip's
// labels in collection order. Labels only ever move vertically, so a label can overlap
// only labels of its own strip and the two beside it.
class LabelStrips {
 public:
  explicit LabelStrips(const std::vector<EdgeLabel>& labels) {
    double widest = 0;
    for (const auto& label : labels) widest = std::max(widest, label.w);
    width_ = widest + 1;
    std::vector<std::pair<long long, std::size_t>> keyed;
    keyed.reserve(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) keyed.emplace_back(stripOf(labels[i]), i);
    std::sort(keyed.begin(), keyed.end());
    for (const auto& [strip, index] : keyed) {
      if (strips_.empty() || strips_.back() != strip) {
        strips_.push_back(strip);
        starts_.push_back(members_.size());
      }
      members_.push_back(index);
    }
    starts_.push_back(members_.size());
  }

  long long stripOf(const EdgeLabel& label) const {
    const double strip = std::floor((label.anchor.x - label.w / 2) / width_);
    return static_cast<long long>(std::clamp(strip, -1e15, 1e15));
  }

  // The labels after `index` in the strips `strip` − 1 … `strip` + 1, in collection order.
  void laterNeighbours(long long strip, std::size_t index, std::vector<std::size_t>& out) const {
    out.clear();
    std::pair<const std::size_t*, const std::size_t*> ranges[3];
    int used = 0;
    for (long long s = strip - 1; s <= strip + 1; ++s) {
      const auto at = std::lower_bound(strips_.begin(), strips_.end(), s);
      if (at == strips_.end() || *at != s) continue;
      const auto k = static_cast<std::size_t>(at - strips_.begin());
      const std::size_t* first = members_.data() + starts_[k];
      const std::size_t* last = members_.data() + starts_[k + 1];
      ranges[used++] = {std::upper_bound(first, last, index), last};
    }
    while (true) {  // merge the (at most three) ranges in collection order
      int pick = -1;
      for (int r = 0; r < used; ++r)
        if (ranges[r].first != ranges[r].second && (pick < 0 || *ranges[r].first < *ranges[pick].first)) pick = r;
      if (pick < 0) return;
      out.push_back(*ranges[pick].first++);
    }
  }

 private:
  double width_ = 1;
  std::vector<long long> strips_;   // ascending
  std::vector<std::size_t> starts_;  // members of strip k: members_[starts_[k] .. starts_[k + 1])
  std::vector<std::size_t> members_;
};

}  // namespace

void separateLabels(std::vector<EdgeLabel>& labels) {
  if (labels.size() < 2) return;
  // Only pairs that can overlap are compared, in the order of comparing every pair (each
  // label with every later one, pass after pass), so the outcome is that of comparing all.
  const LabelStrips strips(labels);
  std::vector<long long> stripOf(labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i) stripOf[i] = strips.stripOf(labels[i]);
  std::vector<std::size_t> partners;
  std::uint64_t budget = kLabelPairBudget;
  for (int pass = 0; pass < kLabelPasses; ++pass) {
    bool moved = false;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      strips.laterNeighbours(stripOf[i], i, partners);
      if (partners.size() > budget) return;
      budget -= partners.size();
      for (const std::size_t j : partners) moved = pushApart(labels[i], labels[j]) || moved;
    }
    if (!moved) return;
  }
}

}  // namespace vellit::mermaid
