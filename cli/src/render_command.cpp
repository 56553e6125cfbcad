// vellit render: a Mermaid diagram source to its SVG, on standard output or, with -o,
// into a file. A diagram that cannot be drawn prints its message on standard error, exit 1.
#include <optional>
#include <string>

#include "cli_command.hpp"
#include "cli_io.hpp"
#include "vellit/mermaid.hpp"

namespace vellit::cli {

namespace {

constexpr std::string_view kUsage = "render [--edge-style curve|ortho] [-o OUTPUT] (INPUT | -)";

int runRender(std::span<const std::string_view> args) {
  std::optional<std::string> input;
  std::string output = "-";
  MermaidOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--edge-style" || arg == "-o" || arg == "--output") {
      if (i + 1 >= args.size()) return usageError(kUsage, std::string(arg) + " needs a value");
      const std::string_view value = args[++i];
      if (arg != "--edge-style") {
        output = value;
        continue;
      }
      options.edgeStyle = edgeStyleNamed(value);
      if (!options.edgeStyle) return usageError(kUsage, "unknown edge style \"" + std::string(value) + "\" (curve or ortho)");
    } else if (arg == "-" || !arg.starts_with("-")) {
      if (input) return usageError(kUsage, "only one source can be rendered at a time");
      input = arg;
    } else {
      return usageError(kUsage, "unknown option " + std::string(arg));
    }
  }
  if (!input) return usageError(kUsage, "no source named (use - for standard input)");
  const auto source = readText(*input);
  if (!source.ok()) return fail(source.error);
  const RenderResult result = renderMermaid(source.value, options);
  if (!result.ok()) return fail(result.error);
  const auto written = writeText(output, result.value);
  return written.ok() ? 0 : fail(written.error);
}

}  // namespace

constinit const CliCommand kRenderCommand{"render", kUsage, runRender};

}  // namespace vellit::cli
