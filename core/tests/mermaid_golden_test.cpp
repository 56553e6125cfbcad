// Whole diagrams against reviewed SVG files: every golden/mermaid/<name>.mmd renders to
// exactly golden/mermaid/<name>.svg. A name ending in ".ortho" or ".curve" selects that
// edge style. Marker numbers are written as "N" on both sides.
//
// After a deliberate change of the drawing, VELLIT_UPDATE_GOLDEN=1 rewrites the .svg files;
// look at them (rendered to PNG) before committing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/mermaid_test_support.hpp"
#include "support/source_paths.hpp"

namespace vellit {
namespace {

namespace fs = std::filesystem;

fs::path goldenFolder() { return vellit::testing::testsFolder() / "golden" / "mermaid"; }

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

MermaidOptions optionsFor(const fs::path& source) {
  const std::string style = source.stem().extension().string();
  MermaidOptions options;
  if (!style.empty()) options.edgeStyle = edgeStyleNamed(style.substr(1));
  return options;
}

TEST(MermaidGolden, EveryReviewedDiagramRendersTheSame) {
  const bool update = std::getenv("VELLIT_UPDATE_GOLDEN") != nullptr;
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(goldenFolder())) {
    if (entry.path().extension() != ".mmd") continue;
    const fs::path expectedPath = fs::path(entry.path()).replace_extension(".svg");
    const std::string svg = testing::withoutMarkerNumbers(testing::svgOf(readFile(entry.path()), optionsFor(entry.path())));
    if (update) std::ofstream(expectedPath, std::ios::binary) << svg;
    ASSERT_TRUE(fs::exists(expectedPath)) << expectedPath;
    EXPECT_EQ(svg, readFile(expectedPath)) << entry.path().filename();
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace vellit
