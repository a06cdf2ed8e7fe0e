#include "shell/views/worksheet/worksheet_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include "shell/views/worksheet/worksheet_view.h"

namespace orvella {

WorksheetPages::~WorksheetPages() = default;

int WorksheetPages::Paginate(QPrinter& printer) {
  copy_ = view_.Editor().ColouredCopy();
  // The screen font in points, so the printer's resolution scales it.
  copy_->setDefaultFont(view_.font());
  copy_->documentLayout()->setPaintDevice(&printer);
  copy_->setPageSize(printer.pageLayout().paintRectPixels(printer.resolution()).size());
  return copy_->pageCount();
}

// The page geometry was fixed for the printer by Paginate.
void WorksheetPages::PrintPage(QPainter& painter, QPrinter&, int page) {
  if (copy_ == nullptr || page < 1 || page > copy_->pageCount()) return;
  const QSizeF size = copy_->pageSize();
  const QRectF pageRect(0, (page - 1) * size.height(), size.width(), size.height());
  painter.save();
  painter.translate(0, -pageRect.top());
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = pageRect;
  context.palette.setColor(QPalette::Text, Qt::black);
  copy_->documentLayout()->draw(&painter, context);
  painter.restore();
}

}  // namespace orvella
