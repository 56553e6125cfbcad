// File and stream I/O of the vellit tool. "-" names standard input or output.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellit::cli {

// The text read, or the reason it could not be read.
struct ReadResult {
  std::optional<std::string> text;
  std::string error;
};

// Reads a whole file (or standard input for "-") and checks that it is UTF-8.
ReadResult readText(const std::string& path);

// Writes `text` to a file, or to standard output for "-". A file is written beside the
// target and renamed over it, so the target is never left half-written. Returns the
// reason of a failure, or the empty text.
std::string writeText(const std::string& path, std::string_view text);

// Prints "vellit: <message>" on standard error and returns exit status 1.
int fail(std::string_view message);

}  // namespace vellit::cli
