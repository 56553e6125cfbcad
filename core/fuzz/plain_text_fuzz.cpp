// Any bytes as block HTML: reading their text must not crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "vellit/model.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view html(reinterpret_cast<const char*>(data), size);
  (void)vellit::blockPlainText(html);
  return 0;
}
