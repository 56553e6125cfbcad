// Venn diagram layout: sets joined by regions form groups of overlapping circles; groups
// stand side by side.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "../toolkit/source_text.hpp"
#include "../toolkit/text_measure.hpp"
#include "venn_model.hpp"

namespace vellit::mermaid {

namespace {

constexpr double kRadius = 82;
constexpr double kOverlap = 0.38;
constexpr double kGroupGap = 32;
constexpr double kSideInset = 12;       // beyond the outer margin, left and right
constexpr double kTitleBand = 40;

// Connected groups of sets, found breadth-first from each set not yet reached, in set order.
// A set's neighbours are the other sets of its regions; a region is walked once, since that
// reaches all of its sets. Each group lists its members in set order: that is the order
// around the ring, so sets written one after another in a cycle (spring, summer, autumn,
// winter) meet their neighbours instead of the set opposite.
std::vector<std::vector<std::size_t>> groups(const ResolvedVenn& venn) {
  std::vector<std::vector<std::size_t>> regionsOf(venn.sets.size());
  for (std::size_t r = 0; r < venn.regionSets.size(); ++r)
    for (const std::size_t s : venn.regionSets[r]) regionsOf[s].push_back(r);
  std::vector<bool> reached(venn.sets.size(), false), walked(venn.regionSets.size(), false);
  std::vector<std::vector<std::size_t>> result;
  for (std::size_t start = 0; start < venn.sets.size(); ++start) {
    if (reached[start]) continue;
    std::vector<std::size_t> group{start};
    reached[start] = true;
    for (std::size_t next = 0; next < group.size(); ++next) {
      for (const std::size_t r : regionsOf[group[next]]) {
        if (walked[r]) continue;
        walked[r] = true;
        for (const std::size_t s : venn.regionSets[r])
          if (!reached[s]) {
            reached[s] = true;
            group.push_back(s);
          }
      }
    }
    std::sort(group.begin(), group.end());
    result.push_back(std::move(group));
  }
  return result;
}

// Circle centres of a group of `n` sets around (0, 0).
std::vector<Point> groupCentres(std::size_t n) {
  if (n == 1) return {{0, 0}};
  if (n == 2) {
    const double d = 2 * kRadius * (1 - kOverlap);
    return {{-d / 2, 0}, {d / 2, 0}};
  }
  const double ring = kRadius * (1 - kOverlap) / std::sin(std::numbers::pi / static_cast<double>(n));
  std::vector<Point> centres;
  for (std::size_t k = 0; k < n; ++k) {
    const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
    centres.push_back({ring * std::cos(angle), ring * std::sin(angle)});
  }
  return centres;
}

}  // namespace

ResolvedVenn resolveVenn(const VennModel& model) {
  ResolvedVenn resolved;
  std::unordered_map<std::string, std::size_t> byName;
  for (const auto& set : model.sets) {
    const auto [it, created] = byName.emplace(toLowerAscii(set.label), resolved.sets.size());
    if (created) resolved.sets.push_back(set);
    else resolved.sets[it->second].items.insert(resolved.sets[it->second].items.end(), set.items.begin(), set.items.end());
  }
  for (const auto& region : model.regions) {
    std::vector<std::size_t> sets;
    for (const auto name : region.setNames)
      if (const auto it = byName.find(toLowerAscii(name)); it != byName.end() && std::find(sets.begin(), sets.end(), it->second) == sets.end())
        sets.push_back(it->second);
    resolved.regionSets.push_back(std::move(sets));
  }
  return resolved;
}

VennLayout layOutVenn(const ResolvedVenn& venn, bool titled) {
  struct Placed {
    std::vector<Point> centres;
    double minX, minY, w, h;
  };
  std::vector<Placed> placed;
  const auto found = groups(venn);
  double tallest = 0, totalWidth = 0;
  for (const auto& group : found) {
    Placed p{groupCentres(group.size()), -kRadius, -kRadius, 0, 0};
    double maxX = kRadius, maxY = kRadius;
    for (const Point c : p.centres) {
      p.minX = std::min(p.minX, c.x - kRadius);
      p.minY = std::min(p.minY, c.y - kRadius);
      maxX = std::max(maxX, c.x + kRadius);
      maxY = std::max(maxY, c.y + kRadius);
    }
    p.w = maxX - p.minX;
    p.h = maxY - p.minY;
    tallest = std::max(tallest, p.h);
    totalWidth += p.w;
    placed.push_back(std::move(p));
  }
  VennLayout layout;
  layout.centres.resize(venn.sets.size());
  layout.centroids.resize(venn.sets.size());
  layout.groupOf.resize(venn.sets.size());
  const double top = titled ? kMargin + kTitleBand : kMargin;
  double left = kMargin + kSideInset;
  for (std::size_t g = 0; g < found.size(); ++g) {
    const Placed& p = placed[g];
    const double dx = left - p.minX, dy = top + (tallest - p.h) / 2 - p.minY;
    Point centroid{0, 0};
    for (std::size_t k = 0; k < found[g].size(); ++k) {
      const Point c{p.centres[k].x + dx, p.centres[k].y + dy};
      layout.centres[found[g][k]] = c;
      centroid.x += c.x / static_cast<double>(found[g].size());
      centroid.y += c.y / static_cast<double>(found[g].size());
    }
    for (const std::size_t s : found[g]) layout.centroids[s] = centroid;
    for (const std::size_t s : found[g]) layout.groupOf[s] = g;
    left += p.w + kGroupGap;
  }
  layout.groups = found;
  const double gaps = found.empty() ? 0 : kGroupGap * static_cast<double>(found.size() - 1);
  layout.width = totalWidth + gaps + 2 * (kMargin + kSideInset);
  layout.height = tallest + top + kMargin;
  return layout;
}

// The set's name sits 0.38 r from its centre, away from the middle of its group.
Point vennLabelPoint(Point centre, Point centroid) {
  const double dx = centre.x - centroid.x, dy = centre.y - centroid.y;
  const double length = std::hypot(dx, dy);
  if (length < 1e-9) return centre;
  const double shift = kOverlap * kRadius / length;
  return {centre.x + dx * shift, centre.y + dy * shift};
}

Point vennRegionPoint(const std::vector<std::size_t>& sets, const VennLayout& layout) {
  Point mean{0, 0};
  for (const std::size_t s : sets) {
    mean.x += layout.centres[s].x / static_cast<double>(sets.size());
    mean.y += layout.centres[s].y / static_cast<double>(sets.size());
  }
  const auto& group = layout.groups[layout.groupOf[sets[0]]];
  std::vector<Point> others;
  for (const std::size_t s : group)
    if (std::find(sets.begin(), sets.end(), s) == sets.end()) others.push_back(layout.centres[s]);
  const Point middle = layout.centroids[sets[0]];
  const double dx = mean.x - middle.x, dy = mean.y - middle.y;
  const double length = std::hypot(dx, dy);
  if (others.empty() || length < 1e-9) return mean;
  // Walk out from the group's middle and keep the longest stretch inside exactly `sets`.
  constexpr int kSteps = 64;
  const double reach = length + kRadius;
  const auto inside = [](Point p, Point c) { return std::hypot(p.x - c.x, p.y - c.y) < kRadius; };
  int bestStart = -1, bestLength = 0, runStart = -1;
  for (int step = 0; step <= kSteps + 1; ++step) {
    const double t = reach * step / kSteps;
    const Point p{middle.x + dx / length * t, middle.y + dy / length * t};
    const bool good = step <= kSteps &&
                      std::all_of(sets.begin(), sets.end(), [&](std::size_t s) { return inside(p, layout.centres[s]); }) &&
                      std::none_of(others.begin(), others.end(), [&](Point c) { return inside(p, c); });
    if (good && runStart < 0) runStart = step;
    if (!good && runStart >= 0) {
      if (step - runStart > bestLength) {
        bestStart = runStart;
        bestLength = step - runStart;
      }
      runStart = -1;
    }
  }
  if (bestStart < 0) return mean;
  const double t = reach * (bestStart + (bestLength - 1) / 2.0) / kSteps;
  return {middle.x + dx / length * t, middle.y + dy / length * t};
}

}  // namespace vellit::mermaid
