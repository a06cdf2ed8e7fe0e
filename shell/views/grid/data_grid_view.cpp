/*
 * Implements the grid: a QTableView over a GridTableModel that reads the selected item through a
 * GridDataSource. Refresh reads the stored Grid options and the document's selection again.
 * Commands that change the item end in ItemChanged, which reloads the model, keeps the focus
 * inside the new bounds and tells the document. Copy, cut and paste first act on the text of an
 * open cell editor, otherwise on the selected range through the grid clipboard functions, with the
 * context's prompter for questions. The key and editor-close overrides give Enter and Tab
 * spreadsheet movement.
 */
#include "shell/views/grid/data_grid_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "platform/clipboard.h"
#include "platform/prompter.h"
#include "project/my_document.h"
#include "shell/model/grid_data_source.h"
#include "shell/views/grid/grid_table_model.h"
#include "shell/views/view_provider.h"

namespace orvella::shell {
namespace {

// Adapts the program's prompter to the PastePrompter interface that the grid clipboard functions
// use for their messages and questions.
class PromptedPaste final : public PastePrompter {
 public:
  explicit PromptedPaste(platform::Prompter& prompter) : prompter_(prompter) {}
  void Inform(std::string_view message) override { prompter_.Inform(message); }
  bool AskYesNo(std::string_view question) override { return prompter_.AskYesNo(question); }

 private:
  platform::Prompter& prompter_;
};

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Columns as wide as the widest "%.15g" text, so that no value shows cut short.
constexpr const char* kWidestValue = "-1.23456789012345e-300";

}  // namespace

DataGridView::DataGridView(ViewContext& context, QWidget* parent)
    : QTableView(parent), context_(context), model_(new GridTableModel(context.document, this)) {
  setObjectName("DataGridView");
  // The model was created with this view as parent, so Qt deletes it with the view.
  setModel(model_);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                  QAbstractItemView::EditKeyPressed);
  setTabKeyNavigation(true);
  setWordWrap(false);
  // Fixed sizes: a grid of a million rows must never measure its rows.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  // Sized before the first Refresh, from the view's starting font.
  SizeCells();
  Refresh();
}

void DataGridView::Refresh() {
  const GridSettings stored = ReadGridSettings(context_.document.Store());
  // Only the editable flag and colours come from the store; the font fields keep what ApplyFont
  // set, so a font chosen for the run survives each Refresh.
  settings_.editable = stored.editable;
  settings_.backColor = stored.backColor;
  settings_.editableColor = stored.editableColor;
  settings_.textColor = stored.textColor;
  model_->SetSettings(settings_);
  const DocumentSelection& selection = context_.document.Selection();
  ShowItem(selection.kind, selection.item);
}

void DataGridView::ShowItem(ItemKind kind, CDataItem* item) {
  // The option governs every table each time one is shown.
  if (kind == ItemKind::DataTable && item != nullptr) item->SetEditable(settings_.editable);
  // Kinds without a grid give no source, and then no cell gets the focus.
  model_->SetSource(MakeGridDataSource(kind, item));
  // The focus starts at the top-left cell, so CurrentRow and the movement keys start from (1, 1).
  if (model_->Source() != nullptr) setCurrentIndex(model_->index(0, 0));
}

GridDataSource* DataGridView::Source() const { return model_->Source(); }

void DataGridView::ApplyFont(const GridSettings& settings) {
  settings_.fontFace = settings.fontFace;
  settings_.fontPoints = settings.fontPoints;
  QFont chosen = font();
  // An empty face or a size of zero or less keeps the current family or size.
  if (!settings.fontFace.empty()) chosen.setFamily(QString::fromStdString(settings.fontFace));
  if (settings.fontPoints > 0) chosen.setPointSizeF(settings.fontPoints);
  setFont(chosen);
  SizeCells();
}

void DataGridView::SizeCells() {
  const QFontMetrics metrics(font());
  // Rows get 6 pixels and columns 12 pixels beyond the text as margin.
  verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
  horizontalHeader()->setDefaultSectionSize(metrics.horizontalAdvance(kWidestValue) + 12);
}

int DataGridView::CurrentRow() const {
  return currentIndex().isValid() ? currentIndex().row() + 1 : 1;
}

int DataGridView::CurrentColumn() const {
  return currentIndex().isValid() ? currentIndex().column() + 1 : 1;
}

// Only the selection block holding the focus cell counts. Example: a block over 0-based rows 2 to
// 4 and columns 1 to 2 with the focus at (3, 1) gives {3, 2, 5, 3}; with no block around the focus
// it is that one cell.
GridRange DataGridView::SelectedRange() const {
  const QModelIndex current = currentIndex();
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    if (range.contains(current)) {
      return {range.top() + 1, range.left() + 1, range.bottom() + 1, range.right() + 1};
    }
  }
  return {CurrentRow(), CurrentColumn(), CurrentRow(), CurrentColumn()};
}

bool DataGridView::CanCopy() const { return Source() != nullptr; }

bool DataGridView::CanPaste() const { return Source() != nullptr && Source()->AcceptsPaste(); }

QLineEdit* DataGridView::OpenEditor() const {
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  // A focused line edit that lies inside this grid is taken to be the cell editor.
  return editor != nullptr && isAncestorOf(editor) ? editor : nullptr;
}

