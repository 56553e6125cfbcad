// The source of one diagram, read the way every kind reads it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "diagram_settings.hpp"

namespace vellit::mermaid {

// Comments removed: in every line, everything from the first "%%" on (whole-line
// comments, trailing comments and "%%{…}%%" directives alike; a "%%" inside a label
// starts a comment too).
class DiagramSource {
 public:
  explicit DiagramSource(std::string_view source, DiagramSettings settings = {});
  // The statements point into the stripped text: not copyable or movable.
  DiagramSource(const DiagramSource&) = delete;
  DiagramSource& operator=(const DiagramSource&) = delete;

  // The lines without comments, joined with line feeds, indentation kept. The kinds
  // whose structure is indentation read this.
  std::string_view strippedText() const { return stripped_; }

  // The stripped lines trimmed, empty ones dropped. Element 0 is the header line that
  // names the kind; the line-based kinds read the rest.
  const std::vector<std::string_view>& statements() const { return statements_; }

  // The value of an option the source set ("gitGraph.mainBranchName"), empty when unset.
  std::string_view setting(std::string_view path) const {
    const auto found = settings_.find(path);
    return found == settings_.end() ? std::string_view() : std::string_view(found->second);
  }

 private:
  std::string stripped_;
  std::vector<std::string_view> statements_;
  DiagramSettings settings_;
};

}  // namespace vellit::mermaid
