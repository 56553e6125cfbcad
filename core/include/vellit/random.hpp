// The engine's only source of randomness: the system's (getentropy), which the browser
// build's runtime backs with crypto.getRandomValues.
#pragma once

#include <cstddef>
#include <string>

namespace vellit {

// `count` characters drawn uniformly from [0-9a-z].
std::string randomBase36(std::size_t count);

}  // namespace vellit
