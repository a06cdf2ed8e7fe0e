// The grid pages through the real grid widget: cells typed with real keys, double-clicks
// that type into the worksheet, the Delete key and the grid menu.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "engine/symbol_store.h"
#include "library/unit_relations.h"
#include "project/my_document.h"
#include "shell/main_window.h"
#include "shell/views/data_window.h"
#include "shell/views/pages/page_grid_view.h"
#include "shell/views/worksheet/worksheet_view.h"
#include "shell/views/worksheet_slot.h"
#include "shell/widgets/project_explorer.h"
#include "shell_fixture.h"
#include "shell_screenshot.h"

using namespace orvella;
using orvella::test::DialogWatchdog;

namespace {

// The explorer node `text`, below the node `parent` when one is given.
QTreeWidgetItem* Node(shell::ProjectExplorer& explorer, const QString& text, const QString& parent = {}) {
  // The first match wins; an empty `parent` accepts any node, and a top-level node never matches a
  // non-empty `parent`.
  for (QTreeWidgetItem* item : explorer.findItems(text, Qt::MatchExactly | Qt::MatchRecursive)) {
    if (parent.isEmpty() || (item->parent() != nullptr && item->parent()->text(0) == parent)) return item;
  }
  return nullptr;
}

// A Qt Test class: each private slot is one test, and init and cleanup run around each one with a
// fresh program and dialog watchdog.
class PageGridTest : public QObject {
  Q_OBJECT

 private:
  test::ProgramHome* home_ = nullptr;
  DialogWatchdog* watchdog_ = nullptr;

  shell::MainWindow& Window() { return home_->Running().Window(); }
  CMyDocument& Document() { return home_->Running().Document(); }
  shell::PageGridView& Grid() {
    // Prefers the grid named "pageGrid3" and otherwise takes the first PageGridView child.
    auto* grid = Window().findChild<shell::PageGridView*>("pageGrid3");
    if (grid == nullptr) grid = Window().findChild<shell::PageGridView*>();
    return *grid;
  }
  CRichWorkspace& Worksheet() { return *shell::WorksheetView(Window().Data()); }

  // The rebuild makes items the test added straight to the document show in the tree, and
  // processEvents lets the selection swap in the page. The result says whether the grid is shown.
  bool Select(const QString& text, const QString& parent = {}) {
    Window().Explorer().Rebuild();
    QTreeWidgetItem* node = Node(Window().Explorer(), text, parent);
    if (node == nullptr) return false;
    Window().Explorer().setCurrentItem(node);
    QApplication::processEvents();
    return Grid().isVisible();
  }

  // Page row and column as the page counts them (the titles are row 0).
  QModelIndex At(int row, int column) { return Grid().model()->index(row - 1, column - 1); }
  // Page coordinates are 1-based with the titles as row 0, while model indexes are 0-based.
  QString Shown(int row, int column) { return At(row, column).data().toString(); }

  // The open editor; closed ones linger until deleted later.
  QLineEdit* OpenEditor() {
    // Only a visible line edit counts, so editors closed earlier but not yet deleted are ignored.
    for (QLineEdit* editor : Grid().viewport()->findChildren<QLineEdit*>()) {
      if (editor->isVisible()) return editor;
    }
    return nullptr;
  }

  // Types over the cell as a user does: F2, select all, the text, Enter.
  void Type(int row, int column, const QString& text) {
    shell::PageGridView& grid = Grid();
    grid.setFocus();
    grid.setCurrentIndex(At(row, column));
    // F2 opens an editor only on an editable cell; otherwise QVERIFY2 records a failure and
    // returns from Type.
    QTest::keyClick(&grid, Qt::Key_F2);
    QLineEdit* editor = OpenEditor();
    QVERIFY2(editor != nullptr, "no editor opened");
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the delegate commits from the event loop
  }

  // Probes whether a cell is editable. Escape closes any editor without committing, so the probe
  // leaves the page unchanged.
  bool EditorOpensAt(int row, int column) {
    shell::PageGridView& grid = Grid();
    grid.setFocus();
    grid.setCurrentIndex(At(row, column));
    QTest::keyClick(&grid, Qt::Key_F2);
    QLineEdit* editor = OpenEditor();
    const bool opened = editor != nullptr;
    if (opened) QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    return opened;
  }

