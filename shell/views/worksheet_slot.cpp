/*
 * Wraps the worksheet view as the data window's view provider. Edit commands are answered from the
 * view's text cursor and undo stack, and printing is passed on to a WorksheetPages built over the
 * same view. WorksheetView finds the view again through its slot id.
 */
#include "shell/views/worksheet_slot.h"

#include "shell/printing/print_source.h"
#include "shell/views/data_window.h"
#include "shell/views/worksheet/worksheet_pages.h"
#include "shell/views/worksheet/worksheet_view.h"

namespace orvella::shell {
namespace {

class WorksheetProvider final : public ViewProvider, public PrintSource, public EditActions {
 public:
  WorksheetProvider(ViewContext& context, QWidget* parent)
      : view_(new CRichWorkspace(context.document, parent)), pages_(*view_) {}

  QWidget* Widget() override { return view_; }
  platform::TextEditor* Text() override { return &view_->Editor(); }
  PrintSource* Printing() override { return this; }
  EditActions* Editing() override { return this; }

  bool CanCut() const override { return view_->textCursor().hasSelection(); }
  bool CanCopy() const override { return view_->textCursor().hasSelection(); }
  // Paste is offered whatever the clipboard holds.
  bool CanPaste() const override { return true; }
  bool CanUndo() const override { return view_->document()->isUndoAvailable(); }
  void Cut() override { view_->cut(); }
  void Copy() override { view_->copy(); }
  void Paste() override { view_->PastePlainText(); }
  void Undo() override { view_->UndoEdit(); }

  int Paginate(QPrinter& printer) override { return pages_.Paginate(printer); }
  void PrintPage(QPainter& painter, QPrinter& printer, int page) override {
    pages_.PrintPage(painter, printer, page);
  }

 private:
  CRichWorkspace* view_;  // owned by the data window through Qt parentage
  WorksheetPages pages_;
};

}  // namespace

std::unique_ptr<ViewProvider> MakeWorksheetView(ViewContext& context, QWidget* parent) {
  return std::make_unique<WorksheetProvider>(context, parent);
}

CRichWorkspace* WorksheetView(const DataWindow& views) {
  // qobject_cast gives null when the slot has no widget or its widget is not a worksheet view.
  return qobject_cast<CRichWorkspace*>(views.ViewWidget(ViewId::Worksheet));
}

}  // namespace orvella::shell
