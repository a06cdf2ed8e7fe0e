// A user's first minutes with the program, with a picture of the window at every step in
// build/tour/. Later parts of the program add their steps here.
#include <QDialog>
#include <QFileDialog>
#include <QListWidget>
#include <QTabBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "project/my_document.h"
#include "shell/commands/command_ids.h"
#include "shell/commands/command_set.h"
#include "shell/main_window.h"
#include "shell/views/data_window.h"
#include "shell/views/grid/data_grid_slot.h"
#include "shell/views/grid/data_grid_view.h"
#include "shell/views/worksheet/worksheet_view.h"
#include "shell/views/worksheet_slot.h"
#include "shell/widgets/caption_bar.h"
#include "shell/widgets/project_explorer.h"
#include "shell_fixture.h"
#include "shell_screenshot.h"

using namespace orvella;

using orvella::test::DialogWatchdog;
using orvella::test::SaveTourPicture;

class TourTest : public QObject {
  Q_OBJECT

 private slots:
  void first_minutes() {
    test::ProgramHome home;
    DialogWatchdog watchdog;
    shell::Program& program = home.Start();
    shell::MainWindow& window = program.Window();
    window.resize(1100, 760);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(SaveTourPicture(window, "01-start"));

    shell::CommandSet& commands = window.Commands();
    QVERIFY(commands.Trigger(shell::cmd::kAddDataTable));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(SaveTourPicture(window, "02-table-added"));

    QVERIFY(commands.Trigger(shell::cmd::kAddList));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    watchdog.Expect([](QWidget& dialog) {
      SaveTourPicture(dialog, "03-add-matrix-dialog");
      static_cast<QDialog&>(dialog).findChildren<QSpinBox*>()[0]->setValue(3);
      static_cast<QDialog&>(dialog).findChildren<QSpinBox*>()[1]->setValue(3);
      static_cast<QDialog&>(dialog).accept();
    });
    QVERIFY(commands.Trigger(shell::cmd::kAddMatrix));
    QCOMPARE(program.Document().Matrices().Count(), 1);
    QVERIFY(SaveTourPicture(window, "04-matrix-added"));

    QTabBar* tabs = window.Data().Caption().Tabs();
    for (int tab = 0; tab < tabs->count(); ++tab) {
      QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
      QVERIFY(SaveTourPicture(window, QString("05-tab-%1").arg(tabs->tabText(tab)).replace(' ', '-')));
    }

    watchdog.Expect([](QWidget& dialog) {
      auto* pages = dialog.findChild<QTabWidget*>();
      SaveTourPicture(dialog, "06-options-general");
      pages->setCurrentIndex(pages->count() - 1);
      SaveTourPicture(dialog, "07-options-options");
      static_cast<QDialog&>(dialog).accept();
    });
    QVERIFY(commands.Trigger(shell::cmd::kOptions));

    // The worksheet: a comment, a definition and a result, a function inserted from its
    // category, and a line with an error under its tip.
    QVERIFY(commands.Trigger(shell::cmd::kShowWorksheetOnly));
    CRichWorkspace* worksheet = shell::WorksheetView(window.Data());
    QVERIFY(worksheet != nullptr);
    worksheet->setFocus();
    for (const char* line : {"' The area of a circle", "r = 2", "PI*r^2"}) {
      QTest::keyClicks(worksheet, line);
      QTest::keyClick(worksheet, Qt::Key_Return);
    }
    QVERIFY(SaveTourPicture(window, "07a-worksheet-results"));
    watchdog.Expect([](QWidget& dialog) {
      auto* categories = dialog.findChild<QListWidget*>("functionCategory");
      categories->setCurrentItem(categories->findItems("Trigonometric", Qt::MatchExactly).value(0));
      auto* names = dialog.findChild<QListWidget*>("functionName");
      names->setCurrentItem(names->findItems("SIN", Qt::MatchExactly).value(0));
      SaveTourPicture(dialog, "07b-insert-function");
      static_cast<QDialog&>(dialog).accept();
    });
    QVERIFY(commands.Trigger(shell::cmd::kInsertFunction));
    QTest::keyClicks(worksheet, "(r");
    QTest::keyClick(worksheet, Qt::Key_Return);
    QVERIFY(worksheet->TipVisible());
    QVERIFY(SaveTourPicture(window, "07c-worksheet-error-tip"));

    // A table typed into the grid, its preview plot following each entry.
    window.Explorer().setCurrentItem(
        window.Explorer().findItems("Table1", Qt::MatchExactly | Qt::MatchRecursive).value(0));
    shell::DataGridView* grid = shell::FindDataGrid(window.Data());
    QVERIFY(grid != nullptr && grid->isVisible());
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    const char* rows[][2] = {{"0", "1.2"}, {"1", "2.9"}, {"2", "5.1"}, {"3", "7.2"},
                             {"4", "8.8"}, {"5", "2*PI+4.7"}};
    for (int row = 0; row < 6; ++row) {
      grid->setCurrentIndex(grid->model()->index(row, 0));
      for (int column = 0; column < 2; ++column) {
        const QString text = rows[row][column];
        for (const QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), column == 0 ? Qt::Key_Tab : Qt::Key_Return);
        QCoreApplication::processEvents();
      }
    }
    QCOMPARE(program.Document().Tables().Find(0)->RowCount(), 6);
    QVERIFY(SaveTourPicture(window, "07d-table-grid"));

    QVERIFY(commands.Trigger(shell::cmd::kHelpContents));
    auto* help = window.findChild<QWidget*>("HelpWindow");
    QVERIFY(help != nullptr);
    help->resize(760, 620);
    QVERIFY(SaveTourPicture(*help, "08-help"));
    help->close();

    const QString file = home.Path("first.ovp");
    watchdog.Expect(DialogWatchdog::ChooseFile(file));
    QVERIFY(commands.Trigger(shell::cmd::kSaveAs));
    QVERIFY2(QFile::exists(file), qPrintable(watchdog.Seen().join("; ") + watchdog.Unexpected()));
    QVERIFY(SaveTourPicture(window, "09-saved"));

    QVERIFY(commands.Trigger(shell::cmd::kNew));
    watchdog.Expect(DialogWatchdog::ChooseFile(file));
    QVERIFY(commands.Trigger(shell::cmd::kOpen));
    QCOMPARE(program.Document().Tables().Count(), 1);
    window.Explorer().expandAll();
    QVERIFY(SaveTourPicture(window, "10-reopened"));
    QVERIFY2(watchdog.Unexpected().isEmpty(), qPrintable(watchdog.Unexpected()));
    QVERIFY(home.Close());
  }
};

QTEST_MAIN(TourTest)
#include "tour_test.moc"
