// The grid of tables, lists and matrices through the real program: typing into cells, the
// spreadsheet keys, the clipboard with its messages, the Data menu's commands and the
// "Grid" options page.
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "analysis/grid_paste.h"
#include "project/my_document.h"
#include "shell/commands/command_ids.h"
#include "shell/commands/command_row.h"
#include "shell/commands/command_set.h"
#include "shell/main_window.h"
#include "shell/model/grid_data_dialogs.h"
#include "shell/model/grid_data_source.h"
#include "shell/printing/print_source.h"
#include "shell/views/data_window.h"
#include "shell/views/grid/data_grid_slot.h"
#include "shell/views/grid/data_grid_view.h"
#include "shell/views/grid/grid_table_model.h"
#include "shell/views/worksheet/worksheet_view.h"
#include "shell/views/worksheet_slot.h"
#include "shell/widgets/project_explorer.h"
#include "shell/shell_fixture.h"
#include "shell/shell_screenshot.h"

using namespace orvella;
using orvella::test::DialogWatchdog;
namespace cmd = orvella::shell::cmd;

namespace {

// Values count from 1 in an item, so the first slot is dropped.
std::vector<double> ValuesOf(const CDataList& list) {
  return {list.Slots().begin() + 1, list.Slots().end()};
}

// Builds a QString from the view's bytes with an explicit length, since a string_view need not end
// in a null.
QString Message(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A running program with one table "T" (X, Y), a list "L" and a 2 x 2 matrix "M".
class GridProgram {
 public:
  // The window is sized, shown and made active before anything else, since key clicks go to the
  // focus widget of an active window; the clipboard is cleared so no earlier test's text is
  // pasted.
  GridProgram() : window_(home_.Start().Window()) {
    window_.resize(1000, 760);
    QTest::qWaitForWindowExposed(&window_);
    window_.activateWindow();
    QTest::qWaitForWindowActive(&window_);
    CMyDocument& document = Document();
    auto table = std::make_unique<CDataTable>();
    table->SetName("T");
    table->SetUpColumns(TableLayout::kXY, 2, 0);
    document.AddTable(std::move(table));
    auto list = std::make_unique<CDataList>();
    list->SetName("L");
    document.AddList(std::move(list));
    auto matrix = std::make_unique<CDataMatrix>();
    matrix->SetName("M");
    matrix->Resize(2, 2, false);
    document.AddMatrix(std::move(matrix));
    QApplication::clipboard()->clear();
  }
  // The modified flag is cleared first, so the edits a test made leave the document unmodified
  // when the program closes.
  ~GridProgram() {
    Document().SetModifiedFlag(false);
    home_.Close();
  }

  CMyDocument& Document() { return home_.Running().Document(); }
  shell::MainWindow& Window() { return window_; }
  shell::CommandSet& Commands() { return window_.Commands(); }
  // Each collection holds only the item the constructor added, at index 0.
  CDataTable& Table() { return *Document().Tables().Find(0); }
  CDataList& List() { return *Document().Lists().Find(0); }
  CDataMatrix& Matrix() { return *Document().Matrices().Find(0); }

  // Selects the item in the explorer and gives the grid the focus at cell (row, column).
  shell::DataGridView& Show(const QString& name, int row = 1, int column = 1) {
    // Finds the explorer entry by exact name at any depth, switches to the grid only if it is not
    // shown yet, and turns the 1-based row and column into the model's 0-based index.
    const QList<QTreeWidgetItem*> found =
        window_.Explorer().findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    if (!found.isEmpty()) window_.Explorer().setCurrentItem(found.first());
    if (!window_.Data().IsShown(shell::ViewId::Grid)) Commands().Trigger(cmd::kShowGridOnly);
    shell::DataGridView& grid = *shell::FindDataGrid(window_.Data());
    grid.setFocus();
    grid.setCurrentIndex(grid.model()->index(row - 1, column - 1));
    return grid;
  }

 private:
  // home_ is declared before window_, so it exists when the constructor initialises window_ from
  // home_.Start().
  test::ProgramHome home_;
  shell::MainWindow& window_;
};

// Types into the grid as a user does, every key to the focus: the first key starts the
// edit, the rest go to the cell's editor, and the last key (Enter, Tab, Escape) ends it.
void Type(shell::DataGridView& grid, const QString& text, Qt::Key end = Qt::Key_Return) {
  // QVERIFY returns from this helper on failure, before any key is typed. Characters pass through
  // toLatin1, so only Latin-1 text can be typed.
  QVERIFY(grid.hasFocus());
  for (const QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  QTest::keyClick(QApplication::focusWidget(), end);
  // The editor hands its text over from the event loop.
  QCoreApplication::processEvents();
}

// Display text of a 1-based cell.
QString Shown(shell::DataGridView& grid, int row, int column) {
  return grid.model()->index(row - 1, column - 1).data().toString();
}

// The background a 1-based cell is painted with.
QColor Painted(shell::DataGridView& grid, int row, int column) {
  return grid.model()->index(row - 1, column - 1).data(Qt::BackgroundRole).value<QColor>();
}

// Background of editable cells such as the entry row; kBack is every other cell.
const QColor kEditable(255, 255, 242);
const QColor kBack(255, 255, 255);

}  // namespace

// Each slot gets a fresh watchdog in init, which handles dialogs in the order they were expected;
// cleanup finishes it after each test.
class GridViewTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { watchdog_ = std::make_unique<DialogWatchdog>(); }
  void cleanup() { test::FinishWatchdog(watchdog_); }

  // An empty table still shows a 100 x 7 grid, and row 1 is its entry row, so row 2 starts plain.
  // Typing an expression evaluates it (2π to 15 digits), creates row 1 with Y at 0, makes row 2
  // the new entry row and marks the document modified.
  void typing_in_an_empty_table_creates_the_row_and_the_new_entry_row() {
    GridProgram program;
    shell::DataGridView& grid = program.Show("T");
    QCOMPARE(grid.model()->headerData(0, Qt::Horizontal).toString(), QString("X"));
    QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QString("Y"));
    QCOMPARE(grid.model()->headerData(0, Qt::Vertical).toString(), QString("1"));
    QCOMPARE(grid.model()->rowCount(), 100);
    QCOMPARE(grid.model()->columnCount(), 7);
    QCOMPARE(Painted(grid, 2, 1), kBack);
    Type(grid, "2*PI");
    QCOMPARE(program.Table().RowCount(), 1);
    QCOMPARE(Shown(grid, 1, 1), QString("6.28318530717959"));
    QCOMPARE(Shown(grid, 1, 2), QString("0"));
    // Row 2 is the entry row now, and Enter moved the focus down to it.
    QCOMPARE(Painted(grid, 2, 1), kEditable);
    QCOMPARE(Painted(grid, 3, 1), kBack);
    QCOMPARE(Painted(grid, 1, 3), kBack);
    QCOMPARE(grid.CurrentRow(), 2);
    QVERIFY(program.Document().IsModified());
  }

