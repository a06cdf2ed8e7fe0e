// The desktop program through its real widgets, each test in a home of its own.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressDialog>
#include <QListWidget>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>

#include "project/my_document.h"
#include "project/project_file.h"
#include "shell/commands/command_ids.h"
#include "shell/commands/command_set.h"
#include "shell/main_window.h"
#include "shell/printing/print_runner.h"
#include "shell/printing/print_source.h"
#include "shell/views/data_window.h"
#include "shell/widgets/caption_bar.h"
#include "shell/widgets/project_explorer.h"
#include "shell/widgets/status_panes.h"
#include "shell_fixture.h"

using namespace orvella;
using orvella::test::DialogWatchdog;
namespace cmd = orvella::shell::cmd;

namespace {

// Searches the whole tree for an exact match and returns the first one, or nullptr.
QTreeWidgetItem* ItemNamed(shell::ProjectExplorer& explorer, const QString& text) {
  const QList<QTreeWidgetItem*> found =
      explorer.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.first();
}

// QVERIFY2 returns only from this helper, so the calling test goes on, but the failure is still
// recorded.
void Select(shell::MainWindow& window, const QString& text) {
  QTreeWidgetItem* item = ItemNamed(window.Explorer(), text);
  QVERIFY2(item != nullptr, qPrintable(text));
  window.Explorer().setCurrentItem(item);
}

// True while the explorer's inline label editor holds the focus.
bool EditingLabel(shell::ProjectExplorer& explorer) {
  QWidget* focus = QApplication::focusWidget();
  return qobject_cast<QLineEdit*>(focus) != nullptr && explorer.isAncestorOf(focus);
}

// A project file with tables, written by a program run of its own.
QString SavedProject(test::ProgramHome& home, const QString& name, int tables) {
  // Saved with SaveProject directly, then closed the normal way, so the home records a normal exit
  // for the next start.
  shell::Program& program = home.Start();
  program.Document().DeleteContents();
  for (int i = 0; i < tables; ++i) program.Document().NewEmptyItem(ItemKind::DataTable);
  const QString file = home.Path(name);
  SaveProject(program.Document(), file.toStdString());
  home.Close();
  return file;
}

// The splitter that holds the view, when it shows in one.
QSplitter* SplitterOf(shell::DataWindow& data, shell::ViewId view) {
  // qobject_cast gives nullptr when the view's parent is not a splitter.
  return qobject_cast<QSplitter*>(data.ViewWidget(view)->parentWidget());
}

// Three pages that say which they are, each taking a while.
class NumberedPages final : public shell::PrintSource {
 public:
  int Paginate(QPrinter&) override { return 3; }
  void PrintPage(QPainter& painter, QPrinter&, int page) override {
    painter.drawText(100, 100, QString("Page %1").arg(page));
    // Page numbers are kept so a test can see how far printing got before a cancel.
    printed.push_back(page);
    // Slow enough for the progress dialog to be seen, and cancelled, between pages.
    QTest::qWait(60);
  }
  std::vector<int> printed;
};

}  // namespace

class ShellTest : public QObject {
  Q_OBJECT

 private slots:
  // A fresh watchdog per test, so no expectation carries over.
  void init() { watchdog_ = std::make_unique<DialogWatchdog>(); }
  // Fails the test on any unexpected dialog or any expected one that never came.
  void cleanup() { test::FinishWatchdog(watchdog_); }

  void start_reopens_the_last_project_only_after_a_normal_exit() {
    test::ProgramHome home;
    const QString file = SavedProject(home, "last.ovp", 2);
    QCOMPARE(home.ReadInt("Options", "ExitSuccess", -1), 1);

    shell::Program& program = home.Start();
    QCOMPARE(program.Document().Tables().Count(), 2);
    QCOMPARE(QString::fromStdString(program.Document().PathName()), file);
    // While the program runs the flag stays 0, so a crash now would make the next start empty.
    QVERIFY2((home.ReadInt("Options", "ExitSuccess", -1)) == (0), "cleared while it runs");
    QVERIFY(ItemNamed(program.Window().Explorer(), "Table2") != nullptr);
    QVERIFY(home.Close());

    // A run that never exited leaves the flag at 0: the next start is empty.
    home.WriteSettings([](platform::SettingsStore& store) {
      store.WriteInt("Options", "ExitSuccess", 0);
    });
    QCOMPARE(home.Start().Document().Tables().Count(), 0);
    QVERIFY(home.Close());
  }

