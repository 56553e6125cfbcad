// File and stream I/O of the vellit tool. "-" names standard input or output; files are
// read and saved as the editor does (files/text_files.hpp).
#pragma once

#include <string>
#include <string_view>

#include "files/text_files.hpp"
#include "vellit/result.hpp"

namespace vellit::cli {

// The whole file (or standard input for "-") as UTF-8 text, or why it could not be read.
Result<std::string> readText(const std::string& path);

// Writes `text` to standard output for "-", else saves it as the file at `path`.
Result<> writeText(const std::string& path, std::string_view text);

// The same for a text made while it is written, piece by piece (files::TextProducer): the
// whole text is never held, and a file it replaces stays as it was when making it fails.
Result<> writeText(const std::string& path, const files::TextProducer& produce);

// Prints "vellit: <message>" on standard error and returns exit status 1.
int fail(std::string_view message);

}  // namespace vellit::cli
