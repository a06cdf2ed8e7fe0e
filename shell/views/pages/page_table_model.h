// The grid page as Qt's table model: a thin adapter over PageGridModel. Qt's row r and
// column c are the page's row r + 1 and column c + 1; the page's row 0 (its titles) is
// the horizontal header and its column 0 is never shown.
#pragma once

#include <QAbstractTableModel>

#include "shell/model/page_grid_model.h"

namespace orvella::shell {

class PageTableModel final : public QAbstractTableModel {
 public:
  PageTableModel(PageGridModel& grid, QObject* parent = nullptr);

  // The page is filled again from the document.
  void Refill();
  // After a change that filled the page or wrote one of its cells.
  void ShowChanges();

  static int PageRow(const QModelIndex& index) { return index.row() + 1; }
  static int PageColumn(const QModelIndex& index) { return index.column() + 1; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  // The grid's size as the views were last told it.
  void FollowSize();

  PageGridModel& grid_;
  int shownRows_ = 0;
  int shownColumns_ = 0;
};

}  // namespace orvella::shell
