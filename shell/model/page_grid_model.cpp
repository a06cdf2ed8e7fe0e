/*
 * Keeps the grid's state for the selected item's page. Fill reads the colours, makes a fresh
 * GridPage from the document, copies its texts and sizes the grid, then paints which cells are
 * editable. Later edits, button presses and menu actions go through the document's grid functions.
 * Each of them either patches single cell texts or calls Fill again when the outcome asks for a
 * refill. Sizes come from PageGridSize with the layout's clamped column count. editable_ is a
 * row-major vector of size_.rows by size_.columns, and Resize keeps it in step with size_.
 */
#include "shell/model/page_grid_model.h"

#include <algorithm>
#include <array>

#include "platform/settings_keys.h"
#include "project/my_document.h"

namespace orvella {
namespace {

// This is the height of row 0 when the page shows titles; TitleRowHeight returns 0 otherwise.
constexpr int kTitleRowHeight = 25;
// Wider than any screen; a stored width beyond it is a damaged record.
constexpr int kWidestColumn = 4000;

// Used by every kind not listed in PageMenu. Run handles only the delete and favourites actions,
// so these entries do nothing when chosen.
constexpr std::array<PageMenuEntry, 4> kUnboundMenu{{{"Cut", PageMenuAction::kNone},
                                                     {"Copy", PageMenuAction::kNone},
                                                     {"Paste", PageMenuAction::kNone},
                                                     {"Send to Workspace", PageMenuAction::kNone}}};

// Reads the three colours in the order PageGridColours declares them: back, editable, text.
PageGridColours ReadColours(const platform::SettingsStore& store) {
  using platform::ReadIntSetting;
  using platform::Setting;
  return {ReadIntSetting(store, Setting("Grid", "BackColor")),
          ReadIntSetting(store, Setting("Grid", "EditableColor")),
          ReadIntSetting(store, Setting("Grid", "TextColor"))};
}

}  // namespace

std::vector<PageMenuEntry> PageMenu(ItemKind kind) {
  switch (kind) {
    case ItemKind::Variables:
    case ItemKind::ExpressionVariables:
    case ItemKind::SolverModels:
      return {{"Delete Item", PageMenuAction::kDeleteItem}};
    case ItemKind::UserConstants:
    case ItemKind::UserFunctions:
    case ItemKind::UserConversions:
      return {{"Add to Favorites", PageMenuAction::kAddToFavorites},
              {"Delete Item", PageMenuAction::kDeleteItem}};
    case ItemKind::PredefinedConstants:
    case ItemKind::PredefinedFunctions:
    case ItemKind::PredefinedConversions:
      return {{"Add To Favorites", PageMenuAction::kAddToFavorites}};
    default:
      return {kUnboundMenu.begin(), kUnboundMenu.end()};
  }
}

PageGridModel::PageGridModel(CMyDocument& document) : document_(document) {}

void PageGridModel::Fill() {
  colours_ = ReadColours(document_.Store());
  kind_ = document_.Selection().kind;
  const std::unique_ptr<GridPage> page = MakeGridPage(document_);
  // The texts are reset before the page check, so a selection without a page shows none of the old
  // texts.
  texts_ = PageTexts();
  hasPage_ = page != nullptr;
  titleRowShown_ = hasPage_ && page->ShowsTitleRow();
  if (!hasPage_) {
    // size_ is zeroed together with editable_ so that the two stay the same size.
    size_ = {};
    editable_.clear();
    return;
  }
  page->Fill(texts_);
  // Resize keeps the editable marks of cells that lie inside both the old and the new size. Every
  // cell from row 1 and column 1 is then repainted, leaving row 0 and column 0 as Resize left
  // them.
  Resize(*page);
  for (int row = 1; row < size_.rows; ++row) {
    for (int column = 1; column < size_.columns; ++column) Paint(*page, row, column);
  }
}

// The layout as the settings hold it; a stored record may say anything.
const DataViewLayout* PageGridModel::Layout() const {
  const int code = ItemKindCode(kind_);
  // A code outside 0..kDataViewLayoutCount-1 gives no layout, and LayoutColumnCount then reports 0
  // columns.
  return code >= 0 && code < kDataViewLayoutCount ? &document_.Settings().viewLayouts[code] : nullptr;
}

int PageGridModel::LayoutColumnCount() const {
  const DataViewLayout* layout = Layout();
  if (layout == nullptr) return 0;
  // A stored count larger than the number of stored widths is cut to that number, and a negative
  // count to 0. For example, a count of 12 with 8 widths gives 8.
  return std::clamp<int>(layout->columnCount, 0, static_cast<int>(layout->columnWidth.size()));
}

void PageGridModel::Resize(const GridPage& page) {
  const GridSize old = size_;
  size_ = PageGridSize(page.EntryCount(), LayoutColumnCount(), size_);
  // An unchanged size keeps editable_ exactly as it is.
  if (old.rows == size_.rows && old.columns == size_.columns) return;
  std::vector<bool> painted(static_cast<std::size_t>(size_.rows) * size_.columns, false);
  for (int row = 0; row < std::min(old.rows, size_.rows); ++row) {
    for (int column = 0; column < std::min(old.columns, size_.columns); ++column) {
      // The old vector is indexed with the old column count, because Cell already uses the new
      // one.
      painted[Cell(row, column)] = editable_[static_cast<std::size_t>(row) * old.columns + column];
    }
  }
  editable_ = std::move(painted);
}

std::size_t PageGridModel::Cell(int row, int column) const {
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(size_.columns) + column;
}

void PageGridModel::Paint(const GridPage& page, int row, int column) {
  if (row < 0 || row >= size_.rows || column < 0 || column >= size_.columns) return;
  editable_[Cell(row, column)] = page.IsCellEditable(row, column);
}

const std::string& PageGridModel::Text(int row, int column) const { return texts_.At(row, column); }

bool PageGridModel::PaintedEditable(int row, int column) const {
  if (row < 0 || row >= size_.rows || column < 0 || column >= size_.columns) return false;
  return editable_[Cell(row, column)];
}

int PageGridModel::TitleRowHeight() const {
  return titleRowShown_ ? kTitleRowHeight : 0;
}

int PageGridModel::ColumnWidth(int column) const {
  if (column == 0) return 0;
  // Columns past the layout's count get -1, the grid default. With no layout the count is 0, so
  // this covers every column.
  if (column > LayoutColumnCount()) return -1;
  // Column 1 reads the layout's first width. A stored 9000 shows as 4000, and a negative width
  // shows as 0.
  return std::clamp(Layout()->columnWidth[static_cast<std::size_t>(column - 1)], 0, kWidestColumn);
}

bool PageGridModel::IsCellEditable(int row, int column) const {
  return hasPage_ && orvella::IsCellEditable(document_, row, column);
}

bool PageGridModel::Commit(int row, int column, std::string_view text) {
  if (!hasPage_) return false;
  const GridEditOutcome outcome = CommitGridEdit(document_, row, column, text);
  if (!outcome.accepted) return false;
  // A refill rebuilds texts and paint from the document, so the outcome's text is not needed here.
  if (outcome.refill) {
    Fill();
    return true;
  }
  texts_.Set(row, column, outcome.text);
  // The page is made after the commit, so its entry count and editable cells include any entry the
  // commit added.
  const std::unique_ptr<GridPage> page = MakeGridPage(document_);
  if (outcome.addedEntry && page != nullptr) {
    // The new entry's cells become editable and the row below becomes the entry row.
    Resize(*page);
    for (int c = 1; c < size_.columns; ++c) Paint(*page, row, c);
    // Only column 1 of the next row is painted. Paint ignores it when row + 1 lies beyond the new
    // size.
    Paint(*page, row + 1, 1);
  }
  return true;
}

bool PageGridModel::IsButtonCell(int row, int column) const {
  return hasPage_ && IsGridButtonCell(document_, row, column);
}

void PageGridModel::PressButton(int row, int column) {
  if (!hasPage_) return;
  const ButtonOutcome outcome = PressGridButton(document_, row, column);
  if (outcome.refill) Fill();
  // The message is set after any refill, so Fill cannot overwrite it. A messageColumn of 0 or less
  // means there is no message.
  if (outcome.messageColumn > 0) texts_.Set(row, outcome.messageColumn, outcome.message);
}

std::string PageGridModel::TypingText(int row) const {
  return hasPage_ ? GridEntryTypingText(document_, row) : std::string();
}

void PageGridModel::Run(PageMenuAction action, int row) {
  if (!hasPage_) return;
  if (action == PageMenuAction::kAddToFavorites) AddGridEntryToFavorites(document_, row);
  // The grid is refilled only when DeleteGridItem reports that the delete took place.
  if (action == PageMenuAction::kDeleteItem && DeleteGridItem(document_, row)) Fill();
}

}  // namespace orvella
