// The Qt table model over a data item's grid source: every cell the view paints is read
// from the item when it is painted, and an edit goes back through the item's rules.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <memory>

#include "shell/model/grid_data_source.h"
#include "shell/model/grid_settings.h"

namespace orvella {
class CMyDocument;
}

namespace orvella::shell {

class GridTableModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit GridTableModel(CMyDocument& document, QObject* parent = nullptr);

  // A new item, or none; the view shows it from its first row again.
  void SetSource(std::unique_ptr<GridDataSource> source);
  // The item shown, while it is still the document's selected item: a removed item or a
  // replaced project leaves none until the grid is filled again.
  GridDataSource* Source() const;
  void SetSettings(const GridSettings& settings);
  // The item changed as a whole (a command, a paste): every cell is read again.
  void Reload();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // False for a rejected edit: the view shows the cell's old text again.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  // The grid grows (never shrinks) by whole rows or columns while the user types.
  void FollowGrowth();

  CMyDocument& document_;
  std::unique_ptr<GridDataSource> source_;
  int rows_ = 0;
  int columns_ = 0;
  QColor back_;
  QColor editable_;
  QColor text_;
};

}  // namespace orvella::shell
