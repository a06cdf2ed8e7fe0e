// The grid on paper: the item's header row, row numbers and value cells, cut into pages
// down and then across, drawn one page at a time for the print loop.
#pragma once

#include <QFont>
#include <QRectF>

class QPainter;
class QPrinter;

namespace orvella::shell {

class GridDataSource;

class GridPages {
 public:
  // `source` may be null (nothing to print); it must outlive the print loop.
  GridPages(const GridDataSource* source, QFont font) : source_(source), font_(std::move(font)) {}

  int Paginate(QPrinter& printer);
  void PrintPage(QPainter& painter, QPrinter& printer, int page);

 private:
  void DrawCell(QPainter& painter, const QRectF& cell, const QString& text, bool header) const;

  const GridDataSource* source_;
  QFont font_;
  // The layout of the last Paginate, in printer pixels.
  double rowHeight_ = 0;
  double columnWidth_ = 0;
  double headerWidth_ = 0;
  int rowsPerPage_ = 1;
  int columnsPerPage_ = 1;
  int rowPages_ = 1;
};

}  // namespace orvella::shell
