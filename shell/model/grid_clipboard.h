// Cut, copy and paste of grid cells as clipboard text. Paste lays the text over the
// item's cells from the focus cell on, as a spreadsheet pastes into its cells, and then
// reads the item back from those cells by the item's rules (grid_paste.h).
#pragma once

#include <string>
#include <string_view>

#include "analysis/grid_paste.h"

namespace orvella::shell {

class GridDataSource;

// A rectangle of grid cells, 1-based and inclusive.
struct GridRange {
  int top = 1;
  int left = 1;
  int bottom = 1;
  int right = 1;
};

inline constexpr std::string_view kPastedTextTooLarge =
    "The pasted data is larger than the item can hold.  Only the part that fits was pasted.";

// The cells' texts, a tab between cells and "\n" between rows. The range is trimmed to the
// rows and columns that hold values (its first cell is always kept), so selecting the
// empty grid below an item copies nothing it does not show.
std::string CopyGridText(const GridDataSource& source, GridRange range);

// `text` laid over the cells from (focusRow, focusColumn), then the item read back. Text
// beyond the item limits is dropped with kPastedTextTooLarge. A read-only table is left
// as it is.
void PasteGridText(GridDataSource& source, std::string_view text, int focusRow, int focusColumn,
                   PastePrompter& prompter);

// Copies the range and then empties its cells: the item is read back from the grid, so the
// cut rows at the end of a list or table go and the others read 0. The copied text.
std::string CutGridCells(GridDataSource& source, GridRange range, PastePrompter& prompter);

}  // namespace orvella::shell
