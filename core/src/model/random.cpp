#include "vellit/random.hpp"

#if defined(__wasi__)
#include <wasi/api.h>
#else
#include <sys/random.h>

#include <cerrno>
#endif

#include <cstdint>
#include <cstring>

namespace vellit {

namespace {

constexpr std::string_view kBase36Digits = "0123456789abcdefghijklmnopqrstuvwxyz";

// Bytes from the system's random source: WASI's random_get in the engine (which the
// interface answers with crypto.getRandomValues), getrandom natively. Should the source
// fail, the bytes are zeroed, which keeps every draw defined and finite.
void fillRandom(std::uint8_t* bytes, std::size_t count) {
#if defined(__wasi__)
  if (__wasi_random_get(bytes, count) != 0) std::memset(bytes, 0, count);
#else
  while (count > 0) {
    const ssize_t drawn = getrandom(bytes, count, 0);
    if (drawn < 0 && errno == EINTR) continue;
    if (drawn <= 0) {
      std::memset(bytes, 0, count);
      return;
    }
    bytes += drawn;
    count -= static_cast<std::size_t>(drawn);
  }
#endif
}

// A byte of 252 or more is drawn again: 252 = 7 × 36 keeps the digits uniform.
bool isUniformBase36(std::uint8_t byte) { return byte < 252; }

}  // namespace

std::string randomBase36(std::size_t count) {
  std::string out;
  out.reserve(count);
  std::uint8_t bytes[32];
  while (out.size() < count) {
    fillRandom(bytes, sizeof bytes);
    for (const std::uint8_t byte : bytes)
      if (out.size() < count && isUniformBase36(byte)) out += kBase36Digits[byte % 36];
  }
  return out;
}

void RandomBytes::refill() {
  fillRandom(pool_.data(), pool_.size());
  used_ = 0;
}

char RandomBytes::nextBase36() {
  for (;;) {
    const std::uint8_t byte = next();
    if (isUniformBase36(byte)) return kBase36Digits[byte % 36];
  }
}

}  // namespace vellit
