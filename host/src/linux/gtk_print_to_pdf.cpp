#include "linux/gtk_print_to_pdf.hpp"

#include <memory>

#include "files/file_replacement.hpp"

namespace vellit::host {

namespace {

constexpr const char* kFilePrinter = "Print to File";
constexpr const char* kNoWindowText = "the window is closed";
constexpr const char* kBusyText = "another PDF export is still under way";

// The print settings that make GTK's file printer write a PDF to `uri`.
GtkPrintSettings* pdfFileSettings(const char* uri) {
  GtkPrintSettings* settings = gtk_print_settings_new();
  gtk_print_settings_set_printer(settings, kFilePrinter);
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
  return settings;
}

// The file URI GTK's printer takes for `path`, or GLib's reason it has none (a relative path).
Result<std::string> uriOf(const std::string& path) {
  GError* error = nullptr;
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, &error);
  if (uri == nullptr) {
    std::string reason = error->message;
    g_error_free(error);
    return Result<std::string>::failure(std::move(reason));
  }
  std::string copy = uri;
  g_free(uri);
  return Result<std::string>::success(std::move(copy));
}

}  // namespace

struct GtkPrintToPdf::Job {
  GtkPrintToPdf& printer;
  Printed done;
  // The file being printed, put in the target's place only once it is whole.
  files::FileReplacement file;
  std::optional<std::string> error;
};

void GtkPrintToPdf::printToPdf(const std::string& path, Printed done) {
  if (view_ == nullptr) return done(std::string(kNoWindowText));
  if (printing_) return done(std::string(kBusyText));

  if (auto checked = uriOf(path); !checked.ok()) return done(std::move(checked.error));  // a relative path
  auto file = files::FileReplacement::begin(path);
  if (!file.ok()) return done(std::move(file.error));
  auto uri = uriOf(file.value.writePath());
  if (!uri.ok()) return done(std::move(uri.error));
  GtkPrintSettings* settings = pdfFileSettings(uri.value.c_str());

  WebKitPrintOperation* operation = webkit_print_operation_new(view_);
  webkit_print_operation_set_print_settings(operation, settings);
  g_object_unref(settings);
  auto* job = new Job{*this, std::move(done), std::move(file.value), std::nullopt};
  g_signal_connect(operation, "failed", G_CALLBACK(onFailed), job);
  g_signal_connect(operation, "finished", G_CALLBACK(onFinished), job);
  printing_ = true;
  webkit_print_operation_print(operation);
}

// A failure is followed by "finished", which answers.
void GtkPrintToPdf::onFailed(WebKitPrintOperation*, GError* error, gpointer data) {
  static_cast<Job*>(data)->error = error != nullptr ? error->message : "printing failed";
}

void GtkPrintToPdf::onFinished(WebKitPrintOperation* operation, gpointer data) {
  std::unique_ptr<Job> job(static_cast<Job*>(data));
  job->printer.printing_ = false;
  g_object_unref(operation);
  if (job->error) {
    job->file.discard();
    return job->done(std::move(job->error));
  }
  auto placed = job->file.commit();
  job->done(placed.ok() ? std::nullopt : std::optional<std::string>(std::move(placed.error)));
}

}  // namespace vellit::host
