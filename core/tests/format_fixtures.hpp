// The format test fixtures under core/tests/fixtures/, found beside this file.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace vellit::testing {

inline std::string readFixture(const std::string& name) {
  const std::string here = __FILE__;
  std::ifstream in(here.substr(0, here.rfind('/')) + "/fixtures/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace vellit::testing
