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

// Whether the file system can report on `path` at all.
bool pathExists(const std::string& path);

}  // namespace vellit::host
