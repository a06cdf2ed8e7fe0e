/*
 * Adapts a grid data source to Qt's table model. Each call into the source shifts Qt's zero-based
 * row and column up by one, and each cell's text, colour and editability are asked of the source
 * when a view asks for them. Source() hands the source out only while its item is still the
 * document's selection. Once the selection moves on, every reading and editing method returns
 * nothing, the base headers or false. An accepted edit may enlarge the source, and FollowGrowth
 * reports that as appended rows or columns before the changed cells are announced.
 */
#include "shell/views/grid/grid_table_model.h"

#include "project/my_document.h"
#include "platform/qt/qt_conversions.h"

namespace orvella::shell {
GridTableModel::GridTableModel(CMyDocument& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document) {
  // Default settings give the three colours a value before any view paints; rows_ and columns_ are
  // still zero here, so no dataChanged is emitted.
  SetSettings(GridSettings{});
}

void GridTableModel::SetSource(std::unique_ptr<GridDataSource> source) {
  beginResetModel();
  source_ = std::move(source);
  // The counts are read from the held source itself, without the selection check in Source(), and
  // a null source gives an empty grid.
  rows_ = source_ ? source_->GridRows() : 0;
  columns_ = source_ ? source_->GridColumns() : 0;
  endResetModel();
}

GridDataSource* GridTableModel::Source() const {
  // Only the address is compared: a stale item is never touched.
  const bool current = source_ && &source_->Item() == document_.Selection().item;
  return current ? source_.get() : nullptr;
}

void GridTableModel::SetSettings(const GridSettings& settings) {
  back_ = ToQColor(settings.backColor);
  editable_ = ToQColor(settings.editableColor);
  text_ = ToQColor(settings.textColor);
  // Only a non-empty grid is announced, since index(rows_ - 1, columns_ - 1) of an empty grid
  // would be an invalid index.
  if (rows_ > 0 && columns_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
}

void GridTableModel::Reload() {
  beginResetModel();
  const GridDataSource* source = Source();
  // Unlike SetSource, this goes through Source(): an item that is no longer the selection leaves 0
  // rows and 0 columns.
  rows_ = source != nullptr ? source->GridRows() : 0;
  columns_ = source != nullptr ? source->GridColumns() : 0;
  endResetModel();
}

int GridTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  const GridDataSource* source = Source();
  if (source == nullptr || !index.isValid()) return {};
  // The source is one-based: Qt cell (0, 0) is source cell (1, 1).
  const int row = index.row() + 1;
  const int column = index.column() + 1;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return ToQt(source->CellText(row, column));
    case Qt::BackgroundRole:
      return source->MayEdit(row, column) ? editable_ : back_;
    case Qt::ForegroundRole:
      return text_;
    case Qt::TextAlignmentRole:
      return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  const GridDataSource* source = Source();
  if (role != Qt::DisplayRole || source == nullptr) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  // Row headers are plain one-based numbers (section 0 shows "1"); column headers come from the
  // source.
  if (orientation == Qt::Vertical) return QString::number(section + 1);
  return ToQt(source->ColumnHeader(section + 1));
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const GridDataSource* source = Source();
  if (source != nullptr && index.isValid() && source->MayEdit(index.row() + 1, index.column() + 1)) {
    flags |= Qt::ItemIsEditable;
  }
  return flags;
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  GridDataSource* source = Source();
  if (source == nullptr || !index.isValid() || role != Qt::EditRole) return false;
  const int row = index.row() + 1;
  // The edit is committed through the document, which decides whether it is accepted.
  const CellEditOutcome outcome = CommitDataCellEdit(document_, *source, row, index.column() + 1,
                                                     value.toString().toStdString());
  // On rejection the one cell is announced as changed, so the view rereads its unchanged text.
  if (!outcome.accepted) {
    emit dataChanged(index, index);
    return false;
  }
  // Growth is followed before the range below is computed, so rows_ already counts any rows the
  // edit added.
  FollowGrowth();
  // A table row grows in every column, and the row below may be the new entry row.
  const int last = std::min(row, rows_ - 1);
  // For example, editing Qt row 4 of a grid that grew to 6 rows refreshes rows 4 and 5 across
  // every column; editing the last row of 5 with no growth gives min(5, 4) = 4, so only row 4 is
  // refreshed.
  emit dataChanged(this->index(index.row(), 0), this->index(last, columns_ - 1));
  return true;
}

void GridTableModel::FollowGrowth() {
  const int rows = source_->GridRows();  // called with the current item only
  // Only growth is reported; a smaller count leaves rows_ and columns_ as they are until Reload or
  // SetSource.
  if (rows > rows_) {
    // New rows are appended after the last known one: growing from 5 to 7 inserts Qt rows 5 and 6.
    beginInsertRows({}, rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
  }
  const int columns = source_->GridColumns();
  if (columns > columns_) {
    beginInsertColumns({}, columns_, columns - 1);
    columns_ = columns;
    endInsertColumns();
  }
}

}  // namespace orvella::shell
