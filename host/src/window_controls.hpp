#pragma once

#include <string>

namespace vellit::host {

// What commands may do to the main window; the GTK window implements it, tests fake it.
class WindowControls {
 public:
  virtual ~WindowControls() = default;
  virtual void setTitle(const std::string& title) = 0;
};

}  // namespace vellit::host
