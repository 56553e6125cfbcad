// The C ABI of vellit-core.wasm, the engine as the interface sees it.
//
// Text crosses as UTF-8: the caller copies each argument into memory it got from
// `vellit_alloc` and passes (pointer, byte length) pairs. Every call returns one pointer to
// a result buffer holding a little-endian u32 byte length followed by that many UTF-8
// bytes; the caller releases it with `vellit_free`. Block lists and documents are JSON
// text in the native block shape. Nothing here keeps state between calls.
//
// Streamed block lists: Markdown import hands its blocks out while it parses instead of
// holding the whole list, through the one function the module imports from the caller,
// `env.vellit_take_chunk(pointer, byte length)`. Each call passes a JSON array of whole
// blocks (about 64 KB), valid only until the function returns. The block list of the call
// is the streamed arrays' blocks in order, followed by those in the call's own result
// (the array itself, or a document's `blocks`). ui/src/engine/core-instance.ts joins them.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "vellit/model.hpp"
#include "vellit/equation.hpp"
#include "vellit/highlight.hpp"
#include "vellit/html_export.hpp"
#include "vellit/document_file.hpp"
#include "vellit/json_text.hpp"
#include "vellit/markdown.hpp"
#include "vellit/mermaid.hpp"
#include "vellit/result.hpp"

#define VELLIT_EXPORT(name) extern "C" __attribute__((export_name(#name)))

extern "C" __attribute__((import_module("env"), import_name("vellit_take_chunk"))) void vellit_take_chunk(
    const char* json, std::uint32_t size);

namespace {

std::string_view argument(const char* data, std::uint32_t size) { return {data, size}; }

// The result buffer of a text given in pieces, copied once: a drawing of a few hundred
// kilobytes is not put together in a string first.
char* result(std::initializer_list<std::string_view> pieces) {
  std::size_t total = 0;
  for (const auto piece : pieces) total += piece.size();
  const auto size = static_cast<std::uint32_t>(total);
  auto* buffer = static_cast<char*>(std::malloc(sizeof size + total));
  if (buffer == nullptr) return nullptr;
  for (unsigned i = 0; i < sizeof size; ++i) buffer[i] = static_cast<char>((size >> (8 * i)) & 0xFF);
  char* at = buffer + sizeof size;
  for (const auto piece : pieces) {
    std::memcpy(at, piece.data(), piece.size());
    at += piece.size();
  }
  return buffer;
}

char* result(std::string_view text) { return result({text}); }

// A render result as one text tagged by its first byte: "s" and the SVG markup, or "e"
// and the error message; a formula's drawing with a note is tagged "n": the note, a line
// feed, then the SVG markup (equationResult). (Markup of a few kilobytes would cost more to
// escape as JSON than to render.) ui/src/engine/render-result.ts reads it.
char* taggedResult(const vellit::Result<std::string>& rendered) {
  return rendered.ok() ? result({"s", rendered.value}) : result({"e", rendered.error});
}

char* equationResult(const vellit::EquationResult& rendered) {
  if (!rendered.ok()) return result({"e", rendered.error});
  const vellit::EquationDrawing& drawing = rendered.value;
  if (drawing.note.empty()) return result({"s", drawing.svg});
  return result({"n", drawing.note, "\n", drawing.svg});
}

// Hands the blocks of a Markdown text out as streamed arrays, without holding them all.
void streamMarkdownOut(std::string_view markdown) {
  vellit::BlockJsonChunks chunks(
      [](std::string_view json) { vellit_take_chunk(json.data(), static_cast<std::uint32_t>(json.size())); });
  vellit::streamMarkdownBlocks(markdown, [&chunks](vellit::Block&& block) { chunks.add(block); });
  chunks.finish();
}

}  // namespace

VELLIT_EXPORT(vellit_alloc) void* vellit_alloc(std::uint32_t size) { return std::malloc(size == 0 ? 1 : size); }

VELLIT_EXPORT(vellit_free) void vellit_free(void* pointer) { std::free(pointer); }

VELLIT_EXPORT(vellit_block_plain_text) char* vellit_block_plain_text(const char* html, std::uint32_t size) {
  return result(vellit::blockPlainText(argument(html, size)));
}

VELLIT_EXPORT(vellit_document_title) char* vellit_document_title(const char* blocksJson, std::uint32_t size) {
  return result(vellit::documentTitle(vellit::blocksFromJsonText(argument(blocksJson, size))));
}

VELLIT_EXPORT(vellit_new_document) char* vellit_new_document() {
  return result(vellit::documentToJsonText(vellit::newDocument()));
}

// The render result of a formula, tagged as taggedResult says.
VELLIT_EXPORT(vellit_render_equation) char* vellit_render_equation(const char* tex, std::uint32_t size) {
  return equationResult(vellit::renderEquation(argument(tex, size)));
}

