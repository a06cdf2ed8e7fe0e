// The document's side of the grid for every selected item that is no data table, list or
// matrix: the page to show, the cells that may be edited and what an edit, a double-click,
// "Add To Favorites", "Delete Item" and a button do. Rows and columns count from 0 as in
// grid_page.h.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "project/pages/grid_page.h"

namespace orvella {

class CMyDocument;

// The page of the selected item; null for the data items (the grid has their rules), for a
// node that names no item and for nothing selected.
std::unique_ptr<GridPage> MakeGridPage(CMyDocument& document);

bool IsCellEditable(CMyDocument& document, int row, int column);

// The end of an edit: refused for a cell that is not editable and for a text that is blank
// or begins with '#' (a marker left in a cell is never committed again). The text is read
// as a number the way data cells read it (an expression is evaluated; 0 when it fails).
// An accepted edit of the project's own entries marks it modified; an edit of the user's
// definitions writes the user store file at once.
GridEditOutcome CommitGridEdit(CMyDocument& document, int row, int column, std::string_view text);

// The text a double-click on `row` types into the worksheet; empty beyond the entries and
// on pages without one.
std::string GridEntryTypingText(CMyDocument& document, int row);
// "Add To Favorites" on `row`; false when nothing was added.
bool AddGridEntryToFavorites(CMyDocument& document, int row);
// "Delete Item" on `row`, without asking; false when nothing was deleted. The page is to be
// filled again after a deletion.
bool DeleteGridItem(CMyDocument& document, int row);
bool IsGridButtonCell(CMyDocument& document, int row, int column);
// A button cell ("Calculate") pressed.
ButtonOutcome PressGridButton(CMyDocument& document, int row, int column);

struct GridSize {
  int rows = 0;
  int columns = 0;
};

// The size a fill gives the grid: at least 100 rows and 7 columns, room for the entries and
// 50 rows more; a grid whose size still fits keeps it, so refills do not jump.
GridSize PageGridSize(int entryCount, int columnCount, GridSize current);

}  // namespace orvella
