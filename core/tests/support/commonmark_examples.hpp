// The CommonMark suite's examples, read from the examples file npm installs (found at
// VELLIT_COMMONMARK_EXAMPLES), for tests that run every one of them.
#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace vellit::testing {

struct Example {
  int number;
  std::string section;
  std::string markdown;
};

// The examples of that file: fenced by 32 backquotes and "example", the Markdown before a
// line holding ".", the expected HTML after it; "→" stands for a tab.
inline std::vector<Example> readExamples(const std::string& path) {
  std::ifstream file(path);
  std::vector<Example> examples;
  if (!file) return examples;
  const std::string fence(32, '`');
  std::string line;
  std::string section;
  enum { Outside, Markdown, Html } state = Outside;
  Example current;
  while (std::getline(file, line)) {
    if (line == "<!-- END TESTS -->") break;
    if (state == Outside) {
      if (line == fence + " example") {
        state = Markdown;
        current = Example{static_cast<int>(examples.size()) + 1, section, ""};
      } else if (!line.empty() && line[0] == '#') {
        const std::size_t text = line.find_first_not_of("# ");
        section = text == std::string::npos ? "" : line.substr(text);
      }
    } else if (state == Markdown) {
      if (line == ".") {
        state = Html;
      } else {
        const std::string_view tabMark = "\u2192";
        std::size_t from = 0;
        for (std::size_t at; (at = line.find(tabMark, from)) != std::string::npos; from = at + tabMark.size()) {
          current.markdown.append(line, from, at - from);
          current.markdown += '\t';
        }
        current.markdown.append(line, from);
        current.markdown += '\n';
      }
    } else if (line == fence) {
      examples.push_back(current);
      state = Outside;
    }
  }
  return examples;
}

}  // namespace vellit::testing
