// The engine's only source of randomness: the system's (getrandom natively; in the
// engine WASI's random_get, which the interface backs with crypto.getRandomValues).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vellit {

// `count` characters drawn uniformly from [0-9a-z].
std::string randomBase36(std::size_t count);

// Random bytes drawn from the system's source a block at a time, for callers that need
// many (an import gives every block a fresh identifier). One per call of such a caller:
// it holds no state beyond the bytes not yet handed out.
class RandomBytes {
 public:
  std::uint8_t next() {
    if (used_ == pool_.size()) refill();
    return pool_[used_++];
  }
  // One character drawn uniformly from [0-9a-z].
  char nextBase36();

 private:
  std::array<std::uint8_t, 4096> pool_{};
  std::size_t used_ = pool_.size();

  void refill();
};

}  // namespace vellit
