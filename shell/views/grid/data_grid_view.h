// The grid view of the selected data table, list or matrix: a table view over the item's
// grid source (no copy of the values), with spreadsheet keys (arrows, Tab and Enter move,
// typing starts an edit, Escape cancels it, Shift extends the selection), cut, copy and
// paste through the program's clipboard, and the grid's popup for the item's kind. For any
// other selection it shows nothing.
#pragma once

#include <QTableView>

class QLineEdit;
#include <optional>

#include "shell/model/grid_clipboard.h"
#include "shell/model/grid_settings.h"
#include "project/item_kind.h"

namespace orvella {
class CDataItem;
}

namespace orvella::shell {

struct ViewContext;
class GridTableModel;
class GridDataSource;

class DataGridView final : public QTableView {
  Q_OBJECT

 public:
  DataGridView(ViewContext& context, QWidget* parent = nullptr);

  // The selection or the item changed: the grid is filled from the selected item again,
  // with the "Grid" options as they are stored now.
  void Refresh();
  // The document's selected item of that kind, or nothing for any other kind.
  void ShowItem(ItemKind kind, CDataItem* item);
  // The item shown; null while the selection is no table, list or matrix.
  GridDataSource* Source() const;
  GridTableModel& Model() const { return *model_; }

  const GridSettings& Settings() const { return settings_; }
  // The options page's font (kept for the run) and colours.
  void ApplyFont(const GridSettings& settings);

  // 1-based grid cell of the focus; (1, 1) when there is none.
  int CurrentRow() const;
  int CurrentColumn() const;
  // The selected rectangle around the focus cell.
  GridRange SelectedRange() const;

  bool CanCopy() const;
  bool CanPaste() const;
  void CopySelection();
  void CutSelection();
  void PasteClipboard();
  // At the focus cell; requests outside the item are ignored.
  void InsertRow();
  void DeleteRow();
  void InsertColumn();
  void DeleteColumn();

  // The popup's title for the item shown; empty for none.
  std::string_view PopupTitle() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  // After a command changed the item: the grid is read again, the focus stays where it
  // was, and the project (with the table's preview plot) learns of the change.
  void ItemChanged();
  void MoveBy(int rows, int columns);
  // The cell editor while a cell is being edited; null otherwise.
  QLineEdit* OpenEditor() const;
  // Row height and column width follow the font.
  void SizeCells();

  ViewContext& context_;
  GridTableModel* model_;
  GridSettings settings_;
};

}  // namespace orvella::shell