  void DoubleClick(int row, int column) {
    shell::PageGridView& grid = Grid();
    grid.scrollTo(At(row, column));
    // scrollTo comes first so that a far row such as 276 has a real rectangle. The single click
    // makes the cell current before the double-click.
    const QPoint centre = grid.visualRect(At(row, column)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, centre);
    // A read-only cell starts no editor; an editable one would, so leave it.
    if (QLineEdit* editor = OpenEditor()) {
      QTest::keyClick(editor, Qt::Key_Escape);
    }
    QApplication::processEvents();
  }

 private slots:
  // Unit relations are reset before and after each test so conversions added by one test do not
  // reach the next. The fixed size and exposed wait give real cell rectangles for mouse events.
  void init() {
    ResetUnitRelations();
    home_ = new test::ProgramHome;
    watchdog_ = new DialogWatchdog;
    shell::MainWindow& window = home_->Start().Window();
    window.resize(1100, 760);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
  }

  void cleanup() {
    // Any dialog the watchdog caught fails the test before the program is closed.
    QVERIFY2(watchdog_->Unexpected().isEmpty(), qPrintable(watchdog_->Unexpected()));
    home_->Close();
    delete watchdog_;
    delete home_;
    ResetUnitRelations();
  }

  // A constant typed with only a name has an empty symbol. Typing "c0" as its symbol shows an
  // error text in the cell, keeps the symbol empty and leaves the document unmodified.
  void constant_without_symbol_and_the_c0_marker() {
    QVERIFY(Select("Constants", "User-defined"));
    QCOMPARE(Grid().model()->headerData(1, Qt::Horizontal).toString(), QString("Symbol"));
    Type(1, 1, "k");
    QCOMPARE(Shown(1, 1), QString("k"));
    QCOMPARE(Document().Symbols().UserConstants().size(), std::size_t{1});
    QCOMPARE(Document().Symbols().UserConstants()[0].symbol, std::string());
    QVERIFY(EditorOpensAt(1, 2));  // the new row became editable
    QVERIFY(EditorOpensAt(2, 1));  // and the next row is the entry row
    Type(1, 2, "c0");
    QCOMPARE(Shown(1, 2), QString("#Name already exists!"));
    QCOMPARE(Document().Symbols().UserConstants()[0].symbol, std::string());
    QVERIFY(!Document().IsModified());

    // Without a symbol a double-click types the value.
    Type(1, 3, "2.5");
    // The worksheet needs focus so the double-clicked text is typed into it.
    Worksheet().setFocus();
    DoubleClick(1, 3);
    QVERIFY(Worksheet().Editor().Text().ends_with("2.5"));
  }

  // The cell accepts an expression: 2*PI shows 15 significant digits while the variable keeps the
  // full double. The modified flag is cleared first so the edit is seen to set it.
  void value_typed_as_an_expression() {
    QVERIFY(Document().Symbols().AddOrSetVariable(Document().Engine(), "v", 1, true) == kNoError);
    QVERIFY(Select("Variables"));
    Document().SetModifiedFlag(false);
    Type(1, 2, "2*PI");
    QCOMPARE(Shown(1, 2), QString("6.28318530717959"));
    QCOMPARE(Document().Engine().Variables()[0].value, 6.283185307179586);
    QVERIFY(Document().IsModified());
  }

  // Without "=" the cell shows an error, no function is added, and row 2 offers no entry row.
  void function_without_equal_sign() {
    QVERIFY(Select("Functions", "User-defined"));
    Type(1, 1, "f(a) a^2");
    QCOMPARE(Shown(1, 1), QString("#Missing equal sign!"));
    QVERIFY(Document().Symbols().UserFunctions().empty());
    QVERIFY(!EditorOpensAt(2, 1));  // no entry was added
  }

