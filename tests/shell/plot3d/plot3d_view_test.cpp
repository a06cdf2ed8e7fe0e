// The 3-D plot view through its real widgets: the picture built row by row, turned by the
// mouse, the "3D Plot" menu's check marks and prompts, copy and print.
#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QPrinter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include "shell/commands/command_ids.h"
#include "shell/main_window.h"
#include "shell/commands/command_set.h"
#include "shell/printing/print_runner.h"
#include "shell/printing/print_source.h"
#include "shell/widgets/project_explorer.h"
#include "shell/plot3d/plot3d_test_support.h"
#include "shell/shell_fixture.h"

using namespace orvella;
using orvella::test::DialogWatchdog;
namespace cmd = orvella::shell::cmd;

namespace {

// Sends a mouse event synchronously, so the view's handler has run when it returns; press and
// release name the left button, a move names none and carries the held buttons.
void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

}  // namespace

// Each slot starts its own program home and a fresh watchdog; cleanup fails the slot when a dialog
// opened that nothing expected.
class Plot3DViewTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { watchdog_ = std::make_unique<DialogWatchdog>(); }
  void cleanup() {
    // Read before the watchdog is released, and checked only after the release, so a failing
    // QVERIFY2 still leaves the watchdog destroyed.
    const QString unexpected = watchdog_->Unexpected();
    watchdog_.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected dialog: " + unexpected));
  }

  void the_surface_is_built_from_the_event_loop_and_then_shown_whole() {
    test::ProgramHome home;
    shell::MainWindow& window = home.Start().Window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    test::AddSurface(home.Running().Document(), "(2-y^2+x^2)*exp(1-x^2-y^2/4)", 100);
    shell::CPlot3DView* view = test::View3D(window);
    QVERIFY(view->isVisible());
    QVERIFY(test::WaitForPicture(*view));

    // A redraw paints the background at once and leaves every row to the event loop.
    view->Redraw();
    // Redraw returns while rows are still pending, and the picture holds only white background,
    // hence no inked pixels.
    QVERIFY(view->Drawing());
    QCOMPARE(test::InkedPixels(view->Picture()), 0);
    // The spy is made after Redraw and waits up to ten seconds for pictureCompleted.
    QSignalSpy done(view, &shell::CPlot3DView::pictureCompleted);
    QVERIFY(done.wait(10000));
    QVERIFY(!view->Drawing());
    const QImage& picture = view->Picture();
    // The picture is in device pixels: an 800×600 view at ratio 2 gives 1600×1200.
    QCOMPARE(picture.size(), view->size() * view->devicePixelRatioF());
    // The lit surface covers much of the middle of the view.
    QVERIFY2(test::InkedPixels(picture) > picture.width() * picture.height() / 8,
             qPrintable(QString::number(test::InkedPixels(picture))));
    QVERIFY(picture.pixelColor(picture.width() / 2, picture.height() / 2) != QColor(Qt::white));
  }

  void a_resize_redraws_at_the_new_size() {
    test::ProgramHome home;
    shell::MainWindow& window = home.Start().Window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    test::AddSurface(home.Running().Document(), "x*y");
    shell::CPlot3DView* view = test::View3D(window);
    QVERIFY(test::WaitForPicture(*view));
    // After the shrink, both the picture and the document's windowRect must follow the view's new
    // size.
    window.resize(window.width() - 200, window.height() - 100);
    QVERIFY(test::WaitForPicture(*view));
    QCOMPARE(view->Picture().size(), view->size() * view->devicePixelRatioF());
    const PixelRect window3d = home.Running().Document().Plot3D().windowRect;
    QCOMPARE(window3d.Width(), view->width());
    QCOMPARE(window3d.Height(), view->height());
  }

  void a_drag_turns_the_surface_live_and_the_wheel_brings_it_nearer() {
    test::ProgramHome home;
    shell::MainWindow& window = home.Start().Window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CMyDocument& document = home.Running().Document();
    CGraph3D& graph = test::AddSurface(document, "x^2-y^2", 100);
    document.SetModifiedFlag(false);
    shell::CPlot3DView* view = test::View3D(window);
    QVERIFY(test::WaitForPicture(*view));
    // copy() keeps an independent image, so later drawing into the view's picture cannot change
    // it.
    const QImage before = view->Picture().copy();
    const double theta = graph.ViewTheta();
    const double phi = graph.ViewPhi();

    // Drags right by an eighth of the width and down by a sixteenth.
    const int right = view->width() / 8;
    const int down = view->width() / 16;
    SendMouse(*view, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
    SendMouse(*view, QEvent::MouseMove, {100 + right, 100 + down}, Qt::LeftButton);
    // The whole width is one turn: to the right turns right, down tilts down.
    const double perPixel = 2 * M_PI / view->width();
    QVERIFY(std::abs(graph.ViewTheta() - (theta - right * perPixel)) < 1e-9);
    QVERIFY(std::abs(graph.ViewPhi() - (phi - down * perPixel)) < 1e-9);
    // Drawn at once, with the coarse mesh of a drag, and shown.
    QVERIFY(!view->Drawing());
    QVERIFY(view->Picture() != before);
    // A stride above 1 is the coarse mesh used while dragging.
    QVERIFY(document.Plot3D().previewStride > 1);

    // Release restores stride 1 and restarts the full mesh, which is drawn row by row.
    SendMouse(*view, QEvent::MouseButtonRelease, {100 + view->width() / 8, 100}, Qt::NoButton);
    QCOMPARE(document.Plot3D().previewStride, 1);
    QVERIFY(view->Drawing());  // the full mesh comes back row by row
    QVERIFY(test::WaitForPicture(*view));
    QVERIFY(document.IsModified());

    const double mu = graph.ViewMu();
    // One wheel notch forward (angle delta 120) divides ViewMu by 1.1, e.g. 10 becomes about 9.09;
    // the tolerance scales with mu.
    QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), {}, {0, 120},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    QVERIFY(std::abs(graph.ViewMu() - mu / 1.1) < 1e-6 * mu);
  }

  void the_menu_checks_follow_the_graph_and_shows_its_prompts() {
    test::ProgramHome home;
    shell::MainWindow& window = home.Start().Window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CMyDocument& document = home.Running().Document();
    shell::CommandSet& commands = window.Commands();
    // Nothing selected: only "Add 3D Graph" and "Plot Options..." can be chosen.
    commands.UpdateStates();
    QVERIFY(commands.Action(cmd::kAdd3DGraph)->isEnabled());
    QVERIFY(commands.Action(cmd::kPlot3DOptions)->isEnabled());
    QVERIFY(!commands.Action(cmd::kRotateLeft)->isEnabled());
    QVERIFY(!commands.Action(cmd::kStyleWireframe)->isChecked());

    // Resolution 30 and the lit-with-grid style are what make Low and Light Gradient With Grid the
    // checked entries.
    CGraph3D& graph = test::AddSurface(document, "x*y", 30, kFillLitWithGrid);
    commands.UpdateStates();
    struct Check {
      int id;
      bool checked;
    };
    // A new graph shows framed axes, far perspective and one view.
    const Check before[] = {{cmd::kStyleLightGrid, true},     {cmd::kStyleWireframe, false},
                            {cmd::kAxesFramed, true},         {cmd::kAxesBoxed, false},
                            {cmd::kResolutionLow, true},      {cmd::kResolutionMedium, false},
                            {cmd::kFarPerspective, true},     {cmd::kNoPerspective, false},
                            {cmd::kViewsOne, true},           {cmd::kViewsFour, false}};
    for (const Check& check : before) {
      QVERIFY2(commands.Action(check.id)->isChecked() == check.checked,
               qPrintable(QString::number(check.id)));
    }

    QVERIFY(commands.Trigger(cmd::kStyleWireframe));
    QVERIFY(commands.Trigger(cmd::kAxesBoxed));
    QVERIFY(commands.Trigger(cmd::kNearPerspective));
    QVERIFY(commands.Trigger(cmd::kViewsFour));
    QCOMPARE(graph.FillStyle(), kFillWireframe);
    QVERIFY(commands.Action(cmd::kStyleWireframe)->isChecked());
    QVERIFY(!commands.Action(cmd::kStyleLightGrid)->isChecked());
    QVERIFY(commands.Action(cmd::kAxesBoxed)->isChecked());
    QVERIFY(commands.Action(cmd::kNearPerspective)->isChecked());
    QVERIFY(!commands.Action(cmd::kFarPerspective)->isChecked());
    QVERIFY(commands.Action(cmd::kViewsFour)->isChecked());
    QVERIFY(document.IsModified());
    // A series is drawn at once and the graph keeps its viewpoint.
    shell::CPlot3DView* view = test::View3D(window);
    // A series of views is drawn at once instead of row by row.
    QVERIFY(!view->Drawing());
    QVERIFY(test::InkedPixels(view->Picture()) > 0);

    const double theta = graph.ViewTheta();
    // Rotate Left raises theta by π/18, that is 10°.
    QVERIFY(commands.Trigger(cmd::kRotateLeft));
    QVERIFY(std::abs(graph.ViewTheta() - theta - M_PI / 18) < 1e-12);

    // hover() puts the action's prompt into the status bar.
    commands.Action(cmd::kStyleLight)->hover();
    QCOMPARE(window.statusBar()->currentMessage(),
             QString("Draw the graph with lighting and without grid"));
    commands.Action(cmd::kAxesBoxed)->hover();
    QCOMPARE(window.statusBar()->currentMessage(), QString("Puts a cube around the graph"));
  }

  void the_prompts_of_the_table_are_those_of_the_menu() {
    // Every row of the 3D Plot menu must appear in the command table under a "3D Plot" place, with
    // the same prompt, a run function, and a check function exactly when the menu row has one;
    // when several match, the last one is kept.
    for (const Plot3DCommandRow& row : Plot3DMenu()) {
      const shell::CommandRow* found = nullptr;
      for (const shell::CommandRow& command : shell::CommandTable()) {
        if (command.id == row.id && command.place.starts_with("3D Plot")) found = &command;
      }
      QVERIFY2(found != nullptr, qPrintable(QString::number(row.id)));
      QCOMPARE(QString::fromUtf8(found->prompt.data(), found->prompt.size()),
               QString::fromUtf8(row.prompt.data(), row.prompt.size()));
      QVERIFY2(found->run != nullptr, qPrintable(QString::number(row.id)));
      QVERIFY2((found->checked != nullptr) == (row.checked != nullptr),
               qPrintable(QString::number(row.id)));
    }
  }

  void right_clicks_show_the_3d_plot_menu() {
    test::ProgramHome home;
    shell::MainWindow& window = home.Start().Window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    test::AddSurface(home.Running().Document(), "x+y");
    shell::CPlot3DView* view = test::View3D(window);
    QVERIFY(test::WaitForPicture(*view));

    QStringList seen;
    // Reads the texts of the open popup and closes it; it is scheduled before the event is sent
    // because the menu can be read only while it is open.
    auto closeAndRead = [&seen] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* action : menu->actions()) seen << action->text();
        menu->close();
      }
    };
    QTimer::singleShot(200, closeAndRead);
    QContextMenuEvent onView(QContextMenuEvent::Mouse, {40, 40}, view->mapToGlobal(QPoint(40, 40)));
    QApplication::sendEvent(view, &onView);
    QVERIFY2(seen.contains("Add 3D Graph") && seen.contains("Style") && seen.contains("Views") &&
                 seen.contains("Copy"),
             qPrintable(seen.join(',')));

    seen.clear();
    QTreeWidget& explorer = window.Explorer();
    QTreeWidgetItem* node = explorer.findItems("z = x+y", Qt::MatchExactly | Qt::MatchRecursive).value(0);
    QVERIFY(node != nullptr);
    // Scrolled into view so the centre of the item's rect lies inside the viewport.
    explorer.scrollToItem(node);
    const QPoint at = explorer.visualItemRect(node).center();
    QTimer::singleShot(200, closeAndRead);
    // Sent to the viewport, whose coordinates the item rect uses.
    QContextMenuEvent onNode(QContextMenuEvent::Mouse, at, explorer.viewport()->mapToGlobal(at));
    QApplication::sendEvent(explorer.viewport(), &onNode);
    QVERIFY2(seen.contains("Rotate") && seen.contains("Graph Properties...") &&
                 seen.contains("Remove..."),
             qPrintable(seen.join(',')));
  }

  void copy_puts_the_plot_on_the_clipboard_and_print_gives_one_page() {
    test::ProgramHome home;
    shell::MainWindow& window = home.Start().Window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    test::AddSurface(home.Running().Document(), "sin(x)*cos(y)");
    shell::CPlot3DView* view = test::View3D(window);
    QVERIFY(test::WaitForPicture(*view));
    // Cleared so that an image left from earlier cannot satisfy the checks.
    QApplication::clipboard()->clear();
    // The copy asks the plots' common question; a bitmap of a chosen size is answered.
    watchdog_->Expect([](QWidget& dialog) {
      QCOMPARE(dialog.objectName(), QString("CopyPlotDialog"));
      for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
        if (button->text() == "Bitmap" || button->text() == "Specify:") button->click();
      }
      dialog.findChild<QSpinBox*>("CopyWidth")->setValue(640);
      dialog.findChild<QSpinBox*>("CopyHeight")->setValue(400);
      static_cast<QDialog&>(dialog).accept();
    });
    view->setFocus();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    // True when every queued callback has been used, here the copy dialog's.
    QVERIFY(watchdog_->AllAnswered());
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(640, 400));
    // Converted because InkedPixels reads every scanline as 32-bit QRgb values.
    QVERIFY(test::InkedPixels(copied.convertToFormat(QImage::Format_RGB32)) > 0);

    shell::PrintSource* pages = window.Data().Provider(shell::ViewId::Plot3D)->Printing();
    QVERIFY(pages != nullptr);
    QTemporaryDir folder;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("plot.pdf"));
    shell::PrintRunner runner(0);
    // The empty callback only lets the progress dialog open without counting as unexpected.
    watchdog_->Expect([](QWidget&) {});  // the progress dialog
    QVERIFY(runner.PrintPages(*pages, printer, nullptr));
    // A PDF over 2000 bytes is taken as a page that was actually drawn.
    QVERIFY(QFileInfo(folder.filePath("plot.pdf")).size() > 2000);
  }

  // Two ways the graph can disappear: removed on its own, or dropped with a new project.
  void a_graph_gone_while_drawn_leaves_the_view_empty_data() {
    QTest::addColumn<bool>("newProject");
    QTest::newRow("removed") << false;
    QTest::newRow("a new project") << true;
  }

  void a_graph_gone_while_drawn_leaves_the_view_empty() {
    QFETCH(bool, newProject);
    test::ProgramHome home;
    shell::MainWindow& window = home.Start().Window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CMyDocument& document = home.Running().Document();
    // With no delete confirmation, RemoveSelectedItem opens no dialog that the watchdog would
    // flag.
    document.Settings().confirmDelete = 0;
    test::AddSurface(document, "x-y", 100);
    shell::CPlot3DView* view = test::View3D(window);
    // Gone while its rows are still being drawn.
    QVERIFY(view->Drawing());
    if (newProject) {
      document.DeleteContents();
      document.OnNewDocument();
    } else {
      document.RemoveSelectedItem();
    }
    // The pending drawing must still finish, leaving no graphs and a picture with no ink.
    QVERIFY(test::WaitForPicture(*view));
    QCOMPARE(document.Plot3D().GraphCount(), 0);
    QCOMPARE(test::InkedPixels(view->Picture()), 0);
  }

 private:
  // Recreated by init for every slot.
  std::unique_ptr<DialogWatchdog> watchdog_;
};

QTEST_MAIN(Plot3DViewTest)
#include "plot3d_view_test.moc"
