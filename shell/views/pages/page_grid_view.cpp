/*
 * Drives a table view over a PageGridModel through a PageTableModel. Refresh refills the model and
 * then reapplies the header height, column widths and button widgets. Those are not part of the
 * model, so they must be placed again after changes. Double-clicks, the Delete key and the context
 * menu all act on the focused row, taken as the page's one-based row. Run passes on only the
 * actions the kind's menu offers, then has the model show the changes.
 */
#include "shell/views/pages/page_grid_view.h"
#include "platform/qt/qt_conversions.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

namespace orvella::shell {
namespace {

// Where the context-menu key opens the menu: just inside the grid's top left corner.
constexpr int kKeyboardMenuInset = 5;

}  // namespace

PageGridView::PageGridView(CMyDocument& document, TypeIntoWorksheet typeIntoWorksheet, QWidget* parent)
    : QTableView(parent), grid_(document), model_(grid_, this), typeIntoWorksheet_(std::move(typeIntoWorksheet)) {
  setObjectName(QStringLiteral("pageGrid"));
  setModel(&model_);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  verticalHeader()->hide();
  // Rows as compact as a spreadsheet's: the text and a little room.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setContextMenuPolicy(Qt::DefaultContextMenu);
}

void PageGridView::Refresh() {
  model_.Refill();
  ApplyLayout();
}

// Column widths come from the kind's layout at every fill; a width the user drags lasts
// until the next one.
void PageGridView::ApplyLayout() {
  const int titleHeight = grid_.TitleRowHeight();
  // A title row height of 0 hides the header entirely; otherwise the header takes exactly that
  // height.
  horizontalHeader()->setVisible(titleHeight > 0);
  if (titleHeight > 0) horizontalHeader()->setFixedHeight(titleHeight);
  for (int column = 0; column < model_.columnCount(); ++column) {
    const int width = grid_.ColumnWidth(column + 1);
    // A negative width from the layout means none is given, and the column falls back to the
    // header's default size.
    setColumnWidth(column, width >= 0 ? width : horizontalHeader()->defaultSectionSize());
  }
  PlaceButtons();
}

void PageGridView::PlaceButtons() {
  for (int row = 0; row < model_.rowCount(); ++row) {
    for (int column = 0; column < model_.columnCount(); ++column) {
      const QModelIndex index = model_.index(row, column);
      const int pageRow = row + 1;
      const int pageColumn = column + 1;
      // A cell that is not a button drops any widget left on it from an earlier pass.
      if (!grid_.IsButtonCell(pageRow, pageColumn)) {
        if (indexWidget(index) != nullptr) setIndexWidget(index, nullptr);
        continue;
      }
      // A new button is made on every pass; setIndexWidget replaces the earlier widget, and the
      // view deletes the replaced one.
      auto* button = new QPushButton(QString::fromStdString(grid_.Text(pageRow, pageColumn)));
      connect(button, &QPushButton::clicked, this, [this, pageRow, pageColumn] {
        grid_.PressButton(pageRow, pageColumn);
        model_.ShowChanges();
        // Buttons are placed again after a press, since the press may change which cells are
        // buttons and what they read.
        PlaceButtons();
      });
      setIndexWidget(index, button);
    }
  }
}

int PageGridView::FocusRow() const {
  const QModelIndex current = currentIndex();
  // 0 means no current cell; otherwise Qt row 0 is page row 1.
  return current.isValid() ? PageTableModel::PageRow(current) : 0;
}

void PageGridView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex hit = indexAt(event->position().toPoint());
  // The clicked cell is made current first, so FocusRow reads that row and not the previous one;
  // the typing happens before the base handler starts editing.
  if (hit.isValid()) setCurrentIndex(hit);
  const std::string text = grid_.TypingText(FocusRow());
  if (!text.empty() && typeIntoWorksheet_) typeIntoWorksheet_(text);
  QTableView::mouseDoubleClickEvent(event);
}

void PageGridView::keyPressEvent(QKeyEvent* event) {
  // While a cell editor is open, Delete goes to the editor rather than deleting the item.
  if (event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState) {
    Run(PageMenuAction::kDeleteItem);
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

void PageGridView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(QStringLiteral("Grid"), this);
  menu.setObjectName(QStringLiteral("pageGridMenu"));
  for (const PageMenuEntry& entry : PageMenu(grid_.Kind())) {
    QAction* action = menu.addAction(ToQt(entry.label));
    const PageMenuAction what = entry.action;
    // Entries whose action is kNone are still listed, but disabled.
    action->setEnabled(what != PageMenuAction::kNone);
    connect(action, &QAction::triggered, this, [this, what] { Run(what); });
  }
  // A menu opened from the keyboard has no pointer position to use, so it opens just inside the
  // view's top left corner.
  const QPoint at = event->reason() == QContextMenuEvent::Keyboard
                        ? mapToGlobal(QPoint(kKeyboardMenuInset, kKeyboardMenuInset))
                        : event->globalPos();
  menu.exec(at);
}

bool PageGridView::Offers(PageMenuAction action) const {
  // kNone is never offered, even when the menu lists an entry with it.
  if (action == PageMenuAction::kNone) return false;
  for (const PageMenuEntry& entry : PageMenu(grid_.Kind())) {
    if (entry.action == action) return true;
  }
  return false;
}

// "Delete Item" fills the page again; nothing happens on a row beyond the last entry.
void PageGridView::Run(PageMenuAction action) {
  if (!Offers(action)) return;
  // The focused row may be 0 when no cell is current; it is passed on as it is.
  grid_.Run(action, FocusRow());
  model_.ShowChanges();
  // ShowChanges only adds or drops rows and columns at the end, so the widths and buttons of a
  // refilled page must be applied again.
  if (action == PageMenuAction::kDeleteItem) ApplyLayout();
}

}  // namespace orvella::shell
