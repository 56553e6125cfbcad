// Where the tests and benchmarks find their inputs in the source tree, whatever folder they
// run in, and how they read them. The build passes the folders as the compiler saw them; ccache turns them into
// paths relative to the build folder, which is also where the test binaries are written,
// so a relative folder is taken from the running binary's own folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace vellit::testing {

inline std::filesystem::path sourceFolder(const char* asBuilt) {
  const std::filesystem::path folder(asBuilt);
  if (folder.is_absolute()) return folder;
  return (std::filesystem::canonical("/proc/self/exe").parent_path() / folder).lexically_normal();
}

// core/tests/
inline std::filesystem::path testsFolder() { return sourceFolder(VELLIT_CORE_TESTS_DIR); }

// The file's bytes. An input that cannot be read stops the test or benchmark with its path,
// rather than reading as an empty text.
inline std::string readSourceFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace vellit::testing
