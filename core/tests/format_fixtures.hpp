// The format test fixtures under core/tests/fixtures/.
#pragma once

#include <string>

#include "support/source_paths.hpp"

namespace vellit::testing {

inline std::string readFixture(const std::string& name) { return readSourceFile(testsFolder() / "fixtures" / name); }

}  // namespace vellit::testing
