// The grid view showing the page of the selected graph, variable list, definition list,
// built-in table or solver model. A double-click types the row's entry into the worksheet
// (before the grid starts its own editing), the Delete key and the grid menu run the
// page's "Delete Item" and "Add To Favorites", and a "Calculate" cell is a button.
#pragma once

#include <QTableView>
#include <functional>
#include <string_view>

#include "shell/model/page_grid_model.h"
#include "shell/views/pages/page_table_model.h"

namespace orvella::shell {

class PageGridView final : public QTableView {
 public:
  using TypeIntoWorksheet = std::function<void(std::string_view text)>;

  PageGridView(CMyDocument& document, TypeIntoWorksheet typeIntoWorksheet, QWidget* parent = nullptr);

  // Fills the page of the document's selection.
  void Refresh();
  const PageGridModel& Grid() const { return grid_; }
  // "Delete Item" and "Add To Favorites" on the focused row, when the page offers them.
  bool Offers(PageMenuAction action) const;
  void Run(PageMenuAction action);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void ApplyLayout();
  void PlaceButtons();
  int FocusRow() const;

  PageGridModel grid_;
  PageTableModel model_;
  TypeIntoWorksheet typeIntoWorksheet_;
};

}  // namespace orvella::shell
