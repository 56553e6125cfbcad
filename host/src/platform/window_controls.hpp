#pragma once

#include <string>

namespace vellit::host {

// What commands may do to the main window; the GTK window implements it, tests fake it.
// Every operation is asked of the window manager and may be ignored by it.
class WindowControls {
 public:
  virtual ~WindowControls() = default;
  virtual void setTitle(const std::string& title) = 0;
  virtual void minimize() = 0;
  virtual void maximize() = 0;
  virtual void unmaximize() = 0;
  virtual void toggleMaximize() = 0;
  virtual bool isMaximized() const = 0;
  // Starts moving the window with the pointer from the button press that is under way;
  // false when no button is held down on the window.
  virtual bool startDragging() = 0;
  // A close request, as the window manager's close button sends: the close protocol
  // decides whether the window goes.
  virtual void close() = 0;
  // Ends the window (and so the program) without a close request.
  virtual void destroy() = 0;
  virtual void focus() = 0;
};

}  // namespace vellit::host
