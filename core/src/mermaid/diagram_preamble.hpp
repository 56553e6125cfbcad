// What a diagram source may carry besides its statements: a YAML front-matter block before
// the header ("---" / "title: …" / "---"), "%%{init: …}%%" directives over one or several
// lines, and the accessibility lines "accTitle: …" and "accDescr: …" (or "accDescr { … }"
// over several lines). They are read here and their lines blanked, so every kind sees only
// statements and line numbers stay as written.
#pragma once

#include <string>
#include <string_view>

#include "diagram_settings.hpp"

namespace vellit::mermaid {

struct DiagramPreamble {
  std::string title;        // the front matter's "title", drawn above the diagram
  std::string accTitle;     // the SVG's <title>
  std::string accDescr;     // the SVG's <desc>; lines of a block joined with line feeds
  DiagramSettings settings; // options of the front matter's "config:" and of init directives
};

// Reads the preamble out of `source` and returns the source with those lines blanked.
// Example: "---\ntitle: Plan\n---\ngraph TD\naccTitle: Steps\nA-->B" gives the title
// "Plan", the accTitle "Steps" and "\n\n\ngraph TD\n\nA-->B".
std::string readPreamble(std::string_view source, DiagramPreamble& preamble);

// `svg` with the preamble drawn in: <title> and <desc> first inside the root element, and
// the title in a band above the drawing unless the kind drew a title of its own.
std::string decorateSvg(std::string svg, const DiagramPreamble& preamble);

}  // namespace vellit::mermaid
