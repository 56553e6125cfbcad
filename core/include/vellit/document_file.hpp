// Document files: telling a file's kind from its name, reading any file text into a
// Document and writing a Document as the text its kind calls for.
//
// A native file (".tamselvellit") is one JSON object, written with two-space
// indentation, members in this order:
//   {"format": "tamsel-vellit", "version": 1, "title": <text>, "emoji"?: <text>,
//    "cover"?: <text>, "blocks": [<block without the leading title block>, …]}
// Every other path is read and written as Markdown (markdown.hpp).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "vellit/chunked_text.hpp"
#include "vellit/model.hpp"

namespace vellit {

// Whether the path, lower-cased, ends with ".tamselvellit".
bool isNativePath(std::string_view path);

// Whether the path, lower-cased, ends with ".md" or ".markdown".
bool isMarkdownPath(std::string_view path);

// The document a file holds. A native path's text is read as the envelope above when it
// is one; anything else (another path, invalid JSON, another `format`) is read as
// Markdown. Never fails. Elements of `blocks` that are not objects with a text `type` are
// dropped; a missing or non-text `id` gets a new "b" identifier, a non-text `content`
// reads as empty, a `meta` that is neither an object nor an array is dropped. When the
// blocks do not begin with a "title" block, one is made from the envelope's `title`.
Document parseDocumentFile(std::string_view path, std::string_view text);

// The text of a file of that path holding `document`: the native envelope (exactly as
// JavaScript's JSON.stringify(envelope, null, 2) writes it, with no trailing line feed)
// for a native path, Markdown for any other.
std::string serializeDocumentFile(std::string_view path, const Document& document);

// The document a file holds when parseDocumentFile reads it as a native file (a native
// path whose text is the envelope); nothing when it reads it as Markdown instead.
std::optional<Document> parseNativeFile(std::string_view path, std::string_view text);

// A native file written as the document's blocks arrive, byte for byte the text
// serializeDocumentFile gives for a native path, handed to the sink in pieces of
// `chunkBytes` or more (the last by finish()). The envelope's title is the first block's
// text when that block is the "title" block, which the file then does not list again;
// `emoji` and `cover` are known before the blocks.
class NativeFileWriter {
 public:
  NativeFileWriter(TextSink sink, std::optional<std::string> emoji, std::optional<std::string> cover,
                   std::size_t chunkBytes = kTextChunkBytes);
  // Writes the whole text into `whole` instead, handing nothing on.
  NativeFileWriter(std::string& whole, std::optional<std::string> emoji, std::optional<std::string> cover);
  void add(const Block& block);
  // Closes the envelope and hands on the rest of the text; add nothing after it.
  void finish();

 private:
  void writeHead(std::string_view title);

  ChunkedText file_;
  std::optional<std::string> emoji_;
  std::optional<std::string> cover_;
  bool headWritten_ = false;
  bool anyBlock_ = false;
};

// A "title" block holding `text` as HTML ("&", "<", ">" escaped) with a new "b"
// identifier. Example: makeTitleBlock("Q&A <draft>").content == "Q&amp;A &lt;draft&gt;".
Block makeTitleBlock(std::string_view text);

}  // namespace vellit
