/*
 * Keeps the texts a page fill writes in a ragged grid that grows on Set and reads as empty
 * anywhere not written. Also builds the edit outcomes that pages return from Commit.
 */
#include "project/pages/grid_page.h"

#include "engine/calc_engine.h"

namespace orvella {

void PageTexts::Set(int row, int column, std::string text) {
  // Negative coordinates are ignored. Example: Set(3, 2, t) on an empty grid makes 4 rows, with
  // row 3 three cells wide and rows 0 to 2 empty.
  if (row < 0 || column < 0) return;
  if (row >= RowCount()) rows_.resize(static_cast<std::size_t>(row) + 1);
  std::vector<std::string>& cells = rows_[static_cast<std::size_t>(row)];
  if (column >= static_cast<int>(cells.size())) cells.resize(static_cast<std::size_t>(column) + 1);
  cells[static_cast<std::size_t>(column)] = std::move(text);
}

const std::string& PageTexts::At(int row, int column) const {
  // A single static empty string is returned by reference, so reads of unwritten cells need no
  // storage.
  static const std::string kEmpty;
  if (row < 0 || row >= RowCount() || column < 0) return kEmpty;
  const std::vector<std::string>& cells = rows_[static_cast<std::size_t>(row)];
  return column < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(column)] : kEmpty;
}

GridEditOutcome Refused() { return {}; }

GridEditOutcome Accepted(std::string text) { return {true, std::move(text), false, false}; }

GridEditOutcome ErrorMarker(CalcError code) {
  // Accepted with isError set, so the cell shows the marker while nothing has changed.
  return {true, "#" + CCalcEngine::ErrorText(code) + "!", true, false};
}

GridEditOutcome MarkerOr(CalcError code, std::string text) {
  return code != kNoError ? ErrorMarker(code) : Accepted(std::move(text));
}

}  // namespace orvella
