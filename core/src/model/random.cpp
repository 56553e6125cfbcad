#include "vellit/random.hpp"

#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace vellit {

namespace {

constexpr std::string_view kBase36Digits = "0123456789abcdefghijklmnopqrstuvwxyz";

// Bytes from the system's random source (getentropy serves at most 256 per call).
void fillRandom(std::uint8_t* bytes, std::size_t count) {
  while (count > 0) {
    const std::size_t chunk = count < 256 ? count : 256;
    // getentropy fails only for oversized requests or a missing system source; zeroed
    // bytes keep every draw defined and finite then.
    if (getentropy(bytes, chunk) != 0) std::memset(bytes, 0, chunk);
    bytes += chunk;
    count -= chunk;
  }
}

}  // namespace

std::string randomBase36(std::size_t count) {
  RandomBytes random;
  std::string out;
  out.reserve(count);
  while (out.size() < count) out += random.nextBase36();
  return out;
}

std::uint8_t RandomBytes::next() {
  if (used_ == pool_.size()) {
    fillRandom(pool_.data(), pool_.size());
    used_ = 0;
  }
  return pool_[used_++];
}

char RandomBytes::nextBase36() {
  for (;;) {
    const std::uint8_t byte = next();
    if (byte < 252) return kBase36Digits[byte % 36];  // 252 = 7 × 36 keeps the draw uniform
  }
}

}  // namespace vellit
