// The C ABI of vellit-core.wasm, the engine as the interface sees it.
//
// Text crosses as UTF-8: the caller copies each argument into memory it got from
// `vellit_alloc` and passes (pointer, byte length) pairs. Every call returns one pointer to
// a result buffer holding a little-endian u32 byte length followed by that many UTF-8
// bytes; the caller releases it with `vellit_free`. Block lists and documents are JSON
// text in the native block shape. Nothing here keeps state between calls.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "vellit/model.hpp"
#include "vellit/model_json.hpp"

#define VELLIT_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

using vellit::Json;

std::string_view argument(const char* data, std::uint32_t size) { return {data, size}; }

char* result(std::string_view text) {
  const auto size = static_cast<std::uint32_t>(text.size());
  auto* buffer = static_cast<char*>(std::malloc(sizeof size + text.size()));
  if (buffer == nullptr) return nullptr;
  for (unsigned i = 0; i < sizeof size; ++i) buffer[i] = static_cast<char>((size >> (8 * i)) & 0xFF);
  std::memcpy(buffer + sizeof size, text.data(), text.size());
  return buffer;
}

std::string dumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

VELLIT_EXPORT(vellit_alloc) void* vellit_alloc(std::uint32_t size) { return std::malloc(size == 0 ? 1 : size); }

VELLIT_EXPORT(vellit_free) void vellit_free(void* pointer) { std::free(pointer); }

VELLIT_EXPORT(vellit_block_plain_text) char* vellit_block_plain_text(const char* html, std::uint32_t size) {
  return result(vellit::blockPlainText(argument(html, size)));
}

VELLIT_EXPORT(vellit_document_title) char* vellit_document_title(const char* blocksJson, std::uint32_t size) {
  const Json blocks = Json::parse(argument(blocksJson, size), nullptr, /*allow_exceptions=*/false);
  return result(vellit::documentTitle(vellit::blocksFromJson(blocks)));
}

VELLIT_EXPORT(vellit_new_document) char* vellit_new_document() {
  return result(dumpJson(vellit::documentToJson(vellit::newDocument())));
}

#include "vellit/mermaid.hpp"

// renderMermaid(source, {edgeStyle}). `edgeStyle` is "curve", "ortho" or empty for the
// kind's own default. The result is "s" followed by the SVG, or "e" followed by the message.
VELLIT_EXPORT(vellit_render_mermaid)
char* vellit_render_mermaid(const char* source, std::uint32_t sourceSize, const char* edgeStyle, std::uint32_t styleSize) {
  vellit::MermaidOptions options;
  options.edgeStyle = vellit::edgeStyleNamed(argument(edgeStyle, styleSize));
  const vellit::RenderResult rendered = vellit::renderMermaid(argument(source, sourceSize), options);
  std::string tagged(rendered.ok() ? "s" : "e");
  tagged += rendered.ok() ? rendered.svg : rendered.error;
  return result(tagged);
}
