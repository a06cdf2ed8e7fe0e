// What the grid shows of a data table, list or matrix and what it may do to it, cell by
// cell, read straight from the item: the grid's size, its headers, the cell texts and
// which cells may be edited. The widget holds no copy of the values; it asks here for
// every cell it paints. Grid rows and columns count from 1 below the header row and right
// of the header column.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "analysis/grid_paste.h"
#include "analysis/grid_text.h"
#include "project/item_kind.h"

namespace orvella {
class CCalcEngine;
class CDataItem;
class CMyDocument;
}  // namespace orvella

namespace orvella::shell {

// The least a grid shows, and the empty rows kept below a table or list.
inline constexpr int kMinGridRows = 100;
inline constexpr int kMinGridColumns = 7;
inline constexpr int kEmptyRowsBelow = 50;
// A matrix grid's margin of empty rows and columns.
inline constexpr int kMatrixMargin = 2;

class GridDataSource {
 public:
  virtual ~GridDataSource() = default;

  virtual ItemKind Kind() const = 0;
  virtual CDataItem& Item() = 0;

  virtual int GridRows() const = 0;
  virtual int GridColumns() const = 0;
  // The header row's text above a column; the header column shows the row number.
  virtual std::string ColumnHeader(int column) const = 0;
  // The rows and columns that hold values (the used rectangle of the item).
  virtual int ValueRows() const = 0;
  virtual int ValueColumns() const = 0;
  virtual bool HasValue(int row, int column) const = 0;
  // 0 where the cell holds no value.
  virtual double Value(int row, int column) const = 0;
  // "%.15g" of the value; empty for a cell without one.
  std::string CellText(int row, int column) const;

  virtual bool MayEdit(int row, int column) const = 0;
  // The item's rule for a typed text; the item is changed only when it is accepted.
  virtual CellEditOutcome Commit(int row, int column, std::string_view text,
                                 CCalcEngine& engine) = 0;

  // Insert and delete at the grid's current row or column; requests outside the item's
  // ranges are ignored (false). Only matrices have column commands.
  virtual bool InsertRow(int row) = 0;
  virtual bool DeleteRow(int row) = 0;
  virtual bool HasColumnCommands() const { return false; }
  virtual bool InsertColumn(int /*column*/) { return false; }
  virtual bool DeleteColumn(int /*column*/) { return false; }

  // Reads the item back from the grid's cell texts after a paste or a cut.
  virtual void ReadBack(const TextGrid& cells, PastePrompter& prompter) = 0;
  // False for a read-only table: pastes and cuts leave it as it is.
  virtual bool AcceptsPaste() const { return true; }
};

// The source of a table, list or matrix; null for any other item.
std::unique_ptr<GridDataSource> MakeGridDataSource(ItemKind kind, CDataItem* item);

// A cell edit with its effects on the project: an accepted edit marks the project
// modified, and a table of X and Y with AutoPlot on lets its preview plot follow.
CellEditOutcome CommitDataCellEdit(CMyDocument& document, GridDataSource& source, int row,
                               int column, std::string_view text);

}  // namespace orvella::shell
