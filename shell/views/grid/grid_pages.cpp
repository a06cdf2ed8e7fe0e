/*
 * Lays a grid source out on printer pages. Paginate measures the view's font at printer
 * resolution, fixes row height, column width and row-number width, and splits rows and columns
 * into page-sized blocks. PrintPage then draws one block under a header row and beside a
 * row-number column. Page numbers run down the row blocks first, then across to the next column
 * block.
 */
#include "shell/views/grid/grid_pages.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "shell/model/grid_data_source.h"
#include "platform/qt/qt_conversions.h"

namespace orvella::shell {
namespace {

// A value cell takes "-1.23456789012345e-300", the widest "%.15g" text, with a margin.
constexpr const char* kWidestValue = "-1.23456789012345e-300";
constexpr double kPadding = 0.5;  // of a line height, around each text

// Ceiling division with at least one page: 0 rows give 1 page, 45 rows at 20 per page give 3.
int PagesOf(int count, int perPage) { return std::max(1, (count + perPage - 1) / perPage); }

}  // namespace

int GridPages::Paginate(QPrinter& printer) {
  if (source_ == nullptr) return 0;
  const QFontMetricsF metrics(font_, &printer);
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  rowHeight_ = metrics.height() * (1 + kPadding);
  columnWidth_ = metrics.horizontalAdvance(kWidestValue) + metrics.height() * kPadding * 2;
  headerWidth_ =
      metrics.horizontalAdvance(QString::number(source_->ValueRows())) + metrics.height() * 2;
  // One line per page is kept for the column headers: a 1000-pixel page with 40-pixel rows gives
  // 25 - 1 = 24 data rows.
  rowsPerPage_ = std::max(1, static_cast<int>(page.height() / rowHeight_) - 1);
  columnsPerPage_ = std::max(1, static_cast<int>((page.width() - headerWidth_) / columnWidth_));
  rowPages_ = PagesOf(source_->ValueRows(), rowsPerPage_);
  // Row pages times column pages, where an item with no columns counts as one column.
  return rowPages_ * PagesOf(std::max(1, source_->ValueColumns()), columnsPerPage_);
}

void GridPages::PrintPage(QPainter& painter, QPrinter& /*printer*/, int page) {
  if (source_ == nullptr) return;
  painter.setFont(font_);
  // Pages are 1-based. Example with 3 row pages: page 5 gives 4 % 3 = 1, the second row block, and
  // 4 / 3 = 1, the second column block.
  const int firstRow = ((page - 1) % rowPages_) * rowsPerPage_ + 1;
  const int firstColumn = ((page - 1) / rowPages_) * columnsPerPage_ + 1;
  const int lastRow = std::min(source_->ValueRows(), firstRow + rowsPerPage_ - 1);
  const int lastColumn =
      std::min(std::max(1, source_->ValueColumns()), firstColumn + columnsPerPage_ - 1);
  for (int column = firstColumn; column <= lastColumn; ++column) {
    const double x = headerWidth_ + (column - firstColumn) * columnWidth_;
    DrawCell(painter, {x, 0, columnWidth_, rowHeight_}, ToQt(source_->ColumnHeader(column)),
             true);
  }
  for (int row = firstRow; row <= lastRow; ++row) {
    // The first line of the page holds the headers, so data rows start one row height down.
    const double y = (row - firstRow + 1) * rowHeight_;
    DrawCell(painter, {0, y, headerWidth_, rowHeight_}, QString::number(row), true);
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const double x = headerWidth_ + (column - firstColumn) * columnWidth_;
      DrawCell(painter, {x, y, columnWidth_, rowHeight_},
               ToQt(source_->CellText(row, column)), false);
    }
  }
}

void GridPages::DrawCell(QPainter& painter, const QRectF& cell, const QString& text,
                         bool header) const {
  painter.setPen(Qt::gray);
  painter.drawRect(cell);
  painter.setPen(Qt::black);
  // A third of the padding, which is half a line height, keeps text off the cell borders.
  const double margin = rowHeight_ * kPadding / 3;
  painter.drawText(cell.adjusted(margin, 0, -margin, 0),
                   Qt::AlignVCenter | (header ? Qt::AlignHCenter : Qt::AlignRight), text);
}

}  // namespace orvella::shell
