// The format test fixtures under core/tests/fixtures/.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "support/source_paths.hpp"

namespace vellit::testing {

// The fixture's bytes; a fixture that cannot be read fails the test rather than reading as empty.
inline std::string readFixture(const std::string& name) {
  const std::string path = (testsFolder() / "fixtures" / name).string();
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read fixture " + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace vellit::testing
