/*
 * Answers the grid's questions for the selected item. Each entry point builds a fresh page with
 * MakeGridPage, asks it about one cell or row, and drops it on return. No state is kept between
 * calls, so every answer follows the document as it is now. Row 0 holds titles, row r holds entry
 * r - 1, and list pages add an entry row under the last entry. Accepted edits and deletions are
 * then recorded the way the page chooses.
 */
#include "project/pages/grid_pages.h"

#include "analysis/grid_text.h"
#include "engine/text_util.h"
#include "project/my_document.h"
#include "project/pages/page_kinds.h"

namespace orvella {
namespace {

// Sizing rules for PageGridSize: a floor of 100 rows and 7 columns, 50 spare rows under the
// entries, and a current height kept while it is at most 100 rows past the entries.
constexpr int kMinimumRows = 100;
constexpr int kMinimumColumns = 7;
constexpr int kRowsBelowEntries = 50;
constexpr int kRowsKeptBeyond = 100;

// Row 0 and the entry row below the last entry are excluded, so callers can index entry row - 1
// safely within the table.
bool IsEntry(const GridPage& page, int row) { return row >= 1 && row <= page.EntryCount(); }

// What editing the page's entries changed must reach where it is kept.
void KeepChange(CMyDocument& document, const GridPage& page) {
  // Pages whose data is in the project mark it modified for a later save; all others write the
  // user definitions at once.
  if (page.EditsProject()) {
    document.SetModifiedFlag(true);
  } else {
    document.SaveUserDefinitions();
  }
}

}  // namespace

// Titles fill row 0 from column 1 in the given order, e.g. {"Name", "Value"} gives (0,1) and
// (0,2); column 0 is not touched.
void FillTitles(PageTexts& texts, std::initializer_list<const char*> titles) {
  int column = 1;
  for (const char* title : titles) texts.Set(0, column++, title);
}

// With 3 entries and lastColumn 2, rows 1 to 3 allow columns 1 and 2, and row 4 allows only column
// 1. Row 5, row 0 and column 0 allow nothing.
bool ListCellEditable(int row, int column, int entryCount, int lastColumn) {
  if (row < 1 || column < 1) return false;
  if (row <= entryCount) return column <= lastColumn;
  return IsEntryRow(row, entryCount) && column == 1;
}

std::unique_ptr<GridPage> MakeGridPage(CMyDocument& document) {
  switch (document.Selection().kind) {
    case ItemKind::Graph2D:
      return MakeGraph2DPage(document);
    case ItemKind::DataGraph:
      return MakeDataGraphPage(document);
    case ItemKind::Variables:
      return MakeVariablesPage(document);
    case ItemKind::ExpressionVariables:
      return MakeExpressionVariablesPage(document);
    case ItemKind::UserConstants:
      return MakeUserConstantsPage(document);
    case ItemKind::UserFunctions:
      return MakeUserFunctionsPage(document);
    case ItemKind::UserConversions:
      return MakeUserConversionsPage(document);
    case ItemKind::SolverModels:
      return MakeSolverModelsPage(document);
    case ItemKind::SolverModel:
      return MakeSolverModelPage(document);
    case ItemKind::PredefinedConstants:
      return MakePredefinedConstantsPage(document);
    case ItemKind::PredefinedFunctions:
      return MakePredefinedFunctionsPage(document);
    case ItemKind::PredefinedConversions:
      return MakePredefinedConversionsPage(document);
    case ItemKind::Graph3D:
      return MakeGraph3DPage(document);
    default:
      return nullptr;
  }
}

bool IsCellEditable(CMyDocument& document, int row, int column) {
  const std::unique_ptr<GridPage> page = MakeGridPage(document);
  return page != nullptr && page->IsCellEditable(row, column);
}

GridEditOutcome CommitGridEdit(CMyDocument& document, int row, int column, std::string_view text) {
  const std::unique_ptr<GridPage> page = MakeGridPage(document);
  if (page == nullptr || !page->IsCellEditable(row, column)) return Refused();
  const std::string trimmed(Trim(text));
  if (trimmed.empty() || trimmed.front() == '#') return Refused();
  // A text that does not read as a number gives 0; pages that store the text ignore this value.
  const double number = ReadCellEntry(trimmed, document.Engine()).value_or(0.0);
  // Counted before the commit because an add raises EntryCount. With 3 entries, an edit of row 4
  // checks IsEntryRow(4, 3), which is true; after the add it would check IsEntryRow(4, 4), which
  // is false.
  const int entriesBefore = page->EntryCount();
  GridEditOutcome outcome = page->Commit({row, column, trimmed, number});
  if (!outcome.accepted || outcome.isError) return outcome;
  KeepChange(document, *page);
  // Pages without a title row are not laid out as lists, so they never report an added entry.
  outcome.addedEntry = page->ShowsTitleRow() && IsEntryRow(row, entriesBefore);
  return outcome;
}

std::string GridEntryTypingText(CMyDocument& document, int row) {
  const std::unique_ptr<GridPage> page = MakeGridPage(document);
  if (page == nullptr || !IsEntry(*page, row)) return {};
  return page->EntryTypingText(row - 1);
}

bool AddGridEntryToFavorites(CMyDocument& document, int row) {
  const std::unique_ptr<GridPage> page = MakeGridPage(document);
  return page != nullptr && IsEntry(*page, row) && page->AddToFavorites(row - 1);
}

bool DeleteGridItem(CMyDocument& document, int row) {
  const std::unique_ptr<GridPage> page = MakeGridPage(document);
  if (page == nullptr || !IsEntry(*page, row) || !page->DeleteEntry(row - 1)) return false;
  KeepChange(document, *page);
  return true;
}

bool IsGridButtonCell(CMyDocument& document, int row, int column) {
  const std::unique_ptr<GridPage> page = MakeGridPage(document);
  return page != nullptr && page->IsButtonCell(row, column);
}

ButtonOutcome PressGridButton(CMyDocument& document, int row, int column) {
  const std::unique_ptr<GridPage> page = MakeGridPage(document);
  if (page == nullptr || !page->IsButtonCell(row, column)) return {};
  return page->PressButton(row, column);
}

// With 30 entries wanted is 80, so {100, 7} holds. With 70 entries, 4 columns and 100 current rows
// the result is {120, 6}. If entries then drop to 60, wanted is 110 and 120 lies within 110 to
// 160, so {120, 6} is kept.
GridSize PageGridSize(int entryCount, int columnCount, GridSize current) {
  const int wanted = entryCount + kRowsBelowEntries;
  if (wanted <= kMinimumRows) return {kMinimumRows, kMinimumColumns};
  if (current.rows >= wanted && current.rows <= entryCount + kRowsKeptBeyond) return current;
  return {wanted, columnCount + 2};
}

}  // namespace orvella
