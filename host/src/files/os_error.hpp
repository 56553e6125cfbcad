#pragma once

#include <string>

namespace vellit::host {

// The system's description of `code` (an errno value) in the form every host command
// reports operating-system failures: "No such file or directory (os error 2)".
std::string osErrorText(int code);

}  // namespace vellit::host
