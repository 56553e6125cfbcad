// vellit equation: typesets a TeX formula as SVG.
//
//   vellit equation 'f(x) = \frac{1}{2}'     the formula as the argument
//   vellit equation --file formula.tex        the formula read from a file
//   vellit equation -                         the formula read from standard input
//
// The SVG goes to standard output (with a final line feed) or, with -o, into a file as
// it is. A formula that cannot be drawn prints its message on standard error, exit 1.
#include <iostream>
#include <optional>
#include <string>

#include "cli_command.hpp"
#include "cli_io.hpp"
#include "vellit/equation.hpp"

namespace vellit::cli {

namespace {

constexpr std::string_view kUsage = "equation [-o OUTPUT] (TEX | --file INPUT | -)";

int runEquation(std::span<const std::string_view> args) {
  std::optional<std::string> formula;  // given on the command line
  std::optional<std::string> inputPath;
  std::string outputPath = "-";
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const bool takesValue = arg == "-o" || arg == "--output" || arg == "-f" || arg == "--file";
    if (takesValue && i + 1 == args.size()) return usageError(kUsage, std::string(arg) + " needs a value");
    if (arg == "-o" || arg == "--output") {
      outputPath = args[++i];
    } else if (formula || inputPath) {
      return usageError(kUsage, "give one formula");
    } else if (arg == "-f" || arg == "--file") {
      inputPath = args[++i];
    } else if (arg == "-") {
      inputPath = "-";
    } else {
      formula = arg;  // anything else, even "-x", is TeX
    }
  }
  if (!formula && !inputPath) return usageError(kUsage, "give a formula");
  if (inputPath) {
    auto read = readText(*inputPath);
    if (!read.ok()) return fail(read.error);
    formula = std::move(read.value);
  }
  const EquationResult result = renderEquation(*formula);
  if (!result.ok()) return fail(result.error);
  const EquationDrawing& drawing = result.value;
  // The drawing is made all the same; the note says which commands show as their names.
  if (!drawing.note.empty()) std::cerr << "vellit: " << drawing.note << '\n';
  const auto written = writeText(outputPath, outputPath == "-" ? drawing.svg + '\n' : drawing.svg);
  return written.ok() ? 0 : fail(written.error);
}

}  // namespace

constinit const CliCommand kEquationCommand{"equation", kUsage, runEquation};

}  // namespace vellit::cli
