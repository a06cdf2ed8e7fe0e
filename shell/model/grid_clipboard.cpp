/*
 * Moves grid cell text between an item and the clipboard. Copy trims the range to the used cells
 * and joins their texts. Paste and cut both build a text grid of the item's current cells, change
 * it (paste overlays the split clipboard text, cut clears the range), and hand it to the source's
 * ReadBack, which rebuilds the item by its own rules. Paste reports kPastedTextTooLarge when rows
 * were dropped, or when the item ends up smaller than the text's used extent, unless the user
 * declined to grow it.
 */
#include "shell/model/grid_clipboard.h"

#include <algorithm>

#include "analysis/item_limits.h"
#include "analysis/text_grid.h"
#include "shell/model/grid_data_source.h"

namespace orvella::shell {
namespace {

// Remembers whether the user agreed to grow the item, so that a smaller result afterwards
// can be told apart from a refusal.
class AnswerRecorder final : public PastePrompter {
 public:
  explicit AnswerRecorder(PastePrompter& prompter) : prompter_(prompter) {}
  void Inform(std::string_view message) override { prompter_.Inform(message); }
  bool AskYesNo(std::string_view question) override {
    // The question is recorded before it is forwarded, so Refused sees it whatever the answer.
    asked_ = true;
    agreed_ = prompter_.AskYesNo(question);
    return agreed_;
  }
  // True only after a No; when no question was asked, nothing was refused.
  bool Refused() const { return asked_ && !agreed_; }

 private:
  PastePrompter& prompter_;
  bool asked_ = false;
  bool agreed_ = false;
};

// The item's cells as the grid shows them.
TextGrid ItemTexts(const GridDataSource& source, int rows, int columns) {
  // One line per row. Each line is `columns` wide and starts with empty strings.
  TextGrid cells(static_cast<std::size_t>(rows));
  for (int row = 1; row <= rows; ++row) {
    std::vector<std::string>& line = cells[row - 1];
    line.resize(static_cast<std::size_t>(columns));
    for (int column = 1; column <= columns; ++column) {
      // Cells without a value stay empty rather than reading "0".
      if (source.HasValue(row, column)) line[column - 1] = source.CellText(row, column);
    }
  }
  return cells;
}

// The caller must already size `cells` to cover firstRow - 1 + pasted.size() rows. A line is
// widened only when a pasted row reaches past it: firstColumn 3 with a 2-cell row on a 1-cell line
// gives width 4.
void Overlay(TextGrid& cells, const TextGrid& pasted, int firstRow, int firstColumn) {
  for (std::size_t r = 0; r < pasted.size(); ++r) {
    std::vector<std::string>& line = cells[firstRow - 1 + r];
    const std::size_t width = firstColumn - 1 + pasted[r].size();
    if (line.size() < width) line.resize(width);
    std::copy(pasted[r].begin(), pasted[r].end(), line.begin() + (firstColumn - 1));
  }
}

// Rows are always compared; columns are compared only for a matrix.
bool HoldsAll(const GridDataSource& source, GridExtent wanted) {
  return source.ValueRows() >= wanted.rows &&
         (source.Kind() != ItemKind::Matrix || source.ValueColumns() >= wanted.columns);
}

}  // namespace

std::string CopyGridText(const GridDataSource& source, GridRange range) {
  // Bottom and right are clamped to the used cells but never above the range's first cell. On a
  // 10-row item, rows 5..200 become 5..10, while rows 20..30 become 20..20, whose cells read
  // empty.
  const int bottom = std::max(range.top, std::min(range.bottom, source.ValueRows()));
  const int right = std::max(range.left, std::min(range.right, source.ValueColumns()));
  TextGrid cells;
  cells.reserve(static_cast<std::size_t>(bottom - range.top + 1));
  for (int row = range.top; row <= bottom; ++row) {
    std::vector<std::string>& line = cells.emplace_back();
    for (int column = range.left; column <= right; ++column) {
      line.push_back(source.CellText(row, column));
    }
  }
  return CopyText(cells);
}

void PasteGridText(GridDataSource& source, std::string_view text, int focusRow, int focusColumn,
                   PastePrompter& prompter) {
  // A read-only source or a focus cell above or left of the grid start leaves everything
  // unchanged.
  if (!source.AcceptsPaste() || focusRow < 1 || focusColumn < 1) return;
  // A focus row past the limit leaves no room for any of the text.
  if (focusRow > kMaxItemRows) {
    prompter.Inform(kPastedTextTooLarge);
    return;
  }
  bool cut = false;
  TextGrid pasted = SplitClipboardText(text, cut);
  // The rows from the focus row down to the limit; anything past them is dropped and flagged as
  // cut.
  const std::size_t roomBelow = static_cast<std::size_t>(kMaxItemRows - (focusRow - 1));
  if (pasted.size() > roomBelow) {
    pasted.resize(roomBelow);
    cut = true;
  }
  // The grid covers the larger of the item's rows and the pasted extent, so Overlay always finds
  // its rows.
  const int rows = std::max(source.ValueRows(), focusRow - 1 + static_cast<int>(pasted.size()));
  TextGrid cells = ItemTexts(source, rows, source.ValueColumns());
  Overlay(cells, pasted, focusRow, focusColumn);
  AnswerRecorder answers(prompter);
  // The recorder stands between ReadBack and the prompter, so the user's answer to any growth
  // question can be checked afterwards.
  source.ReadBack(cells, answers);
  // The message is shown when rows were dropped, or when the item holds less than the used extent
  // of the grid, except after a No, which the user chose.
  if (cut || (!answers.Refused() && !HoldsAll(source, UsedExtent(cells)))) {
    prompter.Inform(kPastedTextTooLarge);
  }
}

std::string CutGridCells(GridDataSource& source, GridRange range, PastePrompter& prompter) {
  std::string text = CopyGridText(source, range);
  // A read-only source still returns the copied text, with the item untouched.
  if (!source.AcceptsPaste()) return text;
  const int rows = source.ValueRows();
  const int columns = source.ValueColumns();
  TextGrid cells = ItemTexts(source, rows, columns);
  // Only cells inside both the range and the item's used cells are cleared.
  for (int row = range.top; row <= std::min(range.bottom, rows); ++row) {
    for (int column = range.left; column <= std::min(range.right, columns); ++column) {
      cells[row - 1][column - 1].clear();
    }
  }
  source.ReadBack(cells, prompter);
  return text;
}

}  // namespace orvella::shell
