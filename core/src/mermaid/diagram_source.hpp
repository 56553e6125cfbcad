// The source of one diagram, read the way every kind reads it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellit::mermaid {

// Comments removed: in every line, everything from the first "%%" on (whole-line
// comments, trailing comments and "%%{…}%%" directives alike; a "%%" inside a label
// starts a comment too).
class DiagramSource {
 public:
  explicit DiagramSource(std::string_view source);
  // The statements point into the stripped text: not copyable or movable.
  DiagramSource(const DiagramSource&) = delete;
  DiagramSource& operator=(const DiagramSource&) = delete;

  // The lines without comments, joined with line feeds, indentation kept. The kinds
  // whose structure is indentation read this.
  std::string_view strippedText() const { return stripped_; }

  // The stripped lines trimmed, empty ones dropped. Element 0 is the header line that
  // names the kind; the line-based kinds read the rest.
  const std::vector<std::string_view>& statements() const { return statements_; }

 private:
  std::string stripped_;
  std::vector<std::string_view> statements_;
};

}  // namespace vellit::mermaid
