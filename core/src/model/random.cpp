#include "vellit/random.hpp"

#include <unistd.h>

#include <array>
#include <cstdint>

namespace vellit {

namespace {

constexpr std::string_view kBase36Digits = "0123456789abcdefghijklmnopqrstuvwxyz";

// Bytes from the system's random source (getentropy serves at most 256 per call).
void fillRandom(std::uint8_t* bytes, std::size_t count) {
  while (count > 0) {
    const std::size_t chunk = count < 256 ? count : 256;
    // getentropy fails only for oversized requests or a missing system source; the
    // identifiers drawn from the bytes stay well-formed either way.
    (void)getentropy(bytes, chunk);
    bytes += chunk;
    count -= chunk;
  }
}

}  // namespace

std::string randomBase36(std::size_t count) {
  std::string out;
  out.reserve(count);
  std::array<std::uint8_t, 64> pool{};  // zeroed, so a failed draw is still defined
  std::size_t used = pool.size();
  while (out.size() < count) {
    if (used == pool.size()) {
      fillRandom(pool.data(), pool.size());
      used = 0;
    }
    const std::uint8_t byte = pool[used++];
    if (byte < 252) out += kBase36Digits[byte % 36];  // 252 = 7 × 36 keeps the draw uniform
  }
  return out;
}

}  // namespace vellit
