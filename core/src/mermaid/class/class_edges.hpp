// The routes of a class diagram's relations, told apart where they would share a channel.
#pragma once

#include <vector>

#include "../layered/edge_routing.hpp"
#include "class_model.hpp"

namespace vellit::mermaid {

// One route per relation, in order. A relation to the next rank leaves its class at a
// port of its own along the bottom side and arrives at a port of its own along the top
// side (ports spread evenly, in the order of the classes at the other ends, so that
// edges do not cross at the sides); in the orthogonal style, relations of one gap whose
// runs across would lie on top of one another turn on separate lanes, 10 apart. One
// relation on a side keeps the side's middle, a gap with one lane its halfway line.
// Relations between classes laid out apart (inside and outside a namespace) count as
// neighbours when the target lies wholly below the source, and otherwise detour.
std::vector<EdgeRoute> routeRelations(const ClassModel& model, EdgeStyle style);

}  // namespace vellit::mermaid
