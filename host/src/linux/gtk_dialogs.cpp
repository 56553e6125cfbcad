/*
 * Shows GTK file choosers and yes/no boxes modal to parent_. Each method builds its dialog and
 * passes a heap copy of `done` as the response handler's data before showing the dialog. The
 * handler takes ownership of that copy, releases the dialog and then calls `done` once. Open and
 * save share showChooser and onFileChosen, and askYesNo uses onAnswer.
 */
#include "linux/gtk_dialogs.hpp"

#include <memory>

namespace vellit::host {

namespace {

void addFilters(GtkFileChooser* chooser, const std::vector<FileFilter>& filters) {
  for (const auto& filter : filters) {
    GtkFileFilter* entry = gtk_file_filter_new();
    gtk_file_filter_set_name(entry, filter.name.c_str());
    // Suffixes match regardless of letter case: "NOTES.MD" is Markdown too.
    for (const auto& extension : filter.extensions) gtk_file_filter_add_suffix(entry, extension.c_str());
    gtk_file_chooser_add_filter(chooser, entry);
    g_object_unref(entry);
  }
}

std::optional<std::string> chosenPath(GtkFileChooser* chooser) {
  GFile* file = gtk_file_chooser_get_file(chooser);
  // Nothing chosen yields no path.
  if (file == nullptr) return std::nullopt;
  gchar* path = g_file_get_path(file);  // none for a location outside the local file system
  g_object_unref(file);
  if (path == nullptr) return std::nullopt;
  std::string chosen(path);
  g_free(path);
  return chosen;
}

void onFileChosen(GtkNativeDialog* dialog, int response, gpointer data) {
  // Owning the callback here frees it even though it runs only once.
  std::unique_ptr<Dialogs::PathChosen> done(static_cast<Dialogs::PathChosen*>(data));
  // The path is read before the chooser is released; Cancel or closing the chooser gives no path.
  auto path = response == GTK_RESPONSE_ACCEPT ? chosenPath(GTK_FILE_CHOOSER(dialog)) : std::nullopt;
  // Releases the reference gtk_file_chooser_native_new returned.
  g_object_unref(dialog);
  (*done)(std::move(path));
}

void showChooser(GtkFileChooserNative* chooser, const std::vector<FileFilter>& filters, Dialogs::PathChosen done) {
  addFilters(GTK_FILE_CHOOSER(chooser), filters);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
  g_signal_connect(chooser, "response", G_CALLBACK(onFileChosen), new Dialogs::PathChosen(std::move(done)));
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
}

void onAnswer(GtkDialog* dialog, int response, gpointer data) {
  std::unique_ptr<std::function<void(bool)>> done(static_cast<std::function<void(bool)>*>(data));
  // The box is gone before `done` runs.
  gtk_window_destroy(GTK_WINDOW(dialog));
  (*done)(response == GTK_RESPONSE_YES);  // No, Escape and closing the box all mean no
}

}  // namespace

void GtkDialogs::chooseFileToOpen(const std::vector<FileFilter>& filters, PathChosen done) {
  showChooser(gtk_file_chooser_native_new("Open", parent_, GTK_FILE_CHOOSER_ACTION_OPEN, "_Open", "_Cancel"),
              filters, std::move(done));
}

void GtkDialogs::chooseFileToSave(const SaveFileRequest& request, PathChosen done) {
  GtkFileChooserNative* chooser =
      gtk_file_chooser_native_new("Save", parent_, GTK_FILE_CHOOSER_ACTION_SAVE, "_Save", "_Cancel");
  // The file name the save chooser proposes at first.
  gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(chooser), request.defaultName.c_str());
  showChooser(chooser, request.filters, std::move(done));
}

void GtkDialogs::askYesNo(const Question& question, std::function<void(bool)> done) {
  // The title leads in bold and names the window, the message follows.
  GtkWidget* dialog = gtk_message_dialog_new(parent_, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                             GTK_MESSAGE_WARNING, GTK_BUTTONS_YES_NO, "%s", question.title.c_str());
  // Passed through "%s" so a percent sign in the text is shown, not read as a format directive.
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", question.message.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), question.title.c_str());
  // Freed by onAnswer when the box answers.
  g_signal_connect(dialog, "response", G_CALLBACK(onAnswer), new std::function<void(bool)>(std::move(done)));
  gtk_window_present(GTK_WINDOW(dialog));
}

}  // namespace vellit::host