  // With AutoPlot on, the table's preview plot follows every entry; off, it stays.
  void auto_plot_lets_the_preview_follow_a_table_edit() {
    // Each setting runs on a fresh program that types the rows (1, 2) and (3, 50); with AutoPlot
    // on, the preview's x range spans exactly the X values 1 to 3, with it off the range stays as
    // before.
    for (const int autoPlot : {1, 0}) {
      GridProgram program;
      program.Document().Settings().dataAnalysis.autoPlot = autoPlot;
      shell::DataGridView& grid = program.Show("T");
      const WorldRect before = program.Document().TablePreviewPlot().range;
      Type(grid, "1", Qt::Key_Tab);
      Type(grid, "2");
      // index(1, 0) is row 2, column X.
      grid.setCurrentIndex(grid.model()->index(1, 0));
      Type(grid, "3", Qt::Key_Tab);
      Type(grid, "50");
      const WorldRect after = program.Document().TablePreviewPlot().range;
      QCOMPARE(program.Table().Cell(1, 1), 50.0);
      if (autoPlot != 0) {
        QCOMPARE(after.xMin, 1.0);
        QCOMPARE(after.xMax, 3.0);
      } else {
        QCOMPARE(after.xMax, before.xMax);
      }
    }
  }

  // Each retype goes back to row 1 first, since Enter moved the focus down.
  void rejected_and_unreadable_entries_follow_the_item_rules() {
    GridProgram program;
    shell::DataGridView& grid = program.Show("L");
    QCOMPARE(grid.model()->headerData(0, Qt::Horizontal).toString(), QString("L"));
    Type(grid, "9");
    grid.setCurrentIndex(grid.model()->index(0, 0));
    Type(grid, "5");  // typing replaces the cell's text
    QCOMPARE(Shown(grid, 1, 1), QString("5"));
    grid.setCurrentIndex(grid.model()->index(0, 0));
    Type(grid, "#5");  // the form of an error: rejected, the old text returns
    QCOMPARE(Shown(grid, 1, 1), QString("5"));
    grid.setCurrentIndex(grid.model()->index(0, 0));
    Type(grid, "abc");  // no such variable: the value is 0
    QCOMPARE(Shown(grid, 1, 1), QString("0"));
    grid.setCurrentIndex(grid.model()->index(4, 0));  // below the entry row: not editable
    Type(grid, "7");
    QCOMPARE(program.List().Count(), 1);
    QCOMPARE(Shown(grid, 5, 1), QString());
    // Escape gives the old text back.
    grid.setCurrentIndex(grid.model()->index(0, 0));
    Type(grid, "42", Qt::Key_Escape);
    QCOMPARE(program.List().Value(1), 0.0);
  }