  // last.ovp is recorded as the last project, yet the command-line file with three tables is the
  // one opened.
  void a_file_named_on_the_command_line_wins() {
    test::ProgramHome home;
    SavedProject(home, "last.ovp", 1);
    const QString other = SavedProject(home, "other.ovp", 3);
    home.WriteSettings([&](platform::SettingsStore& store) {
      store.WriteText("Options", "LastOpenFile", home.Path("last.ovp").toStdString());
    });
    shell::Program& program = home.Start(other.toStdString());
    QCOMPARE(program.Document().Tables().Count(), 3);
    QVERIFY(program.Window().windowTitle().startsWith("other.ovp - Orvella Math Toolkit"));
    QVERIFY(home.Close());
  }

  void a_missing_last_project_is_told_once_and_the_program_goes_on() {
    test::ProgramHome home;
    home.WriteSettings([&](platform::SettingsStore& store) {
      store.WriteText("Options", "LastOpenFile", home.Path("gone.ovp").toStdString());
    });
    // The not-found message is answered with OK; after the close, ExitSuccess reads 1, so the
    // failed open is not taken for a crash.
    watchdog_->Expect(DialogWatchdog::Press(QMessageBox::Ok));
    shell::Program& program = home.Start();
    QVERIFY(watchdog_->AllAnswered());
    QVERIFY(watchdog_->Seen().first().contains("gone.ovp was not found."));
    QVERIFY(program.Window().isVisible());
    QCOMPARE(program.Window().windowTitle(), QString("Untitled - Orvella Math Toolkit"));
    QVERIFY(home.Close());
    QCOMPARE(home.ReadInt("Options", "ExitSuccess", -1), 1);
  }

  void a_dragged_splitter_height_is_kept_across_selections() {
    test::ProgramHome home;
    shell::MainWindow& window = home.Start().Window();
    window.resize(1000, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    home.Running().Document().NewEmptyItem(ItemKind::DataTable);
    home.Running().Document().NewEmptyItem(ItemKind::List);
    // Escape ends the label editor that a new item opens in the explorer.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    Select(window, "Table1");
    shell::DataWindow& data = window.Data();
    QVERIFY(data.IsShown(shell::ViewId::Plot2D));
    QVERIFY(data.IsShown(shell::ViewId::Grid));
    QVERIFY(!data.IsShown(shell::ViewId::Worksheet));
    QSplitter* splitter = SplitterOf(data, shell::ViewId::Plot2D);
    QVERIFY(splitter != nullptr);
    QCOMPARE(splitter->widget(0), data.ViewWidget(shell::ViewId::Plot2D));

    // Handle 1 lies between the plot and the grid; dragging it 60 pixels down resizes the plot.
    QWidget* handle = splitter->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip + QPoint(0, 60));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(0, 60));
    const int dragged = data.ViewWidget(shell::ViewId::Plot2D)->height();

