#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vellit::host {

// The document named on the command line: skipping the program's own path, the first
// argument that does not begin with "-" and names an existing path (file or folder).
// Arguments before it that fail either test are passed over.
std::optional<std::string> pickInitialFile(const std::vector<std::string>& arguments,
                                           const std::function<bool(const std::string&)>& exists);

// The document a later launch forwards to the running program: skipping the program's
// own path, the first argument that does not begin with "-", as given (not tested for
// existence; an empty argument counts).
std::optional<std::string> pickForwardedFile(const std::vector<std::string>& arguments);

// Whether the file system can report on `path` at all.
bool pathExists(const std::string& path);

}  // namespace vellit::host