  // A 2D graph page has hidden headers and labels in column 1. Re-typing the unchanged expression
  // of an unnamed graph gives the name error. A domain minimum of 5 is above the maximum 3 and is
  // refused. A minimum of -5 moves the plot's xMin to -5 and keeps xMax.
  void graph_expression_and_domain() {
    auto graph = std::make_unique<CGraph2D>();
    graph->Set("x^2", "", GraphType2D::kRectangular, -3, 3);
    QVERIFY(Document().AddGraph(ItemKind::Graph2D, std::move(graph)));
    QApplication::processEvents();
    QVERIFY(Grid().isVisible());
    QVERIFY(Grid().horizontalHeader()->isHidden());
    QCOMPARE(Shown(2, 1), QString("y = "));
    QCOMPARE(Shown(2, 2), QString("x^2"));
    Type(2, 2, "x^2");  // the unchanged expression of an unnamed graph
    QCOMPARE(Shown(2, 2), QString("#Name already exists!"));

    Type(2, 4, "5");  // above the max: refused
    QCOMPARE(Shown(2, 4), QString("-3"));
    QCOMPARE(Document().FunctionPlot().Graph(0).DomainMin(), -3.0);
    const double xMax = Document().FunctionPlot().range.xMax;
    Type(2, 4, "-5");
    QCOMPARE(Shown(2, 4), QString("-5"));
    QCOMPARE(Document().FunctionPlot().range.xMin, -5.0);
    QCOMPARE(Document().FunctionPlot().range.xMax, xMax);
    QCOMPARE(Document().FunctionPlot().Graph(0).DomainMin(), -5.0);
  }

  // On a surface page, 5 for x-min is refused against x-max 3. A view angle of 90 is stored as
  // pi/2, 1.5707963267948966 radians, and cell (7, 4) is read-only.
  void surface_domain_and_view_point() {
    QVERIFY(Document().AddGraph3D(std::make_unique<CGraph3D>()));
    QApplication::processEvents();
    const CGraph3D& surface = Document().Plot3D().Graph(0);
    QCOMPARE(Shown(4, 1), QString("x-min = "));
    Type(4, 2, "5");  // beyond x-max 3: refused, nothing changes
    QCOMPARE(Shown(4, 2), QString("-3"));
    QCOMPARE(surface.XMin(), -3.0);
    Type(4, 4, "90");
    QCOMPARE(Shown(4, 4), QString("90"));
    QCOMPARE(surface.ViewTheta(), 1.5707963267948966);
    QVERIFY(!EditorOpensAt(7, 4));
    QVERIFY(test::SaveTourPicture(Window(), "pages-3d-graph"));
  }

  // Rows are scanned up to 275 for the "km" conversion, which is read-only; double-clicking it
  // appends its factor as "*1000".
  void double_click_on_predefined_conversions() {
    QVERIFY(Select("Conversions", "Pre-defined"));
    // Sorted by from-unit: km to m is not the first row.
    int km = 1;
    while (km <= 275 && Shown(km, 1) != "km") ++km;
    QCOMPARE(Shown(km, 3), QString("1000"));
    QVERIFY(!EditorOpensAt(km, 1));
    Worksheet().setFocus();
    const std::string before = Worksheet().Editor().Text();
    DoubleClick(km, 1);
    QCOMPARE(QString::fromStdString(Worksheet().Editor().Text()), QString::fromStdString(before + "*1000"));
    DoubleClick(276, 1);  // below the last entry: nothing
    QCOMPARE(QString::fromStdString(Worksheet().Editor().Text()), QString::fromStdString(before + "*1000"));
  }

  // After "2*" is typed into the worksheet, double-clicking the first function appends ABS. The
  // last character is expected in the built-in function colour.
  void double_click_types_a_function_coloured_as_typed() {
    QVERIFY(Select("Functions", "Pre-defined"));
    Worksheet().setFocus();
    QTest::keyClicks(&Worksheet(), "2*");
    DoubleClick(1, 1);
    QVERIFY(QString::fromStdString(Worksheet().Editor().Text()).endsWith("2*ABS"));
    const int last = Worksheet().Editor().Length() - 1;
    QCOMPARE(Worksheet().Editor().ColorAt(last), Worksheet().Settings().Color(SyntaxClass::kBuiltInFunction));
  }

