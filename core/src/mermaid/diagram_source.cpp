/*
 * Builds the two views a kind reads. The first pass copies each line up to its first "%%" into
 * stripped_, keeping the line feeds. The second pass records the trimmed, non-empty lines as views
 * into stripped_, which therefore must not change after construction.
 */
#include "diagram_source.hpp"

#include <utility>

#include "toolkit/source_text.hpp"

namespace vellit::mermaid {

DiagramSource::DiagramSource(std::string_view source, DiagramSettings settings) : settings_(std::move(settings)) {
  stripped_.reserve(source.size());
  for (std::size_t start = 0; start <= source.size();) {
    std::size_t end = source.find('\n', start);
    if (end == std::string_view::npos) end = source.size();
    std::string_view line = source.substr(start, end - start);
    line = line.substr(0, line.find("%%"));
    if (start > 0) stripped_ += '\n';
    stripped_ += line;
    start = end + 1;
  }
  const std::string_view text = stripped_;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = trimSpace(text.substr(start, end - start));
    if (!line.empty()) statements_.push_back(line);
    start = end + 1;
  }
}

}  // namespace vellit::mermaid
