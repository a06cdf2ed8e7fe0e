/*
 * Adapts tables, lists and matrices to the grid through the GridDataSource interface. Each adapter
 * keeps only a reference to its item and answers every query from it. Edits, row and column
 * commands and paste read-back are forwarded to the item's own functions. MakeGridDataSource picks
 * the adapter for the given kind. CommitDataCellEdit wraps a cell commit: it marks the project
 * modified and refreshes an X-Y table's preview plot.
 */
#include "shell/model/grid_data_source.h"

#include <algorithm>

#include "analysis/number_text.h"
#include "project/my_document.h"

namespace orvella::shell {
namespace {

// With 30 value rows this gives max(100, 80) = 100; with 80 it gives 130.
int RowsBelow(int valueRows) { return std::max(kMinGridRows, valueRows + kEmptyRowsBelow); }

class TableSource final : public GridDataSource {
 public:
  explicit TableSource(CDataTable& table) : table_(table) {}

  ItemKind Kind() const override { return ItemKind::DataTable; }
  CDataItem& Item() override { return table_; }
  int GridRows() const override { return RowsBelow(table_.RowCount()); }
  // Columns past the table's last column are shown empty, at least 7 in all.
  int GridColumns() const override { return std::max(kMinGridColumns, table_.ColumnCount()); }
  std::string ColumnHeader(int column) const override {
    // Grid columns are 1-based and table columns 0-based, and headers past the last column are
    // empty.
    return column <= table_.ColumnCount() ? table_.Column(column - 1).Name() : std::string();
  }
  int ValueRows() const override { return table_.RowCount(); }
  int ValueColumns() const override { return table_.ColumnCount(); }
  bool HasValue(int row, int column) const override {
    // Each column has its own count, so a cell holds a value only within its own column's length,
    // not the table's row count.
    return column >= 1 && column <= table_.ColumnCount() && row >= 1 &&
           row <= table_.Column(column - 1).Count();
  }
  double Value(int row, int column) const override {
    return HasValue(row, column) ? table_.Column(column - 1).Value(row) : 0.0;
  }
  bool MayEdit(int row, int column) const override { return MayEditCell(table_, row, column); }
  CellEditOutcome Commit(int row, int column, std::string_view text,
                         CCalcEngine& engine) override {
    return CommitCellEdit(table_, row, column, text, engine);
  }
  // A read-only table refuses before the table is asked.
  bool InsertRow(int row) override { return table_.IsEditable() && table_.InsertRow(row); }
  bool DeleteRow(int row) override { return table_.IsEditable() && table_.DeleteRow(row); }
  void ReadBack(const TextGrid& cells, PastePrompter& prompter) override {
    PasteIntoTable(table_, cells, prompter);
  }
  bool AcceptsPaste() const override { return table_.IsEditable(); }

 private:
  CDataTable& table_;
};

// A list fills grid column 1 alone; the other columns only pad the grid.
class ListSource final : public GridDataSource {
 public:
  explicit ListSource(CDataList& list) : list_(list) {}

  ItemKind Kind() const override { return ItemKind::List; }
  CDataItem& Item() override { return list_; }
  int GridRows() const override { return RowsBelow(list_.Count()); }
  int GridColumns() const override { return kMinGridColumns; }
  std::string ColumnHeader(int column) const override {
    return column == 1 ? list_.Name() : std::string();
  }
  int ValueRows() const override { return list_.Count(); }
  int ValueColumns() const override { return 1; }
  bool HasValue(int row, int column) const override {
    return column == 1 && row >= 1 && row <= list_.Count();
  }
  double Value(int row, int column) const override {
    return HasValue(row, column) ? list_.Value(row) : 0.0;
  }
  bool MayEdit(int row, int column) const override { return MayEditCell(list_, row, column); }
  CellEditOutcome Commit(int row, int column, std::string_view text,
                         CCalcEngine& engine) override {
    return CommitCellEdit(list_, row, column, text, engine);
  }
  bool InsertRow(int row) override { return list_.InsertRow(row); }
  bool DeleteRow(int row) override { return list_.DeleteRow(row); }
  void ReadBack(const TextGrid& cells, PastePrompter& prompter) override {
    PasteIntoList(list_, cells, prompter);
    // After read-back the list is marked modified.
    list_.SetModified(true);
  }

