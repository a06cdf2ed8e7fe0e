// The worksheet on paper: its text with its colours, laid out on a printer's pages and drawn
// one page at a time, for a print loop that asks page by page (and can cancel between).
#pragma once

#include <memory>

class QPainter;
class QPrinter;
class QTextDocument;

namespace orvella {

class CRichWorkspace;

class WorksheetPages {
 public:
  explicit WorksheetPages(const CRichWorkspace& view) : view_(view) {}
  ~WorksheetPages();

  // The number of pages the worksheet takes on this printer.
  int Paginate(QPrinter& printer);
  // Page `page`, from 1, with a painter open on the printer.
  void PrintPage(QPainter& painter, QPrinter& printer, int page);

 private:
  const CRichWorkspace& view_;
  std::unique_ptr<QTextDocument> copy_;  // the laid-out text of the last Paginate
};

}  // namespace orvella