VELLIT_EXPORT(vellit_highlight_code)
char* vellit_highlight_code(const char* text, std::uint32_t textSize, const char* language, std::uint32_t languageSize) {
  return result(vellit::highlightCode(argument(text, textSize), argument(language, languageSize)));
}

VELLIT_EXPORT(vellit_resolve_language) char* vellit_resolve_language(const char* value, std::uint32_t size) {
  return result(vellit::resolveLanguage(argument(value, size)));
}

// The code block's languages as a JSON list of {"id", "label"} in the picker's order.
VELLIT_EXPORT(vellit_code_languages) char* vellit_code_languages() {
  std::string list = "[";
  for (const auto& language : vellit::codeLanguages()) {
    if (list.size() > 1) list += ',';
    list += "{\"id\":";
    vellit::appendJsonString(list, language.id);
    list += ",\"label\":";
    vellit::appendJsonString(list, language.label);
    list += '}';
  }
  list += ']';
  return result(list);
}

// Document formats. Block lists and documents arrive as JSON text in the shape the
// interface holds ({id, type, content, meta?}); text that is not such JSON reads as an
// empty list, so no call can fail.

namespace {

const char* booleanText(bool value) { return value ? "true" : "false"; }

}  // namespace

VELLIT_EXPORT(vellit_blocks_to_markdown) char* vellit_blocks_to_markdown(const char* blocksJson, std::uint32_t size) {
  return result(vellit::blocksToMarkdown(vellit::blocksFromJsonText(argument(blocksJson, size))));
}

// The document (JSON) as one self-contained HTML page.
VELLIT_EXPORT(vellit_blocks_to_html) char* vellit_blocks_to_html(const char* documentJson, std::uint32_t size) {
  return result(vellit::documentToHtml(vellit::documentFromJsonText(argument(documentJson, size))));
}

VELLIT_EXPORT(vellit_html_to_markdown_inline) char* vellit_html_to_markdown_inline(const char* html, std::uint32_t size) {
  return result(vellit::htmlToMarkdownInline(argument(html, size)));
}

// Every block is streamed; the result is the empty array.
VELLIT_EXPORT(vellit_markdown_to_blocks) char* vellit_markdown_to_blocks(const char* text, std::uint32_t size) {
  streamMarkdownOut(argument(text, size));
  return result("[]");
}

VELLIT_EXPORT(vellit_markdown_inline_to_html) char* vellit_markdown_inline_to_html(const char* text, std::uint32_t size) {
  return result(vellit::markdownInlineToHtml(argument(text, size)));
}

// A native file's document is the result; a Markdown text's blocks are streamed, and the
// result is a document without blocks. Read as parseDocumentFile reads a file.
VELLIT_EXPORT(vellit_parse_document_file)
char* vellit_parse_document_file(const char* path, std::uint32_t pathSize, const char* text, std::uint32_t textSize) {
  const std::string_view fileText = argument(text, textSize);
  if (auto document = vellit::parseNativeFile(argument(path, pathSize), fileText)) {
    const std::string json = vellit::documentToJsonText(*document);
    return result(json);
  }
  streamMarkdownOut(fileText);
  return result(vellit::documentToJsonText(vellit::Document{}));
}

VELLIT_EXPORT(vellit_serialize_document_file)
char* vellit_serialize_document_file(const char* path, std::uint32_t pathSize, const char* documentJson,
                                     std::uint32_t documentSize) {
  const vellit::Document document = vellit::documentFromJsonText(argument(documentJson, documentSize));
  return result(vellit::serializeDocumentFile(argument(path, pathSize), document));
}

VELLIT_EXPORT(vellit_is_native_path) char* vellit_is_native_path(const char* path, std::uint32_t size) {
  return result(booleanText(vellit::isNativePath(argument(path, size))));
}

VELLIT_EXPORT(vellit_is_markdown_path) char* vellit_is_markdown_path(const char* path, std::uint32_t size) {
  return result(booleanText(vellit::isMarkdownPath(argument(path, size))));
}

VELLIT_EXPORT(vellit_make_title_block) char* vellit_make_title_block(const char* text, std::uint32_t size) {
  std::string json;
  vellit::appendBlockJson(json, vellit::makeTitleBlock(argument(text, size)), 0, 0);
  return result(json);
}

// renderMermaid(source, {edgeStyle}). `edgeStyle` is "curve", "ortho" or empty for the
// kind's own default. The result is tagged as taggedResult says.
VELLIT_EXPORT(vellit_render_mermaid)
char* vellit_render_mermaid(const char* source, std::uint32_t sourceSize, const char* edgeStyle, std::uint32_t styleSize) {
  vellit::MermaidOptions options;
  options.edgeStyle = vellit::edgeStyleNamed(argument(edgeStyle, styleSize));
  const vellit::RenderResult rendered = vellit::renderMermaid(argument(source, sourceSize), options);
  return taggedResult(rendered);
}