 private:
  CDataList& list_;
};

class MatrixSource final : public GridDataSource {
 public:
  explicit MatrixSource(CDataMatrix& matrix) : matrix_(matrix) {}

  ItemKind Kind() const override { return ItemKind::Matrix; }
  CDataItem& Item() override { return matrix_; }
  // A 3 x 3 matrix shows max(100, 5) = 100 rows and max(7, 5) = 7 columns.
  int GridRows() const override { return std::max(kMinGridRows, matrix_.Rows() + kMatrixMargin); }
  int GridColumns() const override {
    return std::max(kMinGridColumns, matrix_.Columns() + kMatrixMargin);
  }
  // Matrix columns are headed by their 1-based number.
  std::string ColumnHeader(int column) const override { return std::to_string(column); }
  int ValueRows() const override { return matrix_.Rows(); }
  int ValueColumns() const override { return matrix_.Columns(); }
  // A matrix cell holds a value exactly where it may be edited.
  bool HasValue(int row, int column) const override { return MayEditCell(matrix_, row, column); }
  double Value(int row, int column) const override { return matrix_.Cell(row, column); }
  bool MayEdit(int row, int column) const override { return MayEditCell(matrix_, row, column); }
  CellEditOutcome Commit(int row, int column, std::string_view text,
                         CCalcEngine& engine) override {
    return CommitCellEdit(matrix_, row, column, text, engine);
  }
  bool InsertRow(int row) override { return matrix_.InsertRow(row); }
  bool DeleteRow(int row) override { return matrix_.DeleteRow(row); }
  // Only the matrix adapter enables the column commands.
  bool HasColumnCommands() const override { return true; }
  bool InsertColumn(int column) override { return matrix_.InsertColumn(column); }
  bool DeleteColumn(int column) override { return matrix_.DeleteColumn(column); }
  void ReadBack(const TextGrid& cells, PastePrompter& prompter) override {
    PasteIntoMatrix(matrix_, cells, prompter);
    matrix_.SetModified(true);
  }

 private:
  CDataMatrix& matrix_;
};

// Only the X-Y and X-Y-error layouts have their preview plot follow an edit.
bool FollowsPreviewPlot(const CDataTable& table) {
  return table.Layout() == TableLayout::kXY || table.Layout() == TableLayout::kXYError;
}

}  // namespace

std::string GridDataSource::CellText(int row, int column) const {
  // Goes through the virtual HasValue and Value, so each adapter's own rules decide which cells
  // show text.
  return HasValue(row, column) ? orvella::CellText(Value(row, column)) : std::string();
}

// The item is cast by `kind` without checking, so the caller must pass the kind that matches the
// item's actual class.
std::unique_ptr<GridDataSource> MakeGridDataSource(ItemKind kind, CDataItem* item) {
  if (item == nullptr) return nullptr;
  switch (kind) {
    case ItemKind::DataTable:
      return std::make_unique<TableSource>(static_cast<CDataTable&>(*item));
    case ItemKind::List:
      return std::make_unique<ListSource>(static_cast<CDataList&>(*item));
    case ItemKind::Matrix:
      return std::make_unique<MatrixSource>(static_cast<CDataMatrix&>(*item));
    default:
      return nullptr;
  }
}

CellEditOutcome CommitDataCellEdit(CMyDocument& document, GridDataSource& source, int row,
                                   int column, std::string_view text) {
  // The edit is evaluated with the document's engine.
  CellEditOutcome outcome = source.Commit(row, column, text, document.Engine());
  // A rejected edit leaves the project's modified flag alone.
  if (!outcome.accepted) return outcome;
  document.SetModifiedFlag(true);
  // The selection is refreshed only for a table, with autoPlot nonzero and an X-Y layout; lists
  // and matrices never trigger it.
  if (source.Kind() == ItemKind::DataTable && document.Settings().dataAnalysis.autoPlot != 0 &&
      FollowsPreviewPlot(static_cast<const CDataTable&>(source.Item()))) {
    document.RefreshSelection(false);
  }
  return outcome;
}

}  // namespace orvella::shell
