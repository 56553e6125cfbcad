#pragma once

#include <webkit/webkit.h>

#include "platform/document_printer.hpp"

namespace vellit::host {

// Prints the web view through WebKit's print operation to GTK's "Print to File" printer,
// with the PDF format and the chosen file as its output, and no dialog. One export runs
// at a time.
class GtkPrintToPdf final : public DocumentPrinter {
 public:
  explicit GtkPrintToPdf(WebKitWebView* view) : view_(view) {}

  void printToPdf(const std::string& path, Printed done) override;

  // The window went away: later exports fail.
  void forgetView() { view_ = nullptr; }

 private:
  struct Job;
  static void onFailed(WebKitPrintOperation* operation, GError* error, gpointer job);
  static void onFinished(WebKitPrintOperation* operation, gpointer job);

  WebKitWebView* view_;
  bool printing_ = false;
};

}  // namespace vellit::host
