// The streamed writers (the native file, JSON block arrays, Markdown and the HTML page
// written block by block) and streamed Markdown import, against the whole-document forms and against JSON.stringify
// of the envelope, on the format fixtures, the CommonMark examples and the edge cases of
// chunking: an empty document, no title block, a block longer than a chunk.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "format_fixtures.hpp"
#include "support/commonmark_examples.hpp"
#include "vellit/document_file.hpp"
#include "vellit/html_export.hpp"
#include "vellit/json_text.hpp"
#include "vellit/markdown.hpp"

namespace {

using vellit::Block;
using vellit::Document;
using vellit::Json;
using vellit::testing::readFixture;

// A document paired with the name that is printed when a comparison fails.
struct Named {
  std::string name;
  Document document;
};

// Imports Markdown as blocks only and leaves emoji and cover unset.
Document markdownDocument(const std::string& text) {
  Document document;
  document.blocks = vellit::markdownToBlocks(text);
  return document;
}

// Every document the writers are checked on.
std::vector<Named> documents() {
  // Collects the native fixtures, the Markdown fixture, hand-built edge cases and every CommonMark
  // example. A Document lists its blocks, then emoji, then cover; a Block lists id, type, content
  // and meta.
  std::vector<Named> all;
  for (const char* fixture : {"every-block-type.tamselvellit", "html-export.tamselvellit", "html-export-empty.tamselvellit"})
    all.push_back({fixture, vellit::parseDocumentFile("x.tamselvellit", readFixture(fixture))});
  all.push_back({"every-block-type.md", markdownDocument(readFixture("every-block-type.md"))});
  all.push_back({"empty document", Document{}});
  // The first block is not a title, and the document has an emoji but no cover.
  all.push_back({"no title block", Document{{Block{"p", "paragraph", "text", std::nullopt}}, "🎉", std::nullopt}});
  all.push_back({"a title only", Document{{Block{"t", "title", " <b>Plan</b> ", std::nullopt}}, std::nullopt, "cover.png"}});
  // A title block after the first block stays in the block list.
  all.push_back({"a later title block is a block",
                 Document{{Block{"p", "paragraph", "a", std::nullopt}, Block{"t", "title", "T", std::nullopt}}, {}, {}}});
  // A 200,000-byte code block followed by a block whose meta holds an indent.
  all.push_back({"a block longer than a chunk",
                 Document{{Block{"t", "title", "T", std::nullopt}, Block{"c", "code", std::string(200000, 'x'), std::nullopt},
                           Block{"p", "paragraph", "after", *vellit::parseJson(R"({"indent":1})")}},
                          {},
                          {}}});
  // An empty title block that leads the document and a blank one that comes later.
  all.push_back({"an empty title is not written",
                 Document{{Block{"t", "title", "", std::nullopt}, Block{"a", "bullet-list", "a", std::nullopt},
                           Block{"t2", "title", " ", std::nullopt}, Block{"b", "bullet-list", "b", std::nullopt}},
                          {},
                          {}}});
  all.push_back({"an empty item holds its children, a list ends in a paragraph",
                 Document{{Block{"a", "numbered-list", "", std::nullopt},
                           Block{"b", "paragraph", "under", *vellit::parseJson(R"({"indent":1})")},
                           Block{"c", "todo", "x", std::nullopt}, Block{"d", "paragraph", "", std::nullopt}},
                          {},
                          {}}});
  for (const auto& example : vellit::testing::readExamples(VELLIT_COMMONMARK_EXAMPLES))
    all.push_back({"CommonMark example " + std::to_string(example.number), markdownDocument(example.markdown)});
  return all;
}

// The envelope as JSON.stringify(envelope, null, 2) writes it.
std::string stringifiedEnvelope(const Document& document) {
  // Builds the reference straight from the document. Format, version and the derived title are
  // added first, emoji and cover only when set, then the blocks, leaving out a title block only
  // when it comes first and meta only when present.
  Json envelope = {{"format", "tamsel-vellit"}, {"version", 1}, {"title", vellit::documentTitle(document.blocks)}};
  if (document.emoji) envelope["emoji"] = *document.emoji;
  if (document.cover) envelope["cover"] = *document.cover;
  Json blocks = Json::array();
  const bool leadingTitle = !document.blocks.empty() && document.blocks.front().type == "title";
  for (std::size_t i = leadingTitle ? 1 : 0; i < document.blocks.size(); ++i) {
    const Block& block = document.blocks[i];
    Json json = {{"id", block.id}, {"type", block.type}, {"content", block.content}};
    if (block.meta) json["meta"] = *block.meta;
    blocks.push_back(std::move(json));
  }
  envelope["blocks"] = std::move(blocks);
  return vellit::stringifyJson(envelope, 2);
}

struct Streamed {
  std::vector<std::string> chunks;
  std::string joined() const {
    // Concatenates the chunks in the order they arrived.
    std::string text;
    for (const auto& chunk : chunks) text += chunk;
    return text;
  }
};

// Diagrams number their SVG marker ids from one counter for the whole process, so two
// writes of one page differ in those numbers alone: they are left out.
std::string withoutMarkerNumbers(std::string_view text) {
  static constexpr std::string_view kMarkerId = "tm-mmd-";
  std::string out;
  for (std::size_t pos = 0;;) {
    const std::size_t id = text.find(kMarkerId, pos);
    if (id == std::string_view::npos) return out.append(text.substr(pos));
    std::size_t end = id + kMarkerId.size();
    while (end < text.size() && (std::isalpha(static_cast<unsigned char>(text[end])) || text[end] == '-')) ++end;
    out.append(text.substr(pos, end - pos));
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    pos = end;
  }
}

template <typename Writer, typename... Options>
Streamed writeStreamed(const Document& document, std::size_t chunkBytes, Options... options) {
  Streamed streamed;
  // The writer takes the sink first, then any options, then the chunk size. The sink stores every
  // chunk, and finish is called after the last block is added.
  Writer writer([&](std::string_view chunk) { streamed.chunks.emplace_back(chunk); }, options..., chunkBytes);
  for (const auto& block : document.blocks) writer.add(block);
  writer.finish();
  return streamed;
}

// Each streamed writer beside the whole-document function it must match byte for byte.
struct TextWriter {
  std::string_view name;
  std::string (*whole)(const Document&);
  Streamed (*streamed)(const Document&, std::size_t chunkBytes);
};

const TextWriter kTextWriters[] = {
    {"native file", [](const Document& document) { return vellit::serializeDocumentFile("x.tamselvellit", document); },
     [](const Document& document, std::size_t chunkBytes) {
       // The envelope writes emoji and cover before the blocks, so the native writer is given them
       // when it is constructed.
       return writeStreamed<vellit::NativeFileWriter>(document, chunkBytes, document.emoji, document.cover);
     }},
    {"Markdown", [](const Document& document) { return vellit::blocksToMarkdown(document.blocks); },
     [](const Document& document, std::size_t chunkBytes) {
       return writeStreamed<vellit::MarkdownWriter>(document, chunkBytes);
     }},
    {"HTML page", vellit::documentToHtml,
     [](const Document& document, std::size_t chunkBytes) {
       return writeStreamed<vellit::HtmlPageWriter>(document, chunkBytes);
     }},
};

TEST(StreamedWriters, NativeFileIsTheEnvelopeJavaScriptWrites) {
  const auto all = documents();
  // Only the CommonMark examples can push the count past 600, so the assertion stops with a hint
  // when they were not read.
  ASSERT_GT(all.size(), 600u) << "CommonMark examples not found at " << VELLIT_COMMONMARK_EXAMPLES << " (npm install)";
  for (const auto& [name, document] : all)
    EXPECT_EQ(vellit::serializeDocumentFile("x.tamselvellit", document), stringifiedEnvelope(document)) << name;
}

// Each writer is checked with chunk sizes of 1, 100 and kTextChunkBytes, and marker numbers are
// masked on both sides because each write draws new ones. Every chunk except the last must hold at
// least chunkBytes, so a writer gathers text until it reaches that size.
TEST(StreamedWriters, StreamedTextsAreTheWholeTextsInChunks) {
  const auto all = documents();
  for (const auto& writer : kTextWriters) {
    for (const auto& [name, document] : all) {
      const std::string whole = withoutMarkerNumbers(writer.whole(document));
      for (const std::size_t chunkBytes : {std::size_t{1}, std::size_t{100}, vellit::kTextChunkBytes}) {
        const Streamed streamed = writer.streamed(document, chunkBytes);
        EXPECT_EQ(withoutMarkerNumbers(streamed.joined()), whole) << writer.name << ": " << name << ", chunks of " << chunkBytes;
        for (std::size_t i = 0; i + 1 < streamed.chunks.size(); ++i)
          EXPECT_GE(streamed.chunks[i].size(), chunkBytes) << writer.name << ": " << name << ", chunk " << i;
      }
    }
  }
}

TEST(StreamedWriters, BlockArraysHoldTheWholeListInOrder) {
  // Each chunk must be a JSON array of whole blocks and never an empty one. Stripping the brackets
  // and joining the elements with commas must rebuild blocksToJsonText exactly, and an empty
  // document emits no array at all.
  for (const auto& [name, document] : documents()) {
    for (const std::size_t chunkBytes : {std::size_t{1}, std::size_t{100}, vellit::kTextChunkBytes}) {
      std::vector<std::string> arrays;
      vellit::BlockJsonChunks writer([&](std::string_view chunk) { arrays.emplace_back(chunk); }, chunkBytes);
      for (const auto& block : document.blocks) writer.add(block);
      writer.finish();
      // The arrays' elements, joined into one array, are the whole list's text.
      std::string joined = "[";
      for (const auto& array : arrays) {
        ASSERT_TRUE(array.size() > 2 && array.front() == '[' && array.back() == ']') << name;
        // A comma is added only after the joined text already holds an element beyond its opening
        // bracket.
        if (joined.size() > 1) joined += ',';
        joined += array.substr(1, array.size() - 2);
      }
      joined += ']';
      EXPECT_EQ(joined, vellit::blocksToJsonText(document.blocks)) << name << ", chunks of " << chunkBytes;
      if (document.blocks.empty()) {
        EXPECT_TRUE(arrays.empty()) << name;
      }
    }
  }
}

// The identifiers import draws are random: the texts are compared without them.
std::string withoutIds(const std::string& text) {
  // Matches an id only in the form "id": "...", which is the layout the indented envelope uses.
  static const std::regex kId(R"("id": "[^"]*")");
  return std::regex_replace(text, kId, R"("id": "")");
}

TEST(StreamedWriters, StreamedImportWritesWhatTheCollectedImportWrites) {
  // The texts are the fixture, empty input, a leading byte order mark, a heading after text, CRLF
  // line ends and every CommonMark example.
  std::vector<std::string> texts = {readFixture("every-block-type.md"), "", "\xEF\xBB\xBFhello\n", "text\n\n# later title?\n",
                                    "# T\r\n\r\n1. a\r\n2. b\r\n"};
  for (const auto& example : vellit::testing::readExamples(VELLIT_COMMONMARK_EXAMPLES)) texts.push_back(example.markdown);
  for (const auto& text : texts) {
    std::string streamed;
    // The streamed import is written with one-byte chunks and no emoji or cover, and it must equal
    // the native file of the collected import once ids are blanked.
    vellit::NativeFileWriter writer([&](std::string_view chunk) { streamed += chunk; }, std::nullopt, std::nullopt, 1);
    // Each block goes to the writer as soon as the import yields it.
    vellit::streamMarkdownBlocks(text, [&](Block&& block) { writer.add(block); });
    writer.finish();
    EXPECT_EQ(withoutIds(streamed), withoutIds(vellit::serializeDocumentFile("x.tamselvellit", markdownDocument(text)))) << text;
  }
}

}  // namespace
