/*
 * Wraps DataGridView as the Grid slot's view provider. One object serves as the provider, the
 * target of the Edit menu and the print source, and each call is forwarded to the view. Paginate
 * builds new GridPages from the item shown and the view's font, and PrintPage draws from them, so
 * the print loop must call Paginate first. FindDataGrid gets the grid back from a data window.
 */
#include "shell/views/grid/data_grid_slot.h"

#include "shell/printing/print_source.h"
#include "shell/views/data_window.h"
#include "shell/views/grid/data_grid_view.h"
#include "shell/views/grid/grid_pages.h"

namespace orvella::shell {
namespace {

class DataGridProvider final : public ViewProvider, public EditActions, public PrintSource {
 public:
  DataGridProvider(ViewContext& context, QWidget* parent)
      : view_(new DataGridView(context, parent)) {}

  QWidget* Widget() override { return view_; }
  void Refresh() override { view_->Refresh(); }
  // Printing is offered only while the grid shows an item.
  PrintSource* Printing() override { return view_->Source() != nullptr ? this : nullptr; }
  EditActions* Editing() override { return this; }

  bool CanCut() const override { return view_->CanPaste(); }
  bool CanCopy() const override { return view_->CanCopy(); }
  bool CanPaste() const override { return view_->CanPaste(); }
  void Cut() override { view_->CutSelection(); }
  void Copy() override { view_->CopySelection(); }
  void Paste() override { view_->PasteClipboard(); }

  int Paginate(QPrinter& printer) override {
    // Rebuilt on each pagination so the pages follow the current item and font.
    pages_ = std::make_unique<GridPages>(view_->Source(), view_->font());
    return pages_->Paginate(printer);
  }
  void PrintPage(QPainter& painter, QPrinter& printer, int page) override {
    // Before any Paginate there are no pages and nothing is drawn.
    if (pages_) pages_->PrintPage(painter, printer, page);
  }

 private:
  DataGridView* view_;  // owned by the data window through Qt parentage
  std::unique_ptr<GridPages> pages_;
};

}  // namespace

std::unique_ptr<ViewProvider> MakeDataGridView(ViewContext& context, QWidget* parent) {
  return std::make_unique<DataGridProvider>(context, parent);
}

DataGridView* FindDataGrid(const DataWindow& views) {
  QWidget* widget = views.ViewWidget(ViewId::Grid);
  if (widget == nullptr) return nullptr;
  // The slot's widget may be the grid itself or a widget that contains it; for a placeholder label
  // neither matches and the result is null.
  if (auto* grid = qobject_cast<DataGridView*>(widget)) return grid;
  return widget->findChild<DataGridView*>();
}

}  // namespace orvella::shell
