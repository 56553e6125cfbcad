// The desktop's list of recently used files, where documents the user opened or saved
// appear beside other programs' files (file pickers and launchers show it).
#pragma once

#include <string>

namespace vellit::host {

class RecentDocuments {
 public:
  virtual ~RecentDocuments() = default;
  // Records `path` as just used. Callable from any thread; failures are ignored, as the
  // list is a convenience of the desktop and never part of an open or a save.
  virtual void add(const std::string& path) = 0;
};

}  // namespace vellit::host
