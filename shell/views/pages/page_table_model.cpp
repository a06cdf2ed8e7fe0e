/*
 * Presents a PageGridModel to Qt with the page's title row and first column left out, so the shown
 * counts are the grid's counts less one, never below zero. Refill resets the model around
 * grid_.Fill. ShowChanges brings shownRows_ and shownColumns_ to the grid's new size with
 * insertions or removals at the end, then marks every cell and column header changed. Edits go to
 * grid_.Commit and, once accepted, to ShowChanges.
 */
#include "shell/views/pages/page_table_model.h"
#include "platform/qt/qt_conversions.h"

#include <QBrush>
#include <algorithm>
#include <QColor>

namespace orvella::shell {
PageTableModel::PageTableModel(PageGridModel& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {}

void PageTableModel::Refill() {
  beginResetModel();
  grid_.Fill();
  // A page with only its title row shows 0 rows, and the clamp keeps an empty page at 0 rather
  // than -1.
  shownRows_ = std::max(grid_.RowCount() - 1, 0);
  shownColumns_ = std::max(grid_.ColumnCount() - 1, 0);
  endResetModel();
}

void PageTableModel::ShowChanges() {
  FollowSize();
  // Only a non-empty range is announced, since index(-1, -1) would be invalid.
  if (shownRows_ > 0 && shownColumns_ > 0) {
    emit dataChanged(index(0, 0), index(shownRows_ - 1, shownColumns_ - 1));
  }
  // With no columns the header range is still 0 to 0.
  emit headerDataChanged(Qt::Horizontal, 0, std::max(shownColumns_ - 1, 0));
}

// Rows and columns are added or dropped at the end only, so the views keep their editor,
// selection and scroll position.
void PageTableModel::FollowSize() {
  const int rows = std::max(grid_.RowCount() - 1, 0);
  const int columns = std::max(grid_.ColumnCount() - 1, 0);
  if (rows > shownRows_) {
    beginInsertRows({}, shownRows_, rows - 1);
    shownRows_ = rows;
    endInsertRows();
  } else if (rows < shownRows_) {
    // Removal is from the end: shrinking from 5 to 3 removes Qt rows 3 and 4.
    beginRemoveRows({}, rows, shownRows_ - 1);
    shownRows_ = rows;
    endRemoveRows();
  }
  if (columns > shownColumns_) {
    beginInsertColumns({}, shownColumns_, columns - 1);
    shownColumns_ = columns;
    endInsertColumns();
  } else if (columns < shownColumns_) {
    beginRemoveColumns({}, columns, shownColumns_ - 1);
    shownColumns_ = columns;
    endRemoveColumns();
  }
}

int PageTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_; }

int PageTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shownColumns_;
}

QVariant PageTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = PageRow(index);
  const int column = PageColumn(index);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return ToQt(grid_.Text(row, column));
    case Qt::ToolTipRole: {
      // The whole text of a cell too narrow for it, as a title tip.
      const std::string& text = grid_.Text(row, column);
      // An empty cell gives no tip at all rather than an empty one.
      return text.empty() ? QVariant() : QVariant(ToQt(text));
    }
    case Qt::BackgroundRole: {
      const PageGridColours colours = grid_.Colours();
      // The colours are read from the grid at every paint, so a colour change shows with the next
      // repaint.
      return QBrush(ToQColor(grid_.PaintedEditable(row, column) ? colours.editable : colours.back));
    }
    case Qt::ForegroundRole:
      return QBrush(ToQColor(grid_.Colours().text));
    default:
      return {};
  }
}

QVariant PageTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  // Column titles are page row 0: Qt section 0 shows page cell (0, 1).
  return ToQt(grid_.Text(0, section + 1));
}

Qt::ItemFlags PageTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (grid_.IsCellEditable(PageRow(index), PageColumn(index))) flags |= Qt::ItemIsEditable;
  return flags;
}

bool PageTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  // A refused commit returns false without any signal, so the view keeps the cell's old text.
  if (!grid_.Commit(PageRow(index), PageColumn(index), value.toString().toStdString())) return false;
  // An edit may fill the page again or add an entry: every cell is shown afresh.
  ShowChanges();
  return true;
}

}  // namespace orvella::shell
