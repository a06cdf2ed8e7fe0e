// What a view hands the print loop: its pages, laid out for one printer and drawn one by one.
#pragma once

class QPainter;
class QPrinter;

namespace orvella::shell {

class PrintSource {
 public:
  virtual ~PrintSource() = default;
  // Lays the view's contents out on the printer's pages; the number of pages, 0 for none.
  virtual int Paginate(QPrinter& printer) = 0;
  // Draws page `page` (from 1) with a painter open on the printer.
  virtual void PrintPage(QPainter& painter, QPrinter& printer, int page) = 0;
};

}  // namespace orvella::shell
