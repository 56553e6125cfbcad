// Realistic diagrams of every kind (tests/corpus/mermaid/<kind>-<name>.mmd), written the way
// public syntax guides show them, checked for what a reader notices first: the diagram
// renders, every label named in the source's "%% labels:" lines is drawn as text, no two
// boxes partly overlap, no edge label covers another, and no text runs outside the view
// box. A source that names a layout fault still open ("%% known fault: …") has its
// overlaps counted in the printed figures without failing the test; once the fault is
// mended, its line goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstring>
#include <map>
#include <regex>
#include <sstream>

#include "support/mermaid_test_support.hpp"
#include "support/source_paths.hpp"

namespace vellit {
namespace {

namespace fs = std::filesystem;
using testing::attribute;

fs::path corpusFolder() { return vellit::testing::testsFolder() / "corpus" / "mermaid"; }

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The labels listed in "%% labels: a | b | c" lines.
std::vector<std::string> expectedLabels(const std::string& source) {
  std::vector<std::string> labels;
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find("%% labels:");
    if (at == std::string::npos) continue;
    std::string rest = line.substr(at + 10) + "|";
    for (std::size_t bar; (bar = rest.find('|')) != std::string::npos; rest.erase(0, bar + 1)) {
      const auto first = rest.find_first_not_of(' ');
      const auto last = rest.find_last_not_of(' ', bar - 1);
      if (first < bar && last != std::string::npos && last >= first) labels.push_back(rest.substr(first, last - first + 1));
    }
  }
  return labels;
}

std::string unescape(std::string text) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : kEntities)
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, std::strlen(entity), plain);
  return text;
}

// The text of every `text` and `tspan` element (a text's tspans also count one by one).
std::vector<std::string> drawnTexts(const std::string& svg) {
  std::vector<std::string> texts;
  static const std::regex element(R"(<(text|tspan)\b[^>]*>([^<]*))");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it)
    if ((*it)[2].length() > 0) texts.push_back(unescape((*it)[2].str()));
  return texts;
}

struct Box {
  double x, y, w, h;
  std::string cls;
};

// Boxes that must never partly overlap one another: nodes, participants, notes, classes,
// clusters. Nesting (one inside the other) is allowed, crossing is not.
std::vector<Box> boxes(const std::string& svg) {
  static const char* kBoxClasses[] = {"tm-mermaid__node-shape", "tm-mermaid__seq-box", "tm-mermaid__class-box",
                                      "tm-mermaid__subgraph", "tm-mermaid__seq-frame", "tm-mermaid__seq-group",
                                      "tm-mermaid__note", "tm-mermaid__class-note", "tm-mermaid__state-fork",
                                      "tm-mermaid__gantt-bar",
                                      "tm-mermaid__kanban-card", "tm-mermaid__step", "tm-mermaid__timeline-period",
                                      "tm-mermaid__timeline-event"};
  std::vector<Box> found;
  for (const auto* cls : kBoxClasses)
    for (const auto& tag : testing::tagsOfClass(svg, cls)) {
      if (!tag.starts_with("<rect")) continue;
      found.push_back({std::stod(attribute(tag, "x")), std::stod(attribute(tag, "y")), std::stod(attribute(tag, "width")),
                       std::stod(attribute(tag, "height")), cls});
    }
  return found;
}

bool contains(const Box& outer, const Box& inner) {
  return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5 && inner.x + inner.w <= outer.x + outer.w + 0.5 &&
         inner.y + inner.h <= outer.y + outer.h + 0.5;
}

bool crosses(const Box& a, const Box& b) {
  const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
  return !apart && !contains(a, b) && !contains(b, a);
}

// The backgrounds of edge labels, which must not cover one another even in part.
std::vector<Box> edgeLabelBoxes(const std::string& svg) {
  std::vector<Box> found;
  for (const auto& tag : testing::tagsOfClass(svg, "tm-mermaid__edge-label-bg"))
    found.push_back({std::stod(attribute(tag, "x")), std::stod(attribute(tag, "y")), std::stod(attribute(tag, "width")),
                     std::stod(attribute(tag, "height")), "tm-mermaid__edge-label-bg"});
  return found;
}

