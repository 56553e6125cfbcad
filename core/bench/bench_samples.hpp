// The sample inputs shared by the native and the WebAssembly benchmarks (samples/).
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "../tests/support/source_paths.hpp"

namespace vellit::bench {

// The file's bytes; a missing input stops the run rather than measuring an empty text.
inline std::string readInput(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read benchmark input " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string readSample(const char* name) {
  return readInput(vellit::testing::sourceFolder(VELLIT_CORE_BENCH_DIR) / "samples" / name);
}

// A format test fixture (core/tests/fixtures/).
inline std::string readFixture(const char* name) {
  return readInput(vellit::testing::testsFolder() / "fixtures" / name);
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
