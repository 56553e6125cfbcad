// The engine's one piece of process-wide state.
//
// Every render of a kind that defines SVG markers takes the current number for its marker
// ids and advances it, so that diagrams inlined into one page never share an id. It starts
// at 0, is never reset and only grows. Kinds that define no markers never touch it.
#pragma once

#include <string>
#include <string_view>

namespace vellit::mermaid {

// `prefix` followed by the next number: nextMarkerId("tm-mmd-arrow-") == "tm-mmd-arrow-0",
// then "tm-mmd-arrow-1" on the next call (from any kind).
std::string nextMarkerId(std::string_view prefix);

}  // namespace vellit::mermaid
