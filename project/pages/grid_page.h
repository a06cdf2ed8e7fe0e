// A grid page: what the grid shows for a selected item that is no data table, list or
// matrix (graphs, variables, definitions, the built-in tables, solver models), which cells
// may be edited and what an edit does. Rows and columns count from 0: row 0 holds the
// titles, column 0 is hidden; entry i (from 0) of a list page is in row i + 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/calc_error.h"

namespace orvella {

// The texts a fill writes, row by row; cells never written are empty.
class PageTexts {
 public:
  void Set(int row, int column, std::string text);
  const std::string& At(int row, int column) const;
  // One past the last row written.
  int RowCount() const { return static_cast<int>(rows_.size()); }

 private:
  std::vector<std::vector<std::string>> rows_;
};

// How an edit ended. Not accepted: the cell gets its old text back.
struct GridEditOutcome {
  bool accepted = false;
  std::string text;      // what the cell shows when accepted
  bool isError = false;  // text is an error marker; nothing changed
  bool refill = false;   // the whole page is to be filled again
  bool addedEntry = false;  // the entry row became an entry; the row below is the entry row
};

GridEditOutcome Refused();
GridEditOutcome Accepted(std::string text);
// "#" + the error's message + "!".
GridEditOutcome ErrorMarker(CalcError code);
// A failing store call gives its marker; success shows `text`.
GridEditOutcome MarkerOr(CalcError code, std::string text);

// What pressing a button cell did: the page is filled again, or a message goes into a
// cell of the button's row.
struct ButtonOutcome {
  bool refill = false;
  int messageColumn = 0;  // 0: no message
  std::string message;
};

// What the edit of one cell is given: the trimmed text and its value as a number.
struct CellEntry {
  int row = 0;
  int column = 0;
  std::string text;
  double number = 0.0;
};

class GridPage {
 public:
  virtual ~GridPage() = default;

  // n: the page's entries (0 for the property pages).
  virtual int EntryCount() const = 0;
  // Row 0 holds titles on the list pages; the property pages hide it.
  virtual bool ShowsTitleRow() const { return true; }
  virtual void Fill(PageTexts& texts) const = 0;
  virtual bool IsCellEditable(int row, int column) const = 0;
  // Called only for an editable cell with a text that is neither empty nor begins with '#'.
  virtual GridEditOutcome Commit(const CellEntry& entry) = 0;
  // Edits that change the project (rather than the user store file) mark it modified.
  virtual bool EditsProject() const { return false; }

  // Cells that hold a button ("Calculate") and what pressing one does.
  virtual bool IsButtonCell(int /*row*/, int /*column*/) const { return false; }
  virtual ButtonOutcome PressButton(int /*row*/, int /*column*/) { return {}; }

  // Entry `entry` (from 0, below EntryCount()) of the page's table.
  // The text a double-click types into the worksheet; empty for none.
  virtual std::string EntryTypingText(int /*entry*/) const { return {}; }
  // "Add To Favorites"; false when the page has no favourites.
  virtual bool AddToFavorites(int /*entry*/) { return false; }
  // "Delete Item"; false when the page deletes nothing.
  virtual bool DeleteEntry(int /*entry*/) { return false; }
};

}  // namespace orvella