    // A list shows the worksheet instead, and coming back to the table must give the dragged
    // height again.
    Select(window, "List1");
    QVERIFY(data.IsShown(shell::ViewId::Worksheet));
    Select(window, "Table1");
    QCOMPARE(data.ViewWidget(shell::ViewId::Plot2D)->height(), dragged);
    // Clearing the modified flag keeps Close from asking to save, which the watchdog would fail as
    // unexpected.
    home.Running().Document().SetModifiedFlag(false);
    QVERIFY(home.Close());
  }

  void all_views_share_the_area_in_four_equal_panes() {
    test::ProgramHome home;
    shell::MainWindow& window = home.Start().Window();
    window.resize(1000, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.Commands().Trigger(cmd::kShowAllViews));
    shell::DataWindow& data = window.Data();
    const QSize worksheet = data.ViewWidget(shell::ViewId::Worksheet)->size();
    for (shell::ViewId view : {shell::ViewId::Plot2D, shell::ViewId::Grid, shell::ViewId::Plot3D}) {
      const QSize pane = data.ViewWidget(view)->size();
      // Two pixels of slack allow for splitter rounding.
      QVERIFY2(std::abs(pane.width() - worksheet.width()) <= 2 &&
                   std::abs(pane.height() - worksheet.height()) <= 2,
               qPrintable(QString("%1x%2 beside %3x%4").arg(pane.width()).arg(pane.height())
                              .arg(worksheet.width()).arg(worksheet.height())));
    }
    QVERIFY(home.Close());
  }

  void the_title_marks_unsaved_changes() {
    test::ProgramHome home;
    shell::MainWindow& window = home.Start().Window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QString("Untitled - Orvella Math Toolkit"));
    QWidget* worksheet = window.Data().ViewWidget(shell::ViewId::Worksheet);
    worksheet->setFocus();
    // Typing into the worksheet marks the document modified, which adds the asterisk; clearing the
    // flag takes it away.
    QTest::keyClicks(worksheet, "1+1");
    QCOMPARE(window.windowTitle(), QString("Untitled* - Orvella Math Toolkit"));
    home.Running().Document().SetModifiedFlag(false);
    QCOMPARE(window.windowTitle(), QString("Untitled - Orvella Math Toolkit"));
    QVERIFY(home.Close());
  }

  // At 600 pixels the caption cannot fit, so the shown text is cut with an ellipsis and ends left
  // of the tabs, while the tooltip and Caption() keep the full text.
  void a_long_caption_ends_in_an_ellipsis_before_the_tabs() {
    shell::CaptionBar bar;
    bar.resize(600, 40);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const QString caption = "Data Graph: Linear fit - Straight line of Measured values of the week";
    bar.SetCaption(caption, QIcon());
    const QLabel* shown = bar.findChild<QLabel*>("Caption");
    QVERIFY2(shown->text().endsWith(QChar(0x2026)), qPrintable(shown->text()));
    QVERIFY(shown->geometry().right() < bar.Tabs()->geometry().left());
    QCOMPARE(shown->toolTip(), caption);
    QCOMPARE(bar.Caption(), caption);
  }

  void view_toggles_fall_back_to_the_worksheet() {
    test::ProgramHome home;
    shell::MainWindow& window = home.Start().Window();
    shell::CommandSet& commands = window.Commands();
    // Trigger returns false for a disabled command.
    QVERIFY2(!commands.Trigger(cmd::kToggleGrid), "disabled with nothing selected");
    home.Running().Document().NewEmptyItem(ItemKind::List);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    Select(window, "List1");
    shell::DataWindow& data = window.Data();
    QVERIFY(commands.Action(cmd::kToggleGrid)->isChecked());
    QVERIFY(commands.Trigger(cmd::kToggleGrid));
    QVERIFY(!data.IsShown(shell::ViewId::Grid));
    QVERIFY(data.IsShown(shell::ViewId::Worksheet));
    // Hiding the worksheet when it is the only view left keeps it shown; showing the 3D plot then
    // adds it beside the worksheet.
    QVERIFY(commands.Trigger(cmd::kToggleWorkspace));
    QVERIFY2(data.IsShown(shell::ViewId::Worksheet), "no view left shows the worksheet");
    QVERIFY(commands.Trigger(cmd::kToggle3DPlot));
    QVERIFY(data.IsShown(shell::ViewId::Plot3D));
    QVERIFY(data.IsShown(shell::ViewId::Worksheet));
    home.Running().Document().SetModifiedFlag(false);
    QVERIFY(home.Close());
  }

  void delete_in_the_explorer_asks_to_remove() {
    test::ProgramHome home;
    shell::MainWindow& window = home.Start().Window();
    CMyDocument& document = home.Running().Document();
    document.NewEmptyItem(ItemKind::List);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    Select(window, "List1");
    window.Explorer().setFocus();
    // The first Delete is answered No and keeps the list; the second is answered Yes with the box
    // ticked.
    watchdog_->Expect(DialogWatchdog::Press(QMessageBox::No));
    QTest::keyClick(&window.Explorer(), Qt::Key_Delete);
    QCOMPARE(watchdog_->Seen().last(), QString("Confirm deletion|Delete list List1?"));
    QCOMPARE(document.Lists().Count(), 1);
    watchdog_->Expect(DialogWatchdog::Press(QMessageBox::Yes, true));
    QTest::keyClick(&window.Explorer(), Qt::Key_Delete);
    QCOMPARE(document.Lists().Count(), 0);
    QVERIFY(ItemNamed(window.Explorer(), "List1") == nullptr);
    // Ticking the box is expected to clear bit 0x10 of confirmDelete.
    QVERIFY2((document.Settings().confirmDelete & 0x10) == (0), "the box was ticked");
    document.SetModifiedFlag(false);
    QVERIFY(home.Close());
  }

  void labels_of_2d_graphs_cannot_be_edited_but_tables_can_be_renamed() {
    test::ProgramHome home;
    shell::MainWindow& window = home.Start().Window();
    CMyDocument& document = home.Running().Document();
    auto graph = std::make_unique<CGraph2D>();
    graph->Set("x^2", "", GraphType2D::kRectangular, -2, 2);
    QVERIFY(document.AddGraph(ItemKind::Graph2D, std::move(graph)));
    const QString label = QString::fromStdString(document.FunctionPlot().Graph(0).Label());
    Select(window, label);
    window.Explorer().setFocus();
    QTest::keyClick(&window.Explorer(), Qt::Key_F2);
    QVERIFY(!EditingLabel(window.Explorer()));
    // Rename is disabled for a 2D graph, so Trigger returns false.
    QVERIFY(!window.Commands().Trigger(cmd::kRename));

    document.NewEmptyItem(ItemKind::DataTable);
    // A new table opens its label editor at once.
    QVERIFY(EditingLabel(window.Explorer()));
    QTest::keyClicks(QApplication::focusWidget(), "Heights");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The editor hands its text over once the key has been handled.
    QTRY_COMPARE(QString::fromStdString(document.Tables().At(0).Name()), QString("Heights"));
    QCOMPARE(window.Data().findChild<QLabel*>("Caption")->text(), QString("Table: Heights"));

    document.NewEmptyItem(ItemKind::DataTable);
    // "HEIGHTS" differs from "Heights" only in case, and the rename is still refused.
    QTest::keyClicks(QApplication::focusWidget(), "HEIGHTS");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Gives the editor time to hand its text over before checking that the name stayed Table1.
    QTest::qWait(50);
    QVERIFY2(ItemNamed(window.Explorer(), "Table1") != nullptr, "a taken name is refused");
    QCOMPARE(QString::fromStdString(document.Tables().At(1).Name()), QString("Table1"));
    document.SetModifiedFlag(false);
    QVERIFY(home.Close());
  }

  void the_options_page_keeps_a_view_and_refreshes_the_status_bar() {
    test::ProgramHome home;
    shell::MainWindow& window = home.Start().Window();
    // The whole options dialog is answered here; the message box it opens is answered too, because
    // the watchdog answers from the event loop.
    watchdog_->Expect([this](QWidget& dialog) {
      auto* pages = dialog.findChild<QTabWidget*>();
      QCOMPARE(pages->count(), 6);
      QVERIFY(pages->isTabEnabled(1));  // the worksheet's page
      pages->setCurrentIndex(5);
      auto* kinds = dialog.findChild<QListWidget*>("ViewKinds");
      kinds->setCurrentRow(4);  // Lists: worksheet and grid
      QCheckBox* worksheet = nullptr;
      QCheckBox* grid = nullptr;
      for (QCheckBox* box : pages->widget(5)->findChildren<QCheckBox*>()) {
        if (box->text() == "Workspace") worksheet = box;
        if (box->text() == "Grid" && box->parentWidget()->objectName().isEmpty()) grid = box;
      }
      QVERIFY(worksheet && grid);
      grid->click();
      // Queued before the click, since unticking the last view opens the message box at once.
      watchdog_->Expect(DialogWatchdog::Press(QMessageBox::Ok));
      worksheet->click();
      QVERIFY2(worksheet->isChecked(), "the last view stays");
      pages->setCurrentIndex(0);
      pages->widget(0)->findChildren<QRadioButton*>()[5]->click();  // Degree
      pages->widget(0)->findChildren<QRadioButton*>()[1]->click();  // Hexadecimal
      static_cast<QDialog&>(dialog).accept();
    });
    QVERIFY(window.Commands().Trigger(cmd::kOptions));
    QVERIFY(watchdog_->Seen().contains("Orvella Math Toolkit|One or more views must be specified"));
    QCOMPARE(window.Status().AngleText(), QString("DEG"));
    QCOMPARE(window.Status().BaseText(), QString("HEX"));
    QCOMPARE(home.Running().Document().Settings().viewLayouts[1].viewFlags, kViewWorkspace);
    QVERIFY(home.Close());
    // The angle chosen in the dialog is written to the settings file when the program closes.
    QCOMPARE(home.ReadInt("Calculation", "AngleMode", -1), 0);
  }

  // second.ovp is opened and closed, then first.ovp, so the list reads first then second and the
  // third entry is hidden; opening the second entry moves it to the front as "&1".
  void recent_files_are_listed_newest_first() {
    test::ProgramHome home;
    const QString first = SavedProject(home, "first.ovp", 1);
    const QString second = SavedProject(home, "second.ovp", 2);
    home.Start(second.toStdString());
    QVERIFY(home.Close());
    shell::MainWindow& window = home.Start(first.toStdString()).Window();
    shell::CommandSet& commands = window.Commands();
    // Refreshes the actions' texts and visibility from the recent list before they are read.
    commands.UpdateStates();
    QVERIFY(commands.Action(shell::cmd::kRecentFile)->text().endsWith("first.ovp"));
    QVERIFY(commands.Action(shell::cmd::kRecentFile + 1)->text().endsWith("second.ovp"));
    QVERIFY(!commands.Action(shell::cmd::kRecentFile + 2)->isVisible());
    QVERIFY(commands.Trigger(shell::cmd::kRecentFile + 1));
    QCOMPARE(home.Running().Document().Tables().Count(), 2);
    QVERIFY(commands.Action(shell::cmd::kRecentFile)->text().startsWith("&1 "));
    QVERIFY(commands.Action(shell::cmd::kRecentFile)->text().endsWith("second.ovp"));
    QVERIFY(home.Close());
  }

  void printing_goes_page_by_page_and_can_be_cancelled() {
    QTemporaryDir folder;
    shell::PrintRunner runner(0);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("pages.pdf"));
    NumberedPages pages;
    // The progress dialog is left alone, so all three pages print and the PDF is written.
    watchdog_->Expect([](QWidget&) {});  // the progress dialog, left to run
    QVERIFY(runner.PrintPages(pages, printer, nullptr));
    QCOMPARE(pages.printed, (std::vector<int>{1, 2, 3}));
    QVERIFY(QFileInfo(folder.filePath("pages.pdf")).size() > 0);

    NumberedPages cancelled;
    printer.setOutputFileName(folder.filePath("cancelled.pdf"));
    // Cancelling between pages makes PrintPages return false before the third page.
    watchdog_->Expect([](QWidget& dialog) { qobject_cast<QProgressDialog*>(&dialog)->cancel(); });
    QVERIFY(!runner.PrintPages(cancelled, printer, nullptr));
    QVERIFY(cancelled.printed.size() < 3);
  }

  // Cancel on New keeps the list, Cancel on closing keeps the window open, and No lets it close
  // without saving.
  void new_and_close_ask_to_save_changes() {
    test::ProgramHome home;
    shell::MainWindow& window = home.Start().Window();
    CMyDocument& document = home.Running().Document();
    document.NewEmptyItem(ItemKind::List);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    watchdog_->Expect(DialogWatchdog::Press(QMessageBox::Cancel));
    QVERIFY(window.Commands().Trigger(cmd::kNew));
    QCOMPARE(watchdog_->Seen().last(), QString("Orvella Math Toolkit|Save changes to Untitled?"));
    QCOMPARE(document.Lists().Count(), 1);
    watchdog_->Expect(DialogWatchdog::Press(QMessageBox::Cancel));
    QVERIFY2(!home.Close(), "cancel keeps the window open");
    watchdog_->Expect(DialogWatchdog::Press(QMessageBox::No));
    QVERIFY(home.Close());
  }

 private:
  // Made in init and ended in cleanup, once per test.
  std::unique_ptr<DialogWatchdog> watchdog_;
};

// QTEST_MAIN runs every private slot of ShellTest as a test, calling init before and cleanup after
// each.
QTEST_MAIN(ShellTest)
#include "shell_test.moc"
