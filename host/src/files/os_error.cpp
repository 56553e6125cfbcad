#include "files/os_error.hpp"

#include <string.h>

namespace vellit::files {

std::string osErrorText(int code) {
  char buffer[256];
  // The GNU strerror_r returns the text, which need not be in `buffer`.
  const char* description = ::strerror_r(code, buffer, sizeof buffer);
  return std::string(description) + " (os error " + std::to_string(code) + ")";
}

}  // namespace vellit::files
