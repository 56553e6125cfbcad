// The file commands' work: reading and writing whole UTF-8 text files, with failures as
// the texts the interface receives.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellit::host {

inline constexpr std::string_view kInvalidUtf8Text = "stream did not contain valid UTF-8";
inline constexpr std::string_view kWriteZeroText = "failed to write whole buffer";

// Either the file's text or the reason it could not be had.
struct TextFileRead {
  bool ok = false;
  std::string text;
  std::string error;
};

// The whole file at `path`, unchanged: a byte-order mark and line endings are kept, no
// size limit applies. Fails with the system's error text, or with kInvalidUtf8Text when
// the bytes are not UTF-8.
TextFileRead readTextFile(const std::string& path);

// Stores `contents` as the whole file at `path`, without ever leaving a truncated file
// behind: the bytes go to a new file beside it, reach the disk, and then take its place
// in one step (keeping its permissions; a symbolic link is followed, so the link stays
// and its target changes). Only when the folder refuses new files is the file rewritten
// in place. A missing folder is not created. Returns the error text on failure.
std::optional<std::string> writeTextFile(const std::string& path, std::string_view contents);

}  // namespace vellit::host
