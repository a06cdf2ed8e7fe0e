// The grid as it shows a page of the selected item (graphs, variables, definitions, the
// built-in tables, solver models): its size, the texts of its cells between fills, which
// cells are painted as editable, the column widths and what the grid's menu offers. The
// texts are those of the last fill plus the edits since, as the page rules ask: a cell that
// an edit changed elsewhere shows its new state only at the next fill.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "project/data_view_layout.h"
#include "project/item_kind.h"
#include "project/pages/grid_pages.h"

namespace orvella {

class CMyDocument;

// The grid options' colours (0x00BBGGRR), as the "Grid" section holds them.
struct PageGridColours {
  std::int32_t back = 0xffffff;
  std::int32_t editable = 0xf2ffff;
  std::int32_t text = 0;
};

enum class PageMenuAction { kNone, kDeleteItem, kAddToFavorites };

struct PageMenuEntry {
  std::string_view label;
  PageMenuAction action;  // kNone: shown without an action behind it
};

// The grid menu of a kind: "Delete Item" on the lists of the project and the solver models,
// "Add to Favorites" as well on the user's definitions, "Add To Favorites" on the built-in
// tables, and Cut, Copy, Paste and Send to Workspace, without actions, everywhere else.
std::vector<PageMenuEntry> PageMenu(ItemKind kind);

class PageGridModel {
 public:
  explicit PageGridModel(CMyDocument& document);

  // Fills the grid from the selected item's page; a selection without a page empties it.
  void Fill();
  bool HasPage() const { return hasPage_; }
  ItemKind Kind() const { return kind_; }

  // Rows and columns from 0, as the page counts them.
  int RowCount() const { return size_.rows; }
  int ColumnCount() const { return size_.columns; }
  const std::string& Text(int row, int column) const;
  bool PaintedEditable(int row, int column) const;
  // Row 0 holds the titles on the list pages and is hidden on the others.
  int TitleRowHeight() const;
  // The kind's layout width for columns 1 to its column count; -1 for the grid's default.
  int ColumnWidth(int column) const;
  PageGridColours Colours() const { return colours_; }

  bool IsCellEditable(int row, int column) const;
  // True when accepted: the cell shows its new text (or the page was filled again). False:
  // the cell keeps its old text.
  bool Commit(int row, int column, std::string_view text);

  bool IsButtonCell(int row, int column) const;
  void PressButton(int row, int column);

  // The text a double-click on the row types into the worksheet; empty for none.
  std::string TypingText(int row) const;
  void Run(PageMenuAction action, int row);

 private:
  const DataViewLayout* Layout() const;
  int LayoutColumnCount() const;
  void Resize(const GridPage& page);
  void Paint(const GridPage& page, int row, int column);
  std::size_t Cell(int row, int column) const;

  // The page is made afresh from the document's selection whenever it is asked: the item
  // it shows may be gone by then (a removed graph or model), and no reference may outlive it.
  CMyDocument& document_;
  bool hasPage_ = false;
  bool titleRowShown_ = false;
  ItemKind kind_ = ItemKind::None;
  GridSize size_;
  PageTexts texts_;
  std::vector<bool> editable_;
  PageGridColours colours_;
};

}  // namespace orvella
