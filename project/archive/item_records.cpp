/*
 * Stores and loads lists, tables and matrices as flat archive records, each beginning with the
 * shared name, type code and editable flag. Loaders fill an item the caller has already created.
 * They check each count against the bytes left before allocating, and mark the reader failed on
 * any bad value, so the caller checks Failed() once. A table is its layout and column count
 * followed by one list record per column. A successful load ends by clearing the item's modified
 * flag.
 */
#include "project/archive/item_records.h"

#include <vector>

namespace orvella {
namespace {

constexpr std::size_t kDoubleBytes = 8;

// Every item starts with its name, its type code and its editable flag; the modified flag
// is not stored, and storing clears it.
void StoreItemPart(ArchiveWriter& out, const CDataItem& item) {
  out.WriteText(item.Name());
  out.WriteInt32(item.ItemType());
  out.WriteBool(item.IsEditable());
}

void LoadItemPart(ArchiveReader& in, CDataItem& item) {
  item.SetName(in.ReadText());
  in.ReadInt32();  // the type code: the item being read already has its type
  item.SetEditable(in.ReadBool());
}

}  // namespace

void StoreList(ArchiveWriter& out, const CDataList& list) {
  StoreItemPart(out, list);
  const std::vector<double>& slots = list.Slots();
  out.WriteCount(static_cast<std::uint32_t>(slots.size()));
  for (const double value : slots) out.WriteDouble(value);
}

void LoadList(ArchiveReader& in, CDataList& list) {
  LoadItemPart(in, list);
  const std::uint32_t count = in.ReadCount();
  // Checking before the vector is sized keeps a corrupt count from allocating; with 80 bytes left,
  // at most 10 values are admitted.
  if (in.Failed() || count > in.Remaining() / kDoubleBytes) return in.Fail();
  std::vector<double> slots(count);
  in.ReadDoubles(slots);
  // A list always has its reserved slot; a stored list without one holds nothing.
  if (slots.empty()) slots.push_back(0.0);
  if (!in.Failed() && !list.RestoreSlots(std::move(slots))) in.Fail();
  list.SetModified(false);
}

void StoreTable(ArchiveWriter& out, const CDataTable& table) {
  StoreItemPart(out, table);
  out.WriteInt32(static_cast<std::int32_t>(table.Layout()));
  out.WriteInt32(table.ColumnCount());
  for (const CDataList& column : table.Columns()) StoreList(out, column);
}

void LoadTable(ArchiveReader& in, CDataTable& table) {
  LoadItemPart(in, table);
  const std::int32_t layout = in.ReadInt32();
  // Each column must fit at least kMinListBytes, so a corrupt column count fails before the column
  // vector is built.
  const std::int32_t columnCount = in.ReadRecordCount(kMinListBytes);
  if (in.Failed() || !IsKnownLayout(layout)) return in.Fail();
  std::vector<CDataList> columns(static_cast<std::size_t>(columnCount));
  for (CDataList& column : columns) {
    LoadList(in, column);
    // On the first bad column the load stops before Restore, so the table's columns are not
    // replaced.
    if (in.Failed()) return;
  }
  if (!table.Restore(static_cast<TableLayout>(layout), std::move(columns))) return in.Fail();
  table.SetModified(false);
}

void StoreMatrix(ArchiveWriter& out, const CDataMatrix& matrix) {
  StoreItemPart(out, matrix);
  out.WriteInt32(matrix.Rows());
  out.WriteInt32(matrix.Columns());
  // Values go row by row with 1-based indices, the order LoadMatrix reads them back in.
  for (int row = 1; row <= matrix.Rows(); ++row) {
    for (int column = 1; column <= matrix.Columns(); ++column) {
      out.WriteDouble(matrix.Cell(row, column));
    }
  }
}

void LoadMatrix(ArchiveReader& in, CDataMatrix& matrix) {
  LoadItemPart(in, matrix);
  const std::int32_t rows = in.ReadInt32();
  const std::int32_t columns = in.ReadInt32();
  if (in.Failed()) return;
  // An empty matrix stores no values.
  if (rows < 1 || columns < 1) {
    matrix.Resize(0, 0, false);
    matrix.SetModified(false);
    return;
  }
  // The product is taken in 64 bits so that, for example, 100000 rows by 100000 columns cannot
  // overflow int before the size check.
  const auto cells = static_cast<unsigned long long>(rows) * static_cast<unsigned long long>(columns);
  if (cells > in.Remaining() / kDoubleBytes || matrix.Resize(rows, columns, false) != kNoError) {
    return in.Fail();
  }
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) matrix.SetCell(row, column, in.ReadDouble());
  }
  matrix.SetModified(false);
}

}  // namespace orvella
