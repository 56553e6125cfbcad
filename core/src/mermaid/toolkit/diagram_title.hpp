// The title line that charts, venn diagrams and swimlanes draw above their content.
#pragma once

#include <string>
#include <string_view>

namespace vellit::mermaid {

// A title band starts at the outer margin; the title's baseline sits 14 below it.
inline constexpr double kTitleY = 24 + 14;

// `<text class="tm-mermaid__title" x="W/2" y="38" text-anchor="middle">title</text>`,
// centred on a diagram `diagramWidth` wide.
void writeTitle(std::string& out, double diagramWidth, std::string_view title);

}  // namespace vellit::mermaid
