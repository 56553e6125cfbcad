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

constexpr std::string_view kUsage = "equation [-o OUTPUT] (TEX | --file FILE | -)";

int usageError(std::string_view message) {
  std::cerr << "vellit: " << message << "\nusage: vellit " << kUsage << '\n';
  return 2;
}

int runEquation(std::span<const std::string_view> args) {
  std::optional<std::string> formula;  // given on the command line
  std::optional<std::string> inputPath;
  std::string outputPath = "-";
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help") {
      std::cout << "usage: vellit " << kUsage << '\n';
      return 0;
    }
    const bool takesValue = arg == "-o" || arg == "--output" || arg == "-f" || arg == "--file";
    if (takesValue && i + 1 == args.size()) return usageError(std::string(arg) + " needs a value");
    if (arg == "-o" || arg == "--output") {
      outputPath = args[++i];
    } else if (formula || inputPath) {
      return usageError("give one formula");
    } else if (arg == "-f" || arg == "--file") {
      inputPath = args[++i];
    } else if (arg == "-") {
      inputPath = "-";
    } else {
      formula = arg;  // anything else, even "-x", is TeX
    }
  }
  if (!formula && !inputPath) return usageError("give a formula");
  if (inputPath) {
    ReadResult read = readText(*inputPath);
    if (!read.text) return fail(read.error);
    formula = std::move(*read.text);
  }
  const EquationResult result = renderEquation(*formula);
  if (!result.ok()) return fail(result.error);
  // The drawing is made all the same; the note says which commands show as their names.
  if (!result.note.empty()) std::cerr << "vellit: " << result.note << '\n';
  const std::string error = writeText(outputPath, outputPath == "-" ? result.svg + '\n' : result.svg);
  return error.empty() ? 0 : fail(error);
}

}  // namespace

// Constant-initialised, so the command table may copy it during start-up.
constinit const CliCommand kEquationCommand{"equation", kUsage, runEquation};

}  // namespace vellit::cli