  // With the Grid Editable key at 0, tables take no typing and paint no entry row, but matrices
  // stay editable. A 2 x 2 matrix still shows 7 columns, the floor, and row 3, outside it, neither
  // paints as editable nor grows it when typed into.
  void matrix_cells_and_the_read_only_option() {
    GridProgram program;
    program.Document().Store().WriteInt("Grid", "Editable", 0);
    shell::DataGridView& table = program.Show("T");
    Type(table, "3");
    QCOMPARE(program.Table().RowCount(), 0);
    QCOMPARE(Painted(table, 1, 1), kBack);

    shell::DataGridView& matrix = program.Show("M", 2, 2);
    QCOMPARE(matrix.model()->headerData(1, Qt::Horizontal).toString(), QString("2"));
    QCOMPARE(matrix.model()->columnCount(), 7);
    Type(matrix, "9");
    QCOMPARE(program.Matrix().Cell(2, 2), 9.0);
    QCOMPARE(Painted(matrix, 3, 1), kBack);
    matrix.setCurrentIndex(matrix.model()->index(2, 0));
    Type(matrix, "1");
    QCOMPARE(program.Matrix().Rows(), 2);
  }

  // Tab moves one column right and Enter one row down, so 25 goes to Y of row 1 (Cell takes
  // column, then row). Up and Left return to (1, 1); Shift with the arrows grows the selection to
  // 2 x 2 while the focus moves to (2, 2), and Return then moves on to row 3.
  void keys_move_like_a_spreadsheet() {
    GridProgram program;
    shell::DataGridView& grid = program.Show("T");
    Type(grid, "1", Qt::Key_Tab);
    QCOMPARE(grid.CurrentColumn(), 2);
    Type(grid, "25");
    QCOMPARE(grid.CurrentRow(), 2);
    QCOMPARE(program.Table().Cell(1, 0), 25.0);
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Left);
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Right, Qt::ShiftModifier);
    const shell::GridRange range = grid.SelectedRange();
    QCOMPARE(range.top, 1);
    QCOMPARE(range.left, 1);
    QCOMPARE(range.bottom, 2);
    QCOMPARE(range.right, 2);
    QTest::keyClick(&grid, Qt::Key_Return);
    QCOMPARE(grid.CurrentRow(), 3);
  }

  // Values set straight into the table are copied as tabs between cells and line ends between
  // rows, by Ctrl+C and by the Edit menu alike.
  void copy_puts_tabs_and_line_ends_on_the_clipboard() {
    GridProgram program;
    program.Table().SetCell(0, 0, 1);
    program.Table().SetCell(1, 0, 2);
    program.Table().SetCell(0, 1, 3);
    program.Table().SetCell(1, 1, 4.5);
    shell::DataGridView& grid = program.Show("T");
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("1\t2\n3\t4.5"));
    // The Edit menu's Copy acts on the grid as well, since it has the focus.
    QApplication::clipboard()->clear();
    QVERIFY(program.Commands().Trigger(cmd::kCopy));
    QCOMPARE(QApplication::clipboard()->text(), QString("1\t2\n3\t4.5"));
    // While a cell is edited, the Edit menu's Paste goes into the typed text.
    grid.setCurrentIndex(grid.model()->index(0, 0));
    // Typing 7 opens the editor, the pasted "+1" joins it, and Enter evaluates 7+1 to 8 in row 1
    // without adding a row.
    QTest::keyClick(&grid, Qt::Key_7);
    QApplication::clipboard()->setText("+1");
    QVERIFY(program.Commands().Trigger(cmd::kPaste));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(program.Table().Cell(0, 0), 8.0);
    QCOMPARE(program.Table().RowCount(), 2);
  }

  // One program runs all three cases; the watchdog presses the given button, and the last text it
  // saw ends with the expected message. The table keeps the first two columns, the list the first
  // one, and the matrix, on yes, grows to 3 x 3 with the grid showing the new cells.
  void paste_tells_what_the_item_cannot_take() {
    GridProgram program;
    struct Case {
      const char* item;
      const char* text;
      std::string_view message;
      QMessageBox::StandardButton answer;
    };
    const Case cases[] = {
        {"T", "1,2,3\n4,5,6", kTableColumnsIgnored, QMessageBox::Ok},
        {"L", "1\t2\t3\n4\t5\t6", kListColumnsIgnored, QMessageBox::Ok},
        {"M", "1,2,3\n4,5,6\n7,8,9", kExpandMatrixQuestion, QMessageBox::Yes},
    };
    for (const Case& c : cases) {
      shell::DataGridView& grid = program.Show(c.item);
      QApplication::clipboard()->setText(c.text);
      watchdog_->Expect(DialogWatchdog::Press(c.answer));
      QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
      QVERIFY2(watchdog_->Seen().last().endsWith(Message(c.message)), c.item);
    }
    QCOMPARE(ValuesOf(program.Table().Column(1)), (std::vector<double>{2, 5}));
    QCOMPARE(ValuesOf(program.List()), (std::vector<double>{1, 4}));
    QCOMPARE(program.Matrix().Rows(), 3);
    QCOMPARE(program.Matrix().Cell(3, 3), 9.0);
    QCOMPARE(Shown(*shell::FindDataGrid(program.Window().Data()), 3, 3), QString("9"));
  }

  // Tables and lists offer rows only; matrices rows and columns.
  void the_grid_popup_follows_the_kind_shown() {
    GridProgram program;
    // True when the popup with this title exists and lists the command.
    const auto offers = [](std::string_view title, int id) {
      const shell::PopupMenu* popup = shell::FindPopup(title);
      return popup != nullptr &&
             std::find(popup->commands.begin(), popup->commands.end(), id) != popup->commands.end();
    };
    struct Case {
      const char* item;
      std::string_view title;
      bool columns;
    };
    for (const Case& c : {Case{"T", "Table Grid", false}, Case{"L", "List Grid", false},
                          Case{"M", "Matrix Grid", true}}) {
      // The popup title is chosen by the kind of item shown.
      QCOMPARE(program.Show(c.item).PopupTitle(), c.title);
      QVERIFY(offers(c.title, cmd::kInsertRow) && offers(c.title, cmd::kDeleteRow));
      QVERIFY(offers(c.title, cmd::kGridPaste));
      QCOMPARE(offers(c.title, cmd::kInsertColumn), c.columns);
      QCOMPARE(offers(c.title, cmd::kDeleteColumn), c.columns);
    }
  }

  // Commands act at the focus cell: an inserted row at row 2 holds 0 and keeps the focus, and two
  // deletes there remove the 0 and the 2. On the matrix, a column inserted at column 3, just past
  // its two, makes three columns.
  void insert_and_delete_at_the_focus_cell() {
    GridProgram program;
    for (double v : {1.0, 2.0, 3.0}) program.List().Append(v);
    shell::DataGridView& list = program.Show("L", 2, 1);
    QVERIFY(program.Commands().Trigger(cmd::kInsertRow));
    QCOMPARE(ValuesOf(program.List()), (std::vector<double>{1, 0, 2, 3}));
    QCOMPARE(list.CurrentRow(), 2);
    QVERIFY(program.Commands().Trigger(cmd::kDeleteRow));
    QVERIFY(program.Commands().Trigger(cmd::kDeleteRow));
    QCOMPARE(ValuesOf(program.List()), (std::vector<double>{1, 3}));
    QVERIFY(!program.Commands().Trigger(cmd::kInsertColumn));  // matrices only

    program.Show("M", 1, 3);
    QVERIFY(program.Commands().Trigger(cmd::kInsertColumn));
    QCOMPARE(program.Matrix().Columns(), 3);
    program.Show("M", 1, 1);
    QVERIFY(program.Commands().Trigger(cmd::kDeleteRow));
    QVERIFY(program.Commands().Trigger(cmd::kDeleteRow));  // a one-row matrix keeps its row
    QCOMPARE(program.Matrix().Rows(), 1);
  }

  // The error column toggle is offered for tables only: on, it adds a third column headed "Y
  // Error"; off, two columns remain. Matrices turn it and sorting off but offer transpose and
  // resize; the handler sets the first spin box (rows) to 3 and the second (columns) to 1, and the
  // transposed 5 at (2, 1) survives.
  void data_menu_commands_follow_the_selected_kind() {
    GridProgram program;
    program.Show("T");
    QAction* errorColumn = program.Commands().Action(cmd::kErrorColumn);
    // Action states are read only after UpdateStates has recomputed them for the item now shown.
    program.Commands().UpdateStates();
    QVERIFY(errorColumn->isEnabled());
    QVERIFY(!errorColumn->isChecked());
    QVERIFY(!program.Commands().Action(cmd::kResizeMatrix)->isEnabled());
    QVERIFY(program.Commands().Trigger(cmd::kErrorColumn));
    program.Commands().UpdateStates();
    QVERIFY(errorColumn->isChecked());
    QCOMPARE(shell::FindDataGrid(program.Window().Data())->model()->headerData(2, Qt::Horizontal)
                 .toString(),
             QString("Y Error"));
    QVERIFY(program.Commands().Trigger(cmd::kErrorColumn));
    QCOMPARE(program.Table().ColumnCount(), 2);

    program.Show("M");
    program.Commands().UpdateStates();
    QVERIFY(!errorColumn->isEnabled());
    QVERIFY(!program.Commands().Action(cmd::kSortAscending)->isEnabled());
    program.Matrix().SetCell(1, 2, 5);
    QVERIFY(program.Commands().Trigger(cmd::kTransposeMatrix));
    QCOMPARE(program.Matrix().Cell(2, 1), 5.0);
    watchdog_->Expect([](QWidget& dialog) {
      auto boxes = dialog.findChildren<QSpinBox*>();
      boxes[0]->setValue(3);
      boxes[1]->setValue(1);
      static_cast<QDialog&>(dialog).accept();
    });
    QVERIFY(program.Commands().Trigger(cmd::kResizeMatrix));
    QCOMPARE(program.Matrix().Rows(), 3);
    QCOMPARE(program.Matrix().Columns(), 1);
    QCOMPARE(program.Matrix().Cell(2, 1), 5.0);
  }

  // The handler queues Ok for the invalid-expression box before accepting, because that box opens
  // while accept runs and the dialog stays open; after the valid text it queues Yes for the
  // question that follows the dialog.
  void transform_checks_the_expression_then_asks() {
    GridProgram program;
    for (double v : {2.0, 4.0, 0.0, 5.0}) program.List().Append(v);
    program.Show("L");
    watchdog_->Expect([this](QWidget& dialog) {
      QCOMPARE(dialog.windowTitle(), QString("Transform data"));
      auto* expression = dialog.findChild<QLineEdit*>("expression");
      watchdog_->Expect(DialogWatchdog::Press(QMessageBox::Ok));  // the invalid expression
      expression->setText("1/(x");
      static_cast<QDialog&>(dialog).accept();
      QVERIFY(dialog.isVisible());
      expression->setText("1/x");
      static_cast<QDialog&>(dialog).accept();
      watchdog_->Expect(DialogWatchdog::Press(QMessageBox::Yes));
    });
    QVERIFY(program.Commands().Trigger(cmd::kTransform));
    // Seen() collects every dialog text, so joining finds the error among them; the last one is
    // the question.
    QVERIFY(watchdog_->Seen().join("\n").contains(Message(shell::kExpressionInvalid)));
    QVERIFY(watchdog_->Seen().last().endsWith(Message(shell::kTransformQuestion)));
    // The walk stops at the 0 and keeps what it replaced.
    QCOMPARE(ValuesOf(program.List()), (std::vector<double>{0.5, 0.25, 0, 5}));
    QCOMPARE(Shown(*shell::FindDataGrid(program.Window().Data()), 1, 1), QString("0.5"));
  }

  // Rows are appended pairwise: SetCell at RowCount() adds the row for X, and Y goes into that
  // same row. The first dialog, with Y as key, sorts descending; the second sorts ascending with
  // the column-only box ticked, which first raises a pairing warning answered Ok.
  void sort_dialog_keeps_pairs_unless_one_column_alone() {
    GridProgram program;
    CDataTable& table = program.Table();
    for (auto [x, y] : {std::pair{1.0, 20.0}, {2.0, 30.0}, {3.0, 10.0}}) {
      table.SetCell(0, table.RowCount(), x);
      table.SetCell(1, table.RowCount() - 1, y);
    }
    program.Show("T");
    watchdog_->Expect([](QWidget& dialog) {
      QVERIFY(dialog.findChild<QRadioButton*>() != nullptr);
      dialog.findChild<QComboBox*>()->setCurrentIndex(1);
      static_cast<QDialog&>(dialog).accept();
    });
    QVERIFY(program.Commands().Trigger(cmd::kSortDescending));
    QCOMPARE(ValuesOf(table.Column(0)), (std::vector<double>{2, 1, 3}));
    watchdog_->Expect([this](QWidget& dialog) {
      dialog.findChild<QComboBox*>()->setCurrentIndex(1);
      watchdog_->Expect(DialogWatchdog::Press(QMessageBox::Ok));  // the pairing warning
      dialog.findChild<QCheckBox*>()->click();
      static_cast<QDialog&>(dialog).accept();
    });
    QVERIFY(program.Commands().Trigger(cmd::kSortAscending));
    QVERIFY(watchdog_->Seen().join("\n").contains(Message(shell::kSortColumnOnlyWarning)));
    QCOMPARE(ValuesOf(table.Column(0)), (std::vector<double>{2, 1, 3}));
    QCOMPARE(ValuesOf(table.Column(1)), (std::vector<double>{10, 20, 30}));
  }

  // With the worksheet focused, Paste and Undo go to its editor rather than the grid.
  void edit_menu_acts_on_the_worksheet_when_it_has_the_focus() {
    GridProgram program;
    QVERIFY(program.Commands().Trigger(cmd::kShowWorksheetOnly));
    CRichWorkspace* worksheet = shell::WorksheetView(program.Window().Data());
    worksheet->setFocus();
    QApplication::clipboard()->setText("a = 1");
    QVERIFY(program.Commands().Trigger(cmd::kPaste));
    QVERIFY(QString::fromStdString(worksheet->Editor().Text()).contains("a = 1"));
    QVERIFY(program.Commands().Trigger(cmd::kUndo));
    QVERIFY(!QString::fromStdString(worksheet->Editor().Text()).contains("a = 1"));
    program.Commands().UpdateStates();
    QVERIFY(!program.Commands().Action(cmd::kCut)->isEnabled());  // nothing selected
  }

  // The grid prints when it has the focus: the list's values cut into pages.
  void the_focused_grid_prints_its_values() {
    // Paginate returns the page count for the printer; pages are printed from 1, with newPage
    // before each after the first.
    GridProgram program;
    for (int i = 0; i < 300; ++i) program.List().Append(i);
    program.Show("L");
    shell::PrintSource* pages = program.Window().Data().FocusedProvider()->Printing();
    QVERIFY(pages != nullptr);
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("grid.pdf"));
    const int count = pages->Paginate(printer);
    QVERIFY(count >= 2);  // 300 rows do not fit on one page
    QPainter painter(&printer);
    for (int page = 1; page <= count; ++page) {
      if (page > 1) printer.newPage();
      pages->PrintPage(painter, printer, page);
    }
    painter.end();
    // The first page at screen resolution, for a look at the layout on paper.
    QPrinter screenPrinter(QPrinter::ScreenResolution);
    screenPrinter.setOutputFormat(QPrinter::PdfFormat);
    screenPrinter.setOutputFileName(folder.filePath("screen.pdf"));
    QVERIFY(pages->Paginate(screenPrinter) >= 2);
    // The image is sized to the page's paint rectangle at screen resolution, then page 2 is drawn
    // onto it and saved to the tour folder.
    const QRect paper = screenPrinter.pageLayout().paintRectPixels(screenPrinter.resolution());
    QImage picture(paper.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter onPicture(&picture);
    pages->PrintPage(onPicture, screenPrinter, 2);
    onPicture.end();
    QDir().mkpath(ORVELLA_TOUR_DIR);
    QVERIFY(picture.save(QString(ORVELLA_TOUR_DIR) + "/grid-printed-page-2.png"));
    QVERIFY(QFileInfo(folder.filePath("grid.pdf")).size() > 1000);
    // A selection that is no data item gives the grid nothing to print.
    shell::DataGridView& grid = *shell::FindDataGrid(program.Window().Data());
    grid.ShowItem(ItemKind::Variables, nullptr);
    QVERIFY(program.Window().Data().Provider(shell::ViewId::Grid)->Printing() == nullptr);
  }

  // A removed item is never touched again: the grid shows nothing and its commands stay off.
  void removing_the_shown_item_leaves_nothing_behind() {
    // The watchdog answers yes to the delete question; afterwards repaint, commands and Ctrl+V
    // find no source and change nothing.
    GridProgram program;
    for (double v : {1.0, 2.0}) program.List().Append(v);
    shell::DataGridView& grid = program.Show("L");
    watchdog_->Expect(DialogWatchdog::Press(QMessageBox::Yes));
    program.Document().RemoveSelectedItem();
    QCOMPARE(program.Document().Lists().Count(), 0);
    grid.viewport()->repaint();
    QVERIFY(grid.Source() == nullptr);
    QVERIFY(!program.Commands().Trigger(cmd::kDeleteRow));
    QApplication::clipboard()->setText("5");
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(grid.model()->index(0, 0).data().toString().isEmpty());
  }

  // The third tab is the Grid page; ticking its first check box writes Editable 0, read back here
  // with 1 as the fallback. The list's cell keeps its editable colour, and the table shown
  // afterwards is read-only.
  void grid_options_page_writes_the_grid_keys() {
    GridProgram program;
    program.Show("L");
    watchdog_->Expect([](QWidget& dialog) {
      auto* pages = dialog.findChild<QTabWidget*>();
      pages->setCurrentIndex(2);
      QCOMPARE(pages->tabText(2), QString("Grid"));
      test::SaveTourPicture(dialog, "grid-options-page");
      pages->currentWidget()->findChild<QCheckBox*>()->setChecked(true);
      static_cast<QDialog&>(dialog).accept();
    });
    QVERIFY(program.Commands().Trigger(cmd::kOptions));
    QCOMPARE(program.Document().Store().ReadInt("Grid", "Editable", 1), 0);
    // Tables are read-only now; the list shown stays editable.
    shell::DataGridView& grid = *shell::FindDataGrid(program.Window().Data());
    QCOMPARE(Painted(grid, 1, 1), kEditable);
    program.Show("T");
    QVERIFY(!program.Table().IsEditable());
  }

 private:
  std::unique_ptr<DialogWatchdog> watchdog_;
};

QTEST_MAIN(GridViewTest)
#include "grid_view_test.moc"