bool overlaps(const Box& a, const Box& b) {
  return a.x + a.w > b.x + 0.5 && b.x + b.w > a.x + 0.5 && a.y + a.h > b.y + 0.5 && b.y + b.h > a.y + 0.5;
}

struct Figures {
  int sources = 0, failed = 0, missingLabels = 0, overlaps = 0, clipped = 0;
};

// Text whose estimated extent (6.5 units a character about its anchor) leaves the view
// box. A tspan takes its text element's anchor.
int clippedTexts(const std::string& svg, double width) {
  int clipped = 0;
  std::string anchor;
  static const std::regex element(R"(<(text|tspan)\b([^>]*)>([^<]*))");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it) {
    const std::string tag = "<t " + (*it)[2].str() + ">";
    if ((*it)[1] == "text") anchor = attribute(tag, "text-anchor");
    if ((*it)[3].length() == 0 || attribute(tag, "x").empty() || !attribute(tag, "transform").empty()) continue;
    const double x = std::stod(attribute(tag, "x"));
    const double length = static_cast<double>(unescape((*it)[3].str()).size()) * 6.5;
    const double left = anchor == "middle" ? x - length / 2 : anchor == "end" ? x - length : x;
    if (left < -1 || left + length > width + 1) ++clipped;
  }
  return clipped;
}

TEST(MermaidCorpus, EverySourceRendersWithItsLabelsAndNoOverlaps) {
  std::map<std::string, Figures> perKind;
  for (const auto& entry : fs::directory_iterator(corpusFolder())) {
    if (entry.path().extension() != ".mmd") continue;
    const std::string name = entry.path().filename().string();
    Figures& figures = perKind[name.substr(0, name.find('-'))];
    ++figures.sources;
    const std::string source = readFile(entry.path());
    const RenderResult result = renderMermaid(source);
    if (!result.ok()) {
      ++figures.failed;
      ADD_FAILURE() << name << ": " << result.error;
      continue;
    }
    const std::string& svg = result.value;
    const auto texts = drawnTexts(svg);
    for (const auto& label : expectedLabels(source)) {
      if (std::find(texts.begin(), texts.end(), label) != texts.end()) continue;
      ++figures.missingLabels;
      ADD_FAILURE() << name << ": label not drawn: " << label;
    }
    const bool knownFault = source.find("%% known fault:") != std::string::npos;
    const auto found = boxes(svg);
    for (std::size_t i = 0; i < found.size(); ++i)
      for (std::size_t j = i + 1; j < found.size(); ++j) {
        if (!crosses(found[i], found[j])) continue;
        ++figures.overlaps;
        if (!knownFault) ADD_FAILURE() << name << ": " << found[i].cls << " at " << found[i].x << "," << found[i].y << " crosses "
                      << found[j].cls << " at " << found[j].x << "," << found[j].y;
      }
    const auto labels = edgeLabelBoxes(svg);
    for (std::size_t i = 0; i < labels.size(); ++i)
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        if (!overlaps(labels[i], labels[j])) continue;
        ++figures.overlaps;
        if (!knownFault) ADD_FAILURE() << name << ": edge label at " << labels[i].x << "," << labels[i].y << " covers the one at "
                      << labels[j].x << "," << labels[j].y;
      }
    const int clipped = clippedTexts(svg, std::stod(attribute(testing::tagsNamed(svg, "svg")[0], "width")));
    figures.clipped += clipped;
    EXPECT_EQ(clipped, 0) << name << ": text outside the view box";
  }
  EXPECT_FALSE(perKind.empty());
  for (const auto& [kind, f] : perKind)
    std::cout << "corpus " << kind << ": " << f.sources << " sources, " << f.failed << " failed, " << f.missingLabels
              << " labels missing, " << f.overlaps << " overlaps, " << f.clipped << " clipped texts\n";
}

}  // namespace
}  // namespace vellit
