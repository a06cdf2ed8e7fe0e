/*
 * Drives a print source through Qt's printing dialogs. Setup and Print edit the one stored
 * printer. PrintPages paginates the source and draws each page under a cancellable progress
 * dialog. Preview repeats the same pagination and drawing into the preview's printer. The printer
 * persists across calls, so the page setup chosen once applies to later prints and previews.
 */
#include "shell/printing/print_runner.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProgressDialog>

#include "shell/printing/print_source.h"

namespace orvella::shell {

PrintRunner::PrintRunner(int previewPages)
    : printer_(QPrinter::HighResolution), previewPages_(previewPages) {}

void PrintRunner::Setup(QWidget* parent) {
  QPageSetupDialog dialog(&printer_, parent);
  dialog.exec();
}

bool PrintRunner::Print(PrintSource& source, QWidget* parent) {
  QPrintDialog dialog(&printer_, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  return PrintPages(source, printer_, parent);
}

bool PrintRunner::PrintPages(PrintSource& source, QPrinter& printer, QWidget* parent) {
  const int pages = source.Paginate(printer);
  // A source with no pages counts as failure, so no blank job is started.
  if (pages <= 0) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QProgressDialog progress("", "Cancel", 0, pages, parent);
  progress.setWindowTitle("Printing");
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  for (int page = 1; page <= pages; ++page) {
    // The bar shows the pages already done; with 3 pages it reads 0, 1 and 2, then 3 after the
    // loop.
    progress.setValue(page - 1);
    progress.setLabelText(QString("Page %1").arg(page));
    // Lets a Cancel click register before the next page is drawn.
    QApplication::processEvents();
    if (progress.wasCanceled()) {
      printer.abort();
      return false;
    }
    // The painter opens on page 1, so only the later pages need a new one.
    if (page > 1) printer.newPage();
    source.PrintPage(painter, printer, page);
  }
  progress.setValue(pages);
  return painter.end();
}

void PrintRunner::Preview(PrintSource& source, QWidget* parent) {
  QPrintPreviewDialog dialog(&printer_, parent);
  if (previewPages_ > 1) {
    if (auto* widget = dialog.findChild<QPrintPreviewWidget*>()) {
      widget->setViewMode(QPrintPreviewWidget::FacingPagesView);
    }
  }
  // source is captured by reference; the lambda runs only inside exec below, while source still
  // exists.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* printer) {
    const int pages = source.Paginate(*printer);
    QPainter painter(printer);
    for (int page = 1; page <= pages; ++page) {
      if (page > 1) printer->newPage();
      source.PrintPage(painter, *printer, page);
    }
  });
  dialog.exec();
}

}  // namespace orvella::shell
