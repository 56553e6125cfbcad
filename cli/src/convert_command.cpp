// vellit convert: a document file to another kind. The input is read as the editor opens
// files; the output is written as the editor saves them, or as a self-contained HTML page.
// The kind written follows the output's ending (".tamselvellit" native, ".html" or ".htm"
// HTML, anything else Markdown) or, for standard output, --to (Markdown by default). "-"
// is standard input (read as native when it holds an envelope, as Markdown otherwise) or
// standard output, which is also where the document goes when no output is named.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli_command.hpp"
#include "cli_io.hpp"
#include "vellit/document_file.hpp"
#include "vellit/html_export.hpp"
#include "vellit/markdown.hpp"

namespace vellit::cli {

namespace {

enum class Kind { Markdown, Native, Html };

struct KindName {
  std::string_view name;  // as --to takes it
  Kind kind;
};

constexpr std::array<KindName, 3> kKinds = {{
    {"md", Kind::Markdown},
    {"native", Kind::Native},
    {"html", Kind::Html},
}};

// Standard input is read as a native path is: the envelope when it holds one, else Markdown.
constexpr std::string_view kStandardInputReadAs = ".tamselvellit";

constexpr std::string_view kUsage = "convert [--to md|native|html] [-o OUTPUT] (INPUT | -) [OUTPUT | -]";

bool endsWithNoCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  for (std::size_t i = 0; i < ending.size(); ++i) {
    char c = text[text.size() - ending.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c != ending[i]) return false;
  }
  return true;
}

const KindName& kindOfPath(std::string_view path) {
  if (isNativePath(path)) return kKinds[1];
  if (endsWithNoCase(path, ".html") || endsWithNoCase(path, ".htm")) return kKinds[2];
  return kKinds[0];
}

const KindName* kindNamed(std::string_view name) {
  for (const auto& kind : kKinds)
    if (kind.name == name) return &kind;
  return nullptr;
}

struct ConvertArgs {
  std::string input;
  std::string output = "-";
  const KindName* kind = nullptr;  // what is written
};

// The arguments, or the reason they cannot be used.
Result<ConvertArgs> parseArgs(std::span<const std::string_view> args) {
  using Parsed = Result<ConvertArgs>;
  ConvertArgs parsed;
  std::vector<std::string_view> paths;
  std::optional<std::string_view> named;  // the output given with -o
  const KindName* toKind = nullptr;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--to" || arg.starts_with("--to=")) {
      if (arg == "--to" && i + 1 >= args.size()) return Parsed::failure("--to needs a kind: md, native or html");
      const std::string_view kind = arg == "--to" ? args[++i] : arg.substr(5);
      toKind = kindNamed(kind);
      if (toKind == nullptr) return Parsed::failure("unknown kind \"" + std::string(kind) + "\" (expected md, native or html)");
    } else if (arg == "-o" || arg == "--output") {
      if (i + 1 >= args.size()) return Parsed::failure(std::string(arg) + " needs a value");
      if (named) return Parsed::failure("only one output can be named");
      named = args[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Parsed::failure("unknown option " + std::string(arg));
    } else {
      paths.push_back(arg);
    }
  }
  if (paths.empty()) return Parsed::failure("an input path is needed (use - for standard input)");
  if (paths.size() > (named ? 1u : 2u)) return Parsed::failure("too many paths");
  parsed.input = paths[0];
  if (named) parsed.output = *named;
  if (paths.size() == 2) parsed.output = paths[1];
  if (parsed.output == "-") {
    parsed.kind = toKind != nullptr ? toKind : &kKinds[0];
  } else {
    // A file's kind follows its name, so that it opens again as what it holds.
    parsed.kind = &kindOfPath(parsed.output);
    if (toKind != nullptr && toKind != parsed.kind)
      return Parsed::failure("--to " + std::string(toKind->name) + " does not match the output's name; a file's kind follows its ending");
  }
  return Parsed::success(std::move(parsed));
}

// Hands the blocks of the input to the sink one at a time.
using BlockSource = std::function<void(const BlockSink&)>;

// The text `Writer` makes of the source's blocks, written as they arrive: neither the
// whole block list (when the source streams it) nor the whole text is held. After a
// failed write the rest of the blocks are read but no longer written.
template <typename Writer, typename... Options>
files::TextProducer writtenAsRead(BlockSource source, Options... options) {
  return [source = std::move(source), options...](const files::ChunkWriter& write) {
    Result<> written = Result<>::success();
    Writer writer(
        [&](std::string_view chunk) {
          if (written.ok()) written = write(chunk);
        },
        options...);
    source([&writer](Block&& block) { writer.add(block); });
    writer.finish();
    return written;
  };
}

files::TextProducer producerOf(Kind kind, BlockSource source, const std::optional<std::string>& emoji,
                               const std::optional<std::string>& cover) {
  switch (kind) {
    case Kind::Native: return writtenAsRead<NativeFileWriter>(std::move(source), emoji, cover);
    case Kind::Html: return writtenAsRead<HtmlPageWriter>(std::move(source));
    case Kind::Markdown: break;
  }
  return writtenAsRead<MarkdownWriter>(std::move(source));
}

int runConvert(std::span<const std::string_view> args) {
  const auto parsed = parseArgs(args);
  if (!parsed.ok()) return usageError(kUsage, parsed.error);
  const ConvertArgs& given = parsed.value;

  auto read = readText(given.input);
  if (!read.ok()) return fail(read.error);
  const std::string_view readAs = given.input == "-" ? kStandardInputReadAs : std::string_view(given.input);
  // Read as parseDocumentFile reads it: the envelope when a native path holds one,
  // Markdown otherwise. Markdown's blocks are written out as they are read.
  auto native = parseNativeFile(readAs, read.value);
  Result<> written = Result<>::success();
  if (native) {
    // The input's text is released once read: it is not held beside the output.
    std::string().swap(read.value);
    Document& document = *native;
    written = writeText(given.output, producerOf(given.kind->kind,
                                                 [&document](const BlockSink& sink) {
                                                   for (auto& block : document.blocks) sink(std::move(block));
                                                 },
                                                 document.emoji, document.cover));
  } else {
    const std::string_view markdown = read.value;
    written = writeText(given.output, producerOf(given.kind->kind,
                                                 [markdown](const BlockSink& sink) { streamMarkdownBlocks(markdown, sink); },
                                                 std::nullopt, std::nullopt));
  }
  return written.ok() ? 0 : fail(written.error);
}

}  // namespace

constinit const CliCommand kConvertCommand{"convert", kUsage, runConvert};

}  // namespace vellit::cli
