#pragma once

#include <string>

namespace vellit::files {

// The system's description of `code` (an errno value) in the form every file and process
// failure is reported: "No such file or directory (os error 2)".
std::string osErrorText(int code);

}  // namespace vellit::files
