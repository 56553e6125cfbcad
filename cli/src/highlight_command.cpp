// vellit highlight: code as highlighted HTML, the way the code block colours it.
//
//   vellit highlight --lang ts app.ts      a file ("-" for standard input)
//
// The language is any id or alias the code block accepts; without --lang, or for a name
// it does not know, the text is only escaped. The HTML goes to standard output or, with
// -o, into a file.
#include <optional>
#include <string>

#include "cli_command.hpp"
#include "cli_io.hpp"
#include "vellit/highlight.hpp"

namespace vellit::cli {

namespace {

constexpr std::string_view kUsage = "highlight [--lang LANGUAGE] [-o OUTPUT] (INPUT | -)";

int runHighlight(std::span<const std::string_view> args) {
  std::string language;
  std::string outputPath = "-";
  std::optional<std::string> inputPath;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const bool takesValue = arg == "-l" || arg == "--lang" || arg == "-o" || arg == "--output";
    if (takesValue && i + 1 == args.size()) return usageError(kUsage, std::string(arg) + " needs a value");
    if (arg == "-l" || arg == "--lang") {
      language = args[++i];
    } else if (arg == "-o" || arg == "--output") {
      outputPath = args[++i];
    } else if (arg.size() > 1 && arg.starts_with('-')) {
      return usageError(kUsage, "unknown option " + std::string(arg));
    } else if (inputPath) {
      return usageError(kUsage, "give one file");
    } else {
      inputPath = arg;
    }
  }
  if (!inputPath) return usageError(kUsage, "give a file, or - for standard input");
  const auto read = readText(*inputPath);
  if (!read.ok()) return fail(read.error);
  const auto written = writeText(outputPath, highlightCode(read.value, language));
  return written.ok() ? 0 : fail(written.error);
}

}  // namespace

constinit const CliCommand kHighlightCommand{"highlight", kUsage, runHighlight};

}  // namespace vellit::cli
