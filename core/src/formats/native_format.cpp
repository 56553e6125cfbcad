// The native file format (a JSON envelope around the block list) and the choice between
// it and Markdown by file name.
#include <string>

#include "inline_markup.hpp"
#include "vellit/document_file.hpp"
#include "vellit/json_text.hpp"
#include "vellit/markdown.hpp"
#include "vellit/text.hpp"

namespace vellit {

namespace {

// The literal that readEnvelope requires in the "format" member; writeHead writes the same text by
// hand, so the two must change together or saved files stop reading back as native.
constexpr std::string_view kFormat = "tamsel-vellit";

// Whether `path`, lower-cased as JavaScript lower-cases it, ends with `suffix` (lower-case
// ASCII). Only the Kelvin sign lower-cases to an ASCII letter ("k") from outside ASCII.
bool pathEndsWith(std::string_view path, std::string_view suffix) {
  constexpr std::string_view kKelvinSign = "\xE2\x84\xAA";
  std::size_t end = path.size();
  // Walks the suffix from its last character while `end` moves back through the path, so a
  // three-byte Kelvin sign can stand for a single 'k'. For example, "A.MD" against ".md" compares
  // 'd' with 'D', then 'm' with 'M', then '.' with '.', and returns true.
  for (std::size_t i = suffix.size(); i-- > 0;) {
    if (suffix[i] == 'k' && end >= kKelvinSign.size() &&
        path.substr(end - kKelvinSign.size(), kKelvinSign.size()) == kKelvinSign) {
      end -= kKelvinSign.size();
      continue;
    }
    // A path shorter than the suffix runs out here and fails.
    if (end == 0) return false;
    const char c = path[end - 1];
    // Only ASCII capitals are lowered; any other byte from outside ASCII can never equal an ASCII
    // suffix character.
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c) != suffix[i]) return false;
    --end;
  }
  return true;
}

// The blocks of an envelope, normalised (see parseDocumentFile).
std::vector<Block> normaliseFileBlocks(Json& elements, RandomBytes& random) {
  std::vector<Block> blocks;
  blocks.reserve(elements.size());
  for (auto& element : elements) {
    // Elements that are not objects, or that lack a string "type", are dropped without an error.
    if (!element.is_object()) continue;
    const auto type = element.find("type");
    if (type == element.end() || !type->is_string()) continue;
    Block block;
    // The strings are moved out of the parsed JSON, which is why `elements` is taken by non-const
    // reference and is left emptied afterwards.
    block.type = std::move(type->get_ref<std::string&>());
    const auto id = element.find("id");
    // A missing or non-string id gets a fresh id from the shared `random`; ids that are present
    // are kept as they are, repeats included.
    block.id = id != element.end() && id->is_string() ? std::move(id->get_ref<std::string&>()) : newShortBlockId(random);
    const auto content = element.find("content");
    if (content != element.end() && content->is_string()) block.content = std::move(content->get_ref<std::string&>());
    const auto meta = element.find("meta");
    // Only an object or array is kept as meta; any other meta value is dropped.
    if (meta != element.end() && (meta->is_object() || meta->is_array())) block.meta = std::move(*meta);
    blocks.push_back(std::move(block));
  }
  return blocks;
}

// The envelope's document, or nothing when `value` is not an envelope.
std::optional<Document> readEnvelope(Json& value) {
  // Returning nothing rather than failing lets parseDocumentFile fall back to reading the text as
  // Markdown.
  if (!value.is_object()) return std::nullopt;
  const auto format = value.find("format");
  if (format == value.end() || !format->is_string() || format->get_ref<const std::string&>() != kFormat)
    return std::nullopt;
  const auto blocks = value.find("blocks");
  if (blocks == value.end() || !blocks->is_array()) return std::nullopt;

  RandomBytes random;
  Document document;
  std::vector<Block> stored = normaliseFileBlocks(*blocks, random);
  // The document always starts with a title block. When the stored list does not begin with one, a
  // title block is made from the top-level "title" member, or from empty text, because
  // writeEnvelope moves a leading title out of the list and into that member.
  if (stored.empty() || stored.front().type != "title") {
    const auto title = value.find("title");
    document.blocks.push_back(makeTitleBlock(title != value.end() && title->is_string() ? title->get_ref<const std::string&>()
                                                                                           : std::string_view()));
  }
  document.blocks.insert(document.blocks.end(), std::make_move_iterator(stored.begin()),
                         std::make_move_iterator(stored.end()));
  // Emoji and cover are copied only when they are strings; otherwise they stay unset.
  for (const auto* key : {"emoji", "cover"}) {
    const auto member = value.find(key);
    if (member == value.end() || !member->is_string()) continue;
    (std::string_view(key) == "emoji" ? document.emoji : document.cover) = member->get<std::string>();
  }
  return document;
}