// While a cell is being edited the Edit menu works on the typed text, as the keys do.
void DataGridView::CopySelection() {
  if (QLineEdit* editor = OpenEditor()) {
    // Only the characters selected in the editor are copied.
    context_.clipboard.SetText(editor->selectedText().toStdString());
    return;
  }
  if (Source() == nullptr) return;
  context_.clipboard.SetText(CopyGridText(*Source(), SelectedRange()));
}

void DataGridView::CutSelection() {
  if (QLineEdit* editor = OpenEditor()) {
    context_.clipboard.SetText(editor->selectedText().toStdString());
    editor->del();
    return;
  }
  if (Source() == nullptr) return;
  PromptedPaste prompter(context_.prompter);
  context_.clipboard.SetText(CutGridCells(*Source(), SelectedRange(), prompter));
  // The grid is reloaded and the document told only when the item takes pastes.
  if (Source()->AcceptsPaste()) ItemChanged();
}

void DataGridView::PasteClipboard() {
  // The clipboard is read first so both paths use the same text; with no text nothing is pasted.
  const std::optional<std::string> text = context_.clipboard.Text();
  if (QLineEdit* editor = OpenEditor()) {
    if (text) editor->insert(QString::fromStdString(*text));
    return;
  }
  if (!CanPaste() || !text) return;
  PromptedPaste prompter(context_.prompter);
  // The pasted block starts at the focus cell, 1-based.
  PasteGridText(*Source(), *text, CurrentRow(), CurrentColumn(), prompter);
  ItemChanged();
}

void DataGridView::InsertRow() {
  // A false result means nothing changed, and nothing is reloaded; the other row and column
  // commands work the same way.
  if (Source() != nullptr && Source()->InsertRow(CurrentRow())) ItemChanged();
}

void DataGridView::DeleteRow() {
  if (Source() != nullptr && Source()->DeleteRow(CurrentRow())) ItemChanged();
}

void DataGridView::InsertColumn() {
  if (Source() != nullptr && Source()->InsertColumn(CurrentColumn())) ItemChanged();
}

void DataGridView::DeleteColumn() {
  if (Source() != nullptr && Source()->DeleteColumn(CurrentColumn())) ItemChanged();
}

std::string_view DataGridView::PopupTitle() const {
  if (Source() == nullptr) return {};
  // Tables and lists have their own titles; every other kind the source reports gets the matrix
  // title.
  switch (Source()->Kind()) {
    case ItemKind::DataTable:
      return "Table Grid";
    case ItemKind::List:
      return "List Grid";
    default:
      return "Matrix Grid";
  }
}

void DataGridView::ItemChanged() {
  const QModelIndex current = currentIndex();
  model_->Reload();
  if (current.isValid()) {
    // The old focus is clamped into the new size: e.g. focus on 0-based row 9 after the item
    // shrinks to 5 rows lands on row 4.
    setCurrentIndex(model_->index(std::min(current.row(), model_->rowCount() - 1),
                                  std::min(current.column(), model_->columnCount() - 1)));
  }
  context_.document.RefreshSelection(true);
}

void DataGridView::MoveBy(int rows, int columns) {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return;
  // Moves stop at the edges: moving up from row 0 stays on row 0.
  const QModelIndex next = model_->index(
      std::clamp(current.row() + rows, 0, model_->rowCount() - 1),
      std::clamp(current.column() + columns, 0, model_->columnCount() - 1));
  setCurrentIndex(next);
}

void DataGridView::keyPressEvent(QKeyEvent* event) {
  // The standard shortcuts go to this view's own methods so they use the program's clipboard and
  // cell editor rules.
  if (event->matches(QKeySequence::Copy)) {
    CopySelection();
  } else if (event->matches(QKeySequence::Cut)) {
    CutSelection();
  } else if (event->matches(QKeySequence::Paste)) {
    PasteClipboard();
  } else if (IsEnter(event->key()) && state() != QAbstractItemView::EditingState) {
    // Enter moves down and Shift+Enter up when no cell is being edited; during an edit the base
    // class handles the key and closeEditor does the move.
    MoveBy(event->modifiers() & Qt::ShiftModifier ? -1 : 1, 0);
  } else {
    QTableView::keyPressEvent(event);
  }
}

// Enter commits and moves down, Tab and Shift+Tab commit and move across, as in a
// spreadsheet: the next cell is not opened for editing until the user types.
void DataGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // Qt's delegate sends SubmitModelCache for Enter, EditNextItem for Tab and EditPreviousItem for
  // Shift+Tab.
  const int down = hint == QAbstractItemDelegate::SubmitModelCache ? 1 : 0;
  const int across = hint == QAbstractItemDelegate::EditNextItem       ? 1
                     : hint == QAbstractItemDelegate::EditPreviousItem ? -1
                                                                        : 0;
  if (down == 0 && across == 0) {
    QTableView::closeEditor(editor, hint);
    return;
  }
  // NoHint keeps the base class from opening the next cell's editor itself; MoveBy then only moves
  // the focus.
  QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
  MoveBy(down, across);
}

void DataGridView::contextMenuEvent(QContextMenuEvent* event) {
  const std::string_view title = PopupTitle();
  // No popup when nothing is shown or no popup callback is set.
  if (title.empty() || !context_.showPopup) return;
  const QModelIndex clicked = indexAt(event->pos());
  // A right-click outside the selection moves the focus there; one inside keeps the selection for
  // the popup's commands.
  if (clicked.isValid() && !selectionModel()->isSelected(clicked)) setCurrentIndex(clicked);
  context_.showPopup(title, event->globalPos());
}

}  // namespace orvella::shell
