// vellit convert: a document file from one kind to the other. The input is read as the
// editor opens files and the output written as the editor saves them: the kind follows
// each path's ending (".tamselvellit" is native, anything else Markdown). "-" is
// standard input (read as native when it holds an envelope, as Markdown otherwise) or
// standard output (Markdown unless "--to native").
#include <optional>
#include <string>
#include <vector>

#include "cli_command.hpp"
#include "cli_io.hpp"
#include "vellit/document_file.hpp"

namespace vellit::cli {

namespace {

// Paths that stand for a kind where "-" names no file: only the ending counts.
constexpr std::string_view kNativeKind = ".tamselvellit";
constexpr std::string_view kMarkdownKind = ".md";

constexpr std::string_view kUsage = "convert (INPUT | -) (OUTPUT | -) [--to md|native]";

struct ConvertArgs {
  std::string input;
  std::string output;
  std::optional<std::string_view> toKind;
};

// The arguments, or the reason they cannot be used.
Result<ConvertArgs> parseArgs(std::span<const std::string_view> args) {
  using Parsed = Result<ConvertArgs>;
  ConvertArgs parsed;
  std::vector<std::string_view> paths;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--to" || arg.starts_with("--to=")) {
      if (arg == "--to" && i + 1 >= args.size()) {
        return Parsed::failure("--to needs a kind: md or native");
      }
      const std::string_view kind = arg == "--to" ? args[++i] : arg.substr(5);
      if (kind != "md" && kind != "native") {
        return Parsed::failure("unknown kind \"" + std::string(kind) + "\" (expected md or native)");
      }
      parsed.toKind = kind;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Parsed::failure("unknown option " + std::string(arg));
    } else {
      paths.push_back(arg);
    }
  }
  if (paths.size() != 2) {
    return Parsed::failure(paths.size() < 2 ? "an input and an output path are needed" : "too many paths");
  }
  parsed.input = paths[0];
  parsed.output = paths[1];
  if (parsed.toKind && parsed.output != "-") {
    return Parsed::failure("--to applies only to standard output; a file's kind follows its name");
  }
  return Parsed::success(std::move(parsed));
}

int runConvert(std::span<const std::string_view> args) {
  const auto parsed = parseArgs(args);
  if (!parsed.ok()) return usageError(kUsage, parsed.error);
  const ConvertArgs& given = parsed.value;

  const auto read = readText(given.input);
  if (!read.ok()) return fail(read.error);
  const std::string_view readAs = given.input == "-" ? kNativeKind : std::string_view(given.input);
  const Document document = parseDocumentFile(readAs, read.value);

  const std::string_view writeAs = given.output != "-"    ? std::string_view(given.output)
                                   : given.toKind == "native" ? kNativeKind
                                                                : kMarkdownKind;
  const auto written = writeText(given.output, serializeDocumentFile(writeAs, document));
  return written.ok() ? 0 : fail(written.error);
}

}  // namespace

constinit const CliCommand kConvertCommand{"convert", kUsage, runConvert};

}  // namespace vellit::cli
