// The sample inputs shared by the native and the WebAssembly benchmarks (samples/).
#pragma once

#include <string>
#include <vector>

#include "../tests/support/source_paths.hpp"

namespace vellit::bench {

inline std::string readSample(const char* name) {
  return vellit::testing::readSourceFile(vellit::testing::sourceFolder(VELLIT_CORE_BENCH_DIR) / "samples" / name);
}

// The sample repeated until it is at least `bytes` long.
inline std::string repeatedSample(const char* name, std::size_t bytes) {
  const std::string sample = readSample(name);
  std::string text;
  while (!sample.empty() && text.size() < bytes) text += sample;
  return text;
}

// One formula per line.
inline std::vector<std::string> sampleFormulas() {
  std::vector<std::string> formulas;
  const std::string text = readSample("formulas.tex");
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (end > start) formulas.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return formulas;
}

}  // namespace vellit::bench
