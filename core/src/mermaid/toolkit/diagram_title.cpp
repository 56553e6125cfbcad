/*
 * Writes a title as one text element centred on the diagram's width, with its baseline at kTitleY.
 */
#include "diagram_title.hpp"

#include "svg_builder.hpp"

namespace vellit::mermaid {

void writeTitle(std::string& out, double diagramWidth, std::string_view title) {
  Tag(out, "text").attr("class", "tm-mermaid__title").num("x", diagramWidth / 2).num("y", kTitleY).attr("text-anchor", "middle").lines(title, diagramWidth / 2, Tag::Stack::Centred);
}

}  // namespace vellit::mermaid
