// Any bytes as a file of either kind: reading must not crash, hang or read out of
// bounds, and a native save of the result must read back to the same native text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "vellit/document_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const char* path : {"fuzz.tamselvellit", "fuzz.md"}) {
    const vellit::Document document = vellit::parseDocumentFile(path, text);
    const std::string native = vellit::serializeDocumentFile("saved.tamselvellit", document);
    const vellit::Document reopened = vellit::parseDocumentFile("saved.tamselvellit", native);
    if (vellit::serializeDocumentFile("saved.tamselvellit", reopened) != native) __builtin_trap();
    (void)vellit::serializeDocumentFile("saved.md", reopened);
  }
  return 0;
}
