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
#include <QTreeWidget>

#include "project/my_document.h"
#include "shell/commands/command_ids.h"
#include "shell/commands/command_set.h"
#include "shell/main_window.h"
#include "shell/tools/finance_box_window.h"
#include "shell/tools/tool_windows.h"
#include "shell/tools/unit_converter_window.h"
#include "shell/views/data_window.h"
#include "shell/views/worksheet/worksheet_view.h"
#include "shell/views/worksheet_slot.h"
#include "shell/widgets/caption_bar.h"
#include "shell/widgets/project_explorer.h"
#include "shell_fixture.h"
#include "shell_screenshot.h"
#include "shell/tools/tool_window_helpers.h"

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
    // A fixed size keeps every picture the same size, and waiting for exposure makes sure the
    // window is painted before the first grab.
    window.resize(1100, 760);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(SaveTourPicture(window, "01-start"));

    shell::CommandSet& commands = window.Commands();
    QVERIFY(commands.Trigger(shell::cmd::kAddDataTable));
    // Return goes to whichever widget holds the focus once the command has returned.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(SaveTourPicture(window, "02-table-added"));

    QVERIFY(commands.Trigger(shell::cmd::kAddList));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The handler is set before Trigger because the dialog is modal and Trigger returns only after
    // it closes. It sets the first two spin boxes, in child order, to 3 and accepts, adding one
    // matrix.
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
    // Each caption tab is clicked at its middle and pictured. The picture's name comes from the
    // tab text with spaces turned into dashes.
    for (int tab = 0; tab < tabs->count(); ++tab) {
      QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
      QVERIFY(SaveTourPicture(window, QString("05-tab-%1").arg(tabs->tabText(tab)).replace(' ', '-')));
    }

    watchdog.Expect([](QWidget& dialog) {
      auto* pages = dialog.findChild<QTabWidget*>();
      SaveTourPicture(dialog, "06-options-general");
      // The last page is chosen by index, so the second picture holds whichever page comes last.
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
    // A comment line that begins with an apostrophe, a definition of r, and PI*r^2, which uses it.
    // Each line is entered with Return.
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
    // After the inserted function, an unclosed "(r" is entered, and Return brings up the error
    // tip.
    QTest::keyClicks(worksheet, "(r");
    QTest::keyClick(worksheet, Qt::Key_Return);
    QVERIFY(worksheet->TipVisible());
    QVERIFY(SaveTourPicture(window, "07c-worksheet-error-tip"));

    // The pre-defined functions: a page of the grid beside the worksheet.
    window.Explorer().expandAll();
    // More than one node can be named Functions. Only the one whose parent is Pre-defined is
    // selected, and the selection kind confirms it.
    for (QTreeWidgetItem* node : window.Explorer().findItems("Functions", Qt::MatchExactly | Qt::MatchRecursive)) {
      if (node->parent() != nullptr && node->parent()->text(0) == "Pre-defined") window.Explorer().setCurrentItem(node);
    }
    QCOMPARE(program.Document().Selection().kind, ItemKind::PredefinedFunctions);
    QVERIFY(SaveTourPicture(window, "07d-predefined-functions"));

    QVERIFY(commands.Trigger(shell::cmd::kHelpContents));
    // The help window is found among the main window's children by its object name.
    auto* help = window.findChild<QWidget*>("HelpWindow");
    QVERIFY(help != nullptr);
    help->resize(760, 620);
    QVERIFY(SaveTourPicture(*help, "08-help"));
    help->close();

    const QString file = home.Path("first.ovp");
    watchdog.Expect(DialogWatchdog::ChooseFile(file));
    QVERIFY(commands.Trigger(shell::cmd::kSaveAs));
    // On failure, the message lists the dialogs seen and any unexpected ones.
    QVERIFY2(QFile::exists(file), qPrintable(watchdog.Seen().join("; ") + watchdog.Unexpected()));
    QVERIFY(SaveTourPicture(window, "09-saved"));

    // New and then Open of the same file: the one table added at the start comes back.
    QVERIFY(commands.Trigger(shell::cmd::kNew));
    watchdog.Expect(DialogWatchdog::ChooseFile(file));
    QVERIFY(commands.Trigger(shell::cmd::kOpen));
    QCOMPARE(program.Document().Tables().Count(), 1);
    window.Explorer().expandAll();
    QVERIFY(SaveTourPicture(window, "10-reopened"));

    // The tools beside the project: a length converted, then the converter's options; a
    // loan's monthly payment.
    QVERIFY(commands.Trigger(shell::cmd::kUnitConverter));
    // 2.5 kilometer into mile, converted as each unit is chosen. Options then shows the
    // converter's options for the next picture.
    shell::UnitConverterWindow& converter = window.Tools().Converter();
    test::ChooseListEntry(converter.findChild<QListWidget*>("categoryList"), "Length");
    test::TypeInto(converter.findChild<QLineEdit*>("fromValue"), "2.5");
    test::ChooseDropDownEntry(converter.findChild<QComboBox*>("fromUnit"), "kilometer");
    test::ChooseDropDownEntry(converter.findChild<QComboBox*>("toUnit"), "mile");
    QVERIFY(SaveTourPicture(converter, "11-unit-converter"));
    test::Click(converter.findChild<QPushButton*>("optionsButton"));
    QVERIFY(SaveTourPicture(converter, "12-unit-converter-options"));
    QVERIFY(commands.Trigger(shell::cmd::kFinanceBox));
    shell::FinanceBoxWindow& finance = window.Tools().Finance();
    // 10000 borrowed at 6% a year for 5 years, monthly: 10000*0.005/(1-1.005^-60) = 193.33, shown
    // negative as money paid out.
    const std::pair<const char*, const char*> loan[] = {
        {"presentValue", "10000"}, {"annualRate", "6"}, {"duration", "5"}};
    for (const auto& [box, text] : loan) test::TypeInto(finance.findChild<QLineEdit*>(box), text);
    test::Click(finance.findChild<QPushButton*>("calculate_payment"));
    QCOMPARE(finance.findChild<QLineEdit*>("payment")->text(), QString("-193.33"));
    QVERIFY(SaveTourPicture(finance, "13-finance-box"));
    // With nothing paid no rate can be found: the box asks for another guess.
    test::TypeInto(finance.findChild<QLineEdit*>("payment"), "0");
    watchdog.Expect([](QWidget& dialog) {
      SaveTourPicture(dialog, "14-apr-calculation");
      static_cast<QDialog&>(dialog).reject();
    });
    test::Click(finance.findChild<QPushButton*>("calculate_annualRate"));
    QVERIFY(watchdog.AllAnswered());
    QVERIFY2(watchdog.Unexpected().isEmpty(), qPrintable(watchdog.Unexpected()));
    QVERIFY(home.Close());
  }
};

QTEST_MAIN(TourTest)
#include "tour_test.moc"
