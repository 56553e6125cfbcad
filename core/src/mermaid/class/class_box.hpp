// The bands of a class box: the header with the name (and annotation), then the attribute
// and the method compartments when the class has members.
#pragma once

#include "class_model.hpp"

namespace vellit::mermaid {

struct ClassBoxBands {
  double header = 0;      // 26, or 40 with an annotation
  double attributes = 0;  // 0 without members; an empty compartment still has one row
  double methods = 0;
};

ClassBoxBands classBoxBands(const ClassMembers& members);

}  // namespace vellit::mermaid
