#include "shell/views/grid_slot.h"

#include <QStackedWidget>

#include "project/my_document.h"
#include "shell/views/grid/data_grid_slot.h"
#include "shell/views/pages/page_grid_slot.h"

namespace orvella::shell {
namespace {

bool IsDataItem(ItemKind kind) {
  return kind == ItemKind::DataTable || kind == ItemKind::List || kind == ItemKind::Matrix;
}

// Both grids live in one stack; the one the selection needs is on top and receives what
// the frame asks of the slot.
class GridProvider final : public ViewProvider {
 public:
  GridProvider(ViewContext& context, QWidget* parent)
      : document_(context.document),
        stack_(new QStackedWidget(parent)),
        data_(MakeDataGridView(context, stack_)),
        pages_(MakePageGridView(context, stack_)) {
    stack_->setObjectName("GridSlot");
    stack_->addWidget(data_->Widget());
    stack_->addWidget(pages_->Widget());
    Choose();
  }

  QWidget* Widget() override { return stack_; }
  void Refresh() override {
    Choose();
    data_->Refresh();
    pages_->Refresh();
  }
  PrintSource* Printing() override { return Active().Printing(); }
  EditActions* Editing() override { return Active().Editing(); }

 private:
  ViewProvider& Active() const {
    return IsDataItem(document_.Selection().kind) ? *data_ : *pages_;
  }
  void Choose() {
    QWidget* shown = Active().Widget();
    if (stack_->currentWidget() != shown) stack_->setCurrentWidget(shown);
  }

  CMyDocument& document_;
  QStackedWidget* stack_;  // owned by the data window through Qt parentage
  std::unique_ptr<ViewProvider> data_;
  std::unique_ptr<ViewProvider> pages_;
};

}  // namespace

std::unique_ptr<ViewProvider> MakeGridView(ViewContext& context, QWidget* parent) {
  return std::make_unique<GridProvider>(context, parent);
}

}  // namespace orvella::shell
