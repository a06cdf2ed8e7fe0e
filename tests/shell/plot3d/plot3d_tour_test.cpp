// The 3-D plot in the tour: a surface in each of the six drawing styles, a perspective
// series, and the two dialogs, pictured in build/tour/.
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include "shell/commands/command_ids.h"
#include "shell/commands/command_set.h"
#include "shell/main_window.h"
#include "shell/plot3d/plot3d_test_support.h"
#include "shell/shell_fixture.h"
#include "shell/shell_screenshot.h"

using namespace orvella;
using orvella::test::DialogWatchdog;
using orvella::test::SaveTourPicture;
namespace cmd = orvella::shell::cmd;

// One slot drives the program as a user would and saves a picture of each step under a numbered
// name.
class Plot3DTourTest : public QObject {
  Q_OBJECT

 private slots:
  void surfaces_in_every_style_and_a_perspective_series() {
    test::ProgramHome home;
    DialogWatchdog watchdog;
    shell::Program& program = home.Start();
    shell::MainWindow& window = program.Window();
    // A fixed window size keeps the saved pictures the same size on every run.
    window.resize(1100, 760);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    shell::CommandSet& commands = window.Commands();

    // The Add 3D Graph dialog is only pictured and cancelled; the graph itself is added by
    // AddSurface below.
    watchdog.Expect([](QWidget& dialog) {
      SaveTourPicture(dialog, "60-add-3d-graph-dialog");
      static_cast<QDialog&>(dialog).reject();
    });
    QVERIFY(commands.Trigger(cmd::kAdd3DGraph));

    test::AddSurface(program.Document(), "(2-y^2+x^2)*exp(1-x^2-y^2/4)", 50);
    shell::CPlot3DView* view = test::View3D(window);
    QVERIFY(test::WaitForPicture(*view));
    QVERIFY(SaveTourPicture(window, "61-3d-graph-selected"));
    // Shows the 3-D plot alone before the styles are pictured.
    QVERIFY(commands.Trigger(cmd::kShowPlot3DOnly));
    struct Style {
      int command;
      const char* picture;
    };
    const Style styles[] = {
        {cmd::kStyleWireframe, "62-3d-wireframe"},
        {cmd::kStyleHiddenLine, "63-3d-hidden-line"},
        {cmd::kStyleSolidGrid, "64-3d-solid-with-grid"},
        {cmd::kStyleSolid, "65-3d-solid-without-grid"},
        {cmd::kStyleLightGrid, "66-3d-light-gradient-with-grid"},
        {cmd::kStyleLight, "67-3d-light-gradient-without-grid"},
    };
    // Each style is triggered, drawn to the end, checked for any ink, and only then saved.
    for (const Style& style : styles) {
      QVERIFY(commands.Trigger(style.command));
      QVERIFY(test::WaitForPicture(*view));
      QVERIFY(test::InkedPixels(view->Picture()) > 0);
      QVERIFY(SaveTourPicture(window, style.picture));
    }

    QVERIFY(commands.Trigger(cmd::kAxesBoxed));
    QVERIFY(commands.Trigger(cmd::kViewsSix));
    QVERIFY(test::WaitForPicture(*view));
    QVERIFY(SaveTourPicture(window, "68-3d-perspective-series"));

    // The Plot Options page is pictured, then its font button opens the axis font dialog, which
    // the next expectation pictures; both are cancelled.
    watchdog.Expect([](QWidget& dialog) {
      SaveTourPicture(dialog, "69-3d-plot-options");
      QTest::mouseClick(dialog.findChild<QWidget*>("font"), Qt::LeftButton);
      static_cast<QDialog&>(dialog).reject();
    });
    watchdog.Expect([](QWidget& dialog) {
      SaveTourPicture(dialog, "69a-3d-axis-font");
      static_cast<QDialog&>(dialog).reject();
    });
    QVERIFY(commands.Trigger(cmd::kPlot3DOptions));
    // Empty when every dialog that opened had a queued expectation.
    QVERIFY(watchdog.Unexpected().isEmpty());
  }
};

QTEST_MAIN(Plot3DTourTest)
#include "plot3d_tour_test.moc"
