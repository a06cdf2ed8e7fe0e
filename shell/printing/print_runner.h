// Printing as the desktop does it: the printer chosen once in Print Setup, the print dialog,
// then page by page with a progress dialog that can cancel; and the preview.
#pragma once

#include <QPrinter>
#include <functional>

class QWidget;

namespace orvella::shell {

class PrintSource;

class PrintRunner {
 public:
  // `previewPages` pages side by side in the preview; 0 lets the preview choose.
  explicit PrintRunner(int previewPages);

  void Setup(QWidget* parent);
  // The print dialog, then the pages; false when cancelled or nothing printed.
  bool Print(PrintSource& source, QWidget* parent);
  // Prints on the printer as it is set, without the dialog; tests and Preview use it.
  bool PrintPages(PrintSource& source, QPrinter& printer, QWidget* parent);
  void Preview(PrintSource& source, QWidget* parent);

  QPrinter& Printer() { return printer_; }

 private:
  QPrinter printer_;
  int previewPages_;
};

}  // namespace orvella::shell
