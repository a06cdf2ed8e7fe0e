/*
 * Turns clipboard text into rows of field strings and back, and reads a grid's cells and used area
 * with 1-based positions. SplitClipboardText walks the text line by line and hands each line to
 * AppendFields, and all lines share one field budget. The split stops and reports cut when that
 * budget or the row limit runs out before the text does.
 */
#include "analysis/text_grid.h"

#include <algorithm>

#include "analysis/item_limits.h"
#include "engine/text_util.h"

namespace orvella {
namespace {

bool EndsField(char c) { return c == '\t' || c == ','; }

std::string_view WithoutCarriageReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// False when the budget ran out before the end of the line.
bool AppendFields(std::string_view line, std::size_t& budget, TextGrid& cells) {
  // Every line makes a row, so an empty line becomes one empty field, and "a," gives "a" and "".
  std::vector<std::string>& row = cells.emplace_back();
  std::size_t start = 0;
  while (budget > 0) {
    std::size_t end = start;
    while (end < line.size() && !EndsField(line[end])) ++end;
    row.emplace_back(line.substr(start, end - start));
    --budget;
    if (end == line.size()) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

TextGrid SplitClipboardText(std::string_view text) {
  bool cut = false;
  return SplitClipboardText(text, cut);
}

TextGrid SplitClipboardText(std::string_view text, bool& cut) {
  TextGrid cells;
  std::size_t budget = kMaxPasteFields;
  std::size_t start = 0;
  cut = false;
  while (start < text.size() && !cut) {
    // Checked before each line: a budget that ends exactly at a line end counts as cut only if
    // another line follows.
    if (budget == 0 || cells.size() >= static_cast<std::size_t>(kMaxItemRows)) {
      cut = true;
      break;
    }
    // Without a further "\n", find gives npos and min clamps it to the end; start then passes the
    // end and the loop stops.
    std::size_t end = std::min(text.find('\n', start), text.size());
    cut = !AppendFields(WithoutCarriageReturn(text.substr(start, end - start)), budget, cells);
    start = end + 1;
  }
  return cells;
}

std::string CopyText(const TextGrid& cells) {
  std::string text;
  for (std::size_t r = 0; r < cells.size(); ++r) {
    if (r > 0) text += '\n';
    for (std::size_t c = 0; c < cells[r].size(); ++c) {
      if (c > 0) text += '\t';
      text += cells[r][c];
    }
  }
  return text;
}

GridExtent UsedExtent(const TextGrid& cells) {
  GridExtent extent;
  for (std::size_t r = 0; r < cells.size(); ++r) {
    for (std::size_t c = 0; c < cells[r].size(); ++c) {
      if (Trim(cells[r][c]).empty()) continue;
      // Rows come in order, so the last nonblank row sets rows, while columns takes the widest
      // nonblank cell over all rows.
      extent.rows = static_cast<int>(r) + 1;
      extent.columns = std::max(extent.columns, static_cast<int>(c) + 1);
    }
  }
  return extent;
}

std::string_view CellAt(const TextGrid& cells, int row, int column) {
  if (row < 1 || static_cast<std::size_t>(row) > cells.size()) return {};
  const std::vector<std::string>& cellsOfRow = cells[row - 1];
  if (column < 1 || static_cast<std::size_t>(column) > cellsOfRow.size()) return {};
  // The view points into cells and stays valid only while that string is unchanged.
  return cellsOfRow[column - 1];
}

}  // namespace orvella