  // A new user conversion without its "To" unit gets no entry row below it. Once "To" and the
  // factor are set, the entry row appears only after the page is filled again by selecting another
  // page and coming back.
  void conversions_page_without_an_entry_row() {
    QVERIFY(Select("Conversions", "User-defined"));
    Type(1, 1, "widget");
    QCOMPARE(UserConversionCount(), 1);
    QVERIFY(!EditorOpensAt(2, 1));  // the last conversion lacks its "To" unit
    Type(1, 2, "furlong");
    QCOMPARE(Shown(1, 2), QString("furlong"));
    Type(1, 3, "3");
    QVERIFY(Select("Variables"));
    QVERIFY(Select("Conversions", "User-defined"));
    QVERIFY(EditorOpensAt(2, 1));
  }

  // Delete removes the constant in the current row, so "two" moves up to row 1. A keyboard
  // context-menu event then opens the grid menu on a pre-defined function.
  void delete_key_and_menu() {
    CSymbolStore& symbols = Document().Symbols();
    QVERIFY(symbols.AddUserConstant(Document().Engine(), "one", "", "c1", 1) == kNoError);
    QVERIFY(symbols.AddUserConstant(Document().Engine(), "two", "", "c2", 2) == kNoError);
    QVERIFY(Select("Constants", "User-defined"));
    Grid().setFocus();
    Grid().setCurrentIndex(At(1, 1));
    QTest::keyClick(&Grid(), Qt::Key_Delete);
    QCOMPARE(symbols.UserConstants().size(), std::size_t{1});
    QCOMPARE(Shown(1, 1), QString("two"));

    QVERIFY(Select("Functions", "Pre-defined"));
    Grid().setCurrentIndex(At(3, 1));
    bool sawMenu = false;
    // The check runs from a timer so it can reach the popup while it is open. It triggers the
    // single "Add To Favorites" entry and closes the menu.
    QTimer::singleShot(50, [&sawMenu] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      sawMenu = menu->actions().size() == 1 && menu->actions()[0]->text() == "Add To Favorites";
      menu->actions()[0]->trigger();
      menu->close();
    });
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5));
    QApplication::sendEvent(Grid().viewport(), &key);
    QVERIFY(sawMenu);
    QCOMPARE(QString::fromStdString(Document().Settings().favouriteFunctions.front()),
             QString::fromStdString(Shown(3, 1).toStdString()));
  }

  // Typing an equation creates a solver model, whose own page is then selected. Column 5 holds min
  // -10 and max 10 in rows 3 and 4, and a min of 20 is refused. Typing 0 in row 5 shows 1. The
  // Calculate button in cell (3, 3) finds the root near -1.41421356 and writes a "Solver solution"
  // to the worksheet.
  void solver_model_calculates() {
    QVERIFY(Select("Solver models"));
    Type(1, 1, "x^2 = 2");
    QCOMPARE(Document().Solvers().size(), std::size_t{1});
    QVERIFY(Select("x^2 = 2", "Solver models"));
    Type(3, 5, "-10");
    Type(4, 5, "10");
    Type(3, 5, "20");  // min above max: refused
    QCOMPARE(Shown(3, 5), QString("-10"));
    Type(5, 5, "0");
    QCOMPARE(Shown(5, 5), QString("1"));
    Type(5, 5, "200");
    auto* calculate = qobject_cast<QPushButton*>(Grid().indexWidget(At(3, 3)));
    QVERIFY(calculate != nullptr);
    QCOMPARE(calculate->text(), QString("Calculate"));
    QTest::mouseClick(calculate, Qt::LeftButton);
    QVERIFY(qAbs(Shown(3, 2).toDouble() + 1.41421356) < 1e-3);
    QVERIFY(Worksheet().Editor().Text().find("Solver solution") != std::string::npos);
    QVERIFY(test::SaveTourPicture(Window(), "pages-solver-model"));
  }
};

}  // namespace

// QTEST_MAIN creates the QApplication and runs every test slot. The moc include is needed because
// the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(PageGridTest)
#include "page_grid_test.moc"
