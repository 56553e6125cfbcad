/*
 * Turns a class's members into its box's band heights; the two compartments are sized only when
 * hasMembers() holds, and then both are.
 */
#include "class_box.hpp"

#include <algorithm>

#include "../toolkit/text_measure.hpp"

namespace vellit::mermaid {

ClassBoxBands classBoxBands(const ClassMembers& members) {
  ClassBoxBands bands;
  bands.header = members.annotation.empty() ? 26 : 40;
  if (members.hasMembers()) {
    // Rows times kLineHeight plus 8 of padding, with zero rows counted as one.
    const auto compartment = [](std::size_t rows) { return static_cast<double>(std::max<std::size_t>(1, rows)) * kLineHeight + 8; };
    bands.attributes = compartment(members.attributes.size());
    bands.methods = compartment(members.methods.size());
  }
  return bands;
}

}  // namespace vellit::mermaid
