#pragma once

#include <gtk/gtk.h>

#include "platform/dialogs.hpp"

namespace vellit::host {

// The dialogs as GTK offers them: GtkFileChooserNative (the desktop portal's chooser
// where there is one) and GtkMessageDialog, modal to `parent`.
class GtkDialogs final : public Dialogs {
 public:
  explicit GtkDialogs(GtkWindow* parent) : parent_(parent) {}

  void chooseFileToOpen(const std::vector<FileFilter>& filters, PathChosen done) override;
  void chooseFileToSave(const SaveFileRequest& request, PathChosen done) override;
  void askYesNo(const Question& question, std::function<void(bool yes)> done) override;

  // The window went away: later dialogs have no parent.
  void forgetParent() { parent_ = nullptr; }

 private:
  GtkWindow* parent_;
};

}  // namespace vellit::host
