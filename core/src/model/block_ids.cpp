// Identifier forms drawn from a caller's random bytes, so bulk producers (import, the
// native loader) make one system call per few hundred bytes, not one per block.
#include "vellit/model.hpp"

namespace vellit {

std::string newShortBlockId(RandomBytes& random) {
  std::string id(9, 'b');
  for (std::size_t i = 1; i < id.size(); ++i) id[i] = random.nextBase36();
  return id;
}

std::string newImportBlockId(RandomBytes& random) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::uint8_t bytes[16];
  for (auto& byte : bytes) byte = random.next();
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  char text[36];
  std::size_t at = 0;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text[at++] = '-';
    text[at++] = kHex[bytes[i] >> 4];
    text[at++] = kHex[bytes[i] & 0x0F];
  }
  return std::string(text, sizeof text);
}

}  // namespace vellit