// Every member ends with a comma, because writeHead always follows these members with "blocks".
void appendMember(std::string& out, std::string_view key, std::string_view text) {
  out += "\n  ";
  appendJsonString(out, key);
  out += ": ";
  appendJsonString(out, text);
  out += ',';
}

std::string writeEnvelope(const Document& document) {
  // A leading title block is written as the "title" member, so its block JSON is not counted
  // below.
  const bool leadingTitle = !document.blocks.empty() && document.blocks.front().type == "title";
  const std::size_t first = leadingTitle ? 1 : 0;
  // The envelope's members around the blocks, each block and its separator: the whole
  // text, allocated once.
  std::size_t length = 128 + jsonStringLength(documentTitle(document.blocks));
  if (document.emoji) length += 16 + jsonStringLength(*document.emoji);
  if (document.cover) length += 16 + jsonStringLength(*document.cover);
  std::string scratch;
  for (std::size_t i = first; i < document.blocks.size(); ++i)
    length += 6 + blockJsonLength(document.blocks[i], 2, 2, scratch);
  std::string out;
  // The length is only an estimate for a single allocation; if the text grows past it, the string
  // still grows on append.
  out.reserve(length);
  NativeFileWriter writer(out, document.emoji, document.cover);
  for (const auto& block : document.blocks) writer.add(block);
  writer.finish();
  return out;
}

}  // namespace

bool isNativePath(std::string_view path) { return pathEndsWith(path, ".tamselvellit"); }

bool isMarkdownPath(std::string_view path) { return pathEndsWith(path, ".md") || pathEndsWith(path, ".markdown"); }

std::optional<Document> parseNativeFile(std::string_view path, std::string_view text) {
  if (!isNativePath(path)) return std::nullopt;
  auto value = parseJson(text);
  return value ? readEnvelope(*value) : std::nullopt;
}

// This never fails: a native-named file with invalid JSON or no envelope is read as Markdown, and
// that path adds no title block here.
Document parseDocumentFile(std::string_view path, std::string_view text) {
  if (auto document = parseNativeFile(path, text)) return std::move(*document);
  Document document;
  document.blocks = markdownToBlocks(text);
  return document;
}

// Any path that is not native is written as Markdown, including paths isMarkdownPath rejects.
std::string serializeDocumentFile(std::string_view path, const Document& document) {
  return isNativePath(path) ? writeEnvelope(document) : blocksToMarkdown(document.blocks);
}

NativeFileWriter::NativeFileWriter(TextSink sink, std::optional<std::string> emoji, std::optional<std::string> cover,
                                   std::size_t chunkBytes)
    : file_(std::move(sink), chunkBytes), emoji_(std::move(emoji)), cover_(std::move(cover)) {}

NativeFileWriter::NativeFileWriter(std::string& whole, std::optional<std::string> emoji, std::optional<std::string> cover)
    : file_(whole), emoji_(std::move(emoji)), cover_(std::move(cover)) {}

// Runs once, before the first block, and is called lazily by add or finish through headWritten_.
// The title member is always written, even when its text is empty.
void NativeFileWriter::writeHead(std::string_view title) {
  std::string& out = file_.text();
  out += "{\n  \"format\": \"tamsel-vellit\",\n  \"version\": 1,";
  appendMember(out, "title", title);
  if (emoji_) appendMember(out, "emoji", *emoji_);
  if (cover_) appendMember(out, "cover", *cover_);
  out += "\n  \"blocks\": ";
  headWritten_ = true;
}

void NativeFileWriter::add(const Block& block) {
  // The first block decides the head: a title block supplies the title and is not listed, while
  // any other block first gets a head with an empty title. Later title blocks are listed like any
  // other block.
  if (!headWritten_) {
    // Only a leading title block names the document; it is not listed among the blocks.
    if (block.type == "title") {
      writeHead(documentTitle({block}));
      return;
    }
    writeHead({});
  }
  std::string& out = file_.text();
  // The first listed block opens the array and later ones are preceded by the separator; finish
  // closes the array.
  out += anyBlock_ ? ",\n    " : "[\n    ";
  anyBlock_ = true;
  appendBlockJson(out, block, 2, 2);
  file_.handOnWhenFull();
}

// Call finish once, after the last add. With no listed blocks it writes "[]"; with no add at all,
// it also writes a head with an empty title first.
void NativeFileWriter::finish() {
  if (!headWritten_) writeHead({});
  file_.text() += anyBlock_ ? "\n  ]\n}" : "[]\n}";
  file_.flush();
}

Block makeTitleBlock(std::string_view text) {
  // The title text is HTML-escaped before it becomes the block content.
  return Block{newShortBlockId(), "title", formats::escapeHtmlText(text), std::nullopt};
}

}  // namespace vellit
