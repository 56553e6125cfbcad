/*
 * Hands out marker ids from one counter that is read and then advanced in a single post-increment.
 */
#include "marker_counter.hpp"

#include <cstdint>

namespace vellit::mermaid {

namespace {

std::uint64_t markerCounter = 0;

}  // namespace

std::string nextMarkerId(std::string_view prefix) {
  std::string id(prefix);
  id += std::to_string(markerCounter++);
  return id;
}

}  // namespace vellit::mermaid
