// Where the tests and benchmarks find their inputs in the source tree, whatever folder they
// run in. The build passes the folders as the compiler saw them; ccache turns them into
// paths relative to the build folder, which is also where the test binaries are written,
// so a relative folder is taken from the running binary's own folder.
#pragma once

#include <filesystem>

namespace vellit::testing {

inline std::filesystem::path sourceFolder(const char* asBuilt) {
  const std::filesystem::path folder(asBuilt);
  if (folder.is_absolute()) return folder;
  return (std::filesystem::canonical("/proc/self/exe").parent_path() / folder).lexically_normal();
}

// core/tests/
inline std::filesystem::path testsFolder() { return sourceFolder(VELLIT_CORE_TESTS_DIR); }

}  // namespace vellit::testing
