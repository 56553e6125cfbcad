// Printing the page the interface shows into a PDF file. The GTK implementation is
// linux/gtk_print_to_pdf.hpp.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vellit::host {

class DocumentPrinter {
 public:
  // Answers once, on the main thread: nothing when the file is written, else the reason.
  using Printed = std::function<void(std::optional<std::string> error)>;
  virtual ~DocumentPrinter() = default;
  // Prints the page as it is now, every page, into the PDF file at `path`, without a
  // dialog. A file already there is replaced only once the new one is whole: a failed
  // export leaves it as it was.
  virtual void printToPdf(const std::string& path, Printed done) = 0;
};

}  // namespace vellit::host
