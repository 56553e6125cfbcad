/*
 * Sends reads and writes to files or, for "-", to standard input and output, and prefixes each
 * failure with what could not be read or written.
 */
#include "cli_io.hpp"

#include <unistd.h>

#include <cstdio>

namespace vellit::cli {

namespace {

// Only the exact path "-" means a stream; a path such as "./-" is a file.
bool isStream(const std::string& path) { return path == "-"; }

}  // namespace

Result<std::string> readText(const std::string& path) {
  auto read = isStream(path) ? files::readTextFrom(STDIN_FILENO) : files::readTextFile(path);
  if (read.ok()) return read;
  return Result<std::string>::failure("cannot read " + (isStream(path) ? "standard input" : path) + ": " + read.error);
}

Result<> writeText(const std::string& path, std::string_view text) {
  // Wraps the text as a producer that hands it over in one chunk, so both overloads share one
  // path.
  return writeText(path, [text](const files::ChunkWriter& write) { return write(text); });
}

Result<> writeText(const std::string& path, const files::TextProducer& produce) {
  auto written = isStream(path) ? files::writeTextTo(STDOUT_FILENO, produce) : files::writeTextFile(path, produce);
  if (written.ok()) return written;
  return Result<>::failure("cannot write " + (isStream(path) ? "standard output" : path) + ": " + written.error);
}

int fail(std::string_view message) {
  std::fprintf(stderr, "vellit: %.*s\n", static_cast<int>(message.size()), message.data());
  return 1;
}

}  // namespace vellit::cli
