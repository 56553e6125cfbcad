// Document files: telling a file's kind from its name, reading any file text into a
// Document and writing a Document as the text its kind calls for.
//
// A native file (".tamselvellit") is one JSON object, written with two-space
// indentation, members in this order:
//   {"format": "tamsel-vellit", "version": 1, "title": <text>, "emoji"?: <text>,
//    "cover"?: <text>, "blocks": [<block without the leading title block>, …]}
// Every other path is read and written as Markdown (markdown.hpp).
#pragma once

#include <string>
#include <string_view>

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

// A "title" block holding `text` as HTML ("&", "<", ">" escaped) with a new "b"
// identifier. Example: makeTitleBlock("Q&A <draft>").content == "Q&amp;A &lt;draft&gt;".
Block makeTitleBlock(std::string_view text);

}  // namespace vellit
