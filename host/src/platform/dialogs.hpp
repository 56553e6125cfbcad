// Native dialogs the interface may open: choosing a file to open or to save to, and a
// yes/no question. The GTK implementation is gtk_dialogs.hpp.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vellit::host {

// One entry of a file dialog's type list: "Markdown" with {"md", "markdown"}. Extensions
// are matched at the end of the name, ignoring letter case.
struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;  // without the dot
};

struct SaveFileRequest {
  std::vector<FileFilter> filters;
  std::string defaultName;  // offered as the file name
};

struct Question {
  std::string title;
  std::string message;
};

// Each dialog is modal to the main window and answers once, on the main thread.
class Dialogs {
 public:
  using PathChosen = std::function<void(std::optional<std::string> path)>;  // nothing when cancelled
  virtual ~Dialogs() = default;
  virtual void chooseFileToOpen(const std::vector<FileFilter>& filters, PathChosen done) = 0;
  virtual void chooseFileToSave(const SaveFileRequest& request, PathChosen done) = 0;
  // A warning with the buttons Yes and No; true for Yes.
  virtual void askYesNo(const Question& question, std::function<void(bool yes)> done) = 0;
};

}  // namespace vellit::host
