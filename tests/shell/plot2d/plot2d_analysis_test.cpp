// The graph analyses of the "2D Plot" menu through their dialogs and the "Results" dialog.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "project/my_document.h"
#include "shell/commands/command_ids.h"
#include "shell/commands/command_set.h"
#include "shell/main_window.h"
#include "shell/views/data_window.h"
#include "shell/views/plot2d/plot2d_slot.h"
#include "shell/views/plot2d/plot2d_view.h"
#include "shell/widgets/project_explorer.h"
#include "shell/shell_fixture.h"
#include "shell/shell_screenshot.h"

using namespace orvella;
using orvella::test::DialogWatchdog;

namespace {

// Presses Ok on the dialog's first QDialogButtonBox; the dialog must have a button box with an Ok
// button.
void ClickOk(QWidget& dialog) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// Uses the QLineEdit of this object name when there is one, clearing it so the typed text replaces
// what the dialog filled in; otherwise the QComboBox of that name gets the text set in one step.
void Type(QWidget& dialog, const char* box, const QString& text) {
  auto* line = dialog.findChild<QLineEdit*>(box);
  if (line == nullptr) {
    auto* list = dialog.findChild<QComboBox*>(box);
    list->setEditText(text);
    return;
  }
  line->clear();
  QTest::keyClicks(line, text);
}

}  // namespace

class Plot2DAnalysisTest : public QObject {
  Q_OBJECT

 private:
  // Starts the program at 1000 by 700 and adds each expression as a rectangular graph on [-10,
  // 10]. It then selects the first graph by its label, "y = " plus the expression, so the analyses
  // have a graph to work on. The list must not be empty.
  void StartWithGraphs(std::initializer_list<const char*> expressions) {
    shell::Program& program = home_->Start();
    program.Window().resize(1000, 700);
    QTest::qWaitForWindowExposed(&program.Window());
    for (const char* expression : expressions) {
      auto graph = std::make_unique<CGraph2D>();
      graph->Set(expression, "", GraphType2D::kRectangular, -10, 10);
      program.Document().AddGraph(ItemKind::Graph2D, std::move(graph));
    }
    auto& explorer = program.Window().Explorer();
    explorer.SelectNode(explorer.FindItemNode(
        ItemKind::Graph2D, "y = " + std::string(*expressions.begin())));
  }
  CMyDocument& Document() { return home_->Running().Document(); }
  // Refreshes command states so the caller reads a current enabled flag. It then returns the
  // action with exactly this text from the top-level "2D Plot" menu, ignoring mnemonic ampersands
  // in menu titles, or null when there is none.
  QAction* PlotMenuAction(const QString& text) {
    Commands().UpdateStates();
    for (QAction* menu : home_->Running().Window().menuBar()->actions()) {
      if (menu->text().remove('&') != "2D Plot" || menu->menu() == nullptr) continue;
      for (QAction* action : menu->menu()->actions()) {
        if (action->text() == text) return action;
      }
    }
    return nullptr;
  }
  shell::CommandSet& Commands() { return home_->Running().Window().Commands(); }

  std::unique_ptr<test::ProgramHome> home_;

 private slots:
  // QtTest calls init before and cleanup after each test slot, so every test gets a new program.
  void init() { home_ = std::make_unique<test::ProgramHome>(); }
  void cleanup() { home_.reset(); }

  // With no graph, Find Zeros is disabled. A second program, started only after the first is
  // destroyed, selects a graph and has all five analyses enabled.
  void analyses_are_enabled_only_for_a_selected_graph() {
    home_->Start();
    Commands().UpdateStates();
    QVERIFY(!Commands().Action(shell::cmd::kFindZeros)->isEnabled());
    home_.reset();
    home_ = std::make_unique<test::ProgramHome>();
    StartWithGraphs({"x^2"});
    Commands().UpdateStates();
    for (int id : {shell::cmd::kFindZeros, shell::cmd::kIntegrate, shell::cmd::kDifferentiate,
                   shell::cmd::kDrawDerivative, shell::cmd::kValueTable}) {
      QVERIFY2(Commands().Action(id)->isEnabled(), qPrintable(QString::number(id)));
    }
  }

  // The derivative becomes the plot's second graph, drawn with the dot pen and listed in the
  // explorer under its label.
  void draw_derivative_adds_the_dotted_derivative() {
    StartWithGraphs({"x^3"});
    QVERIFY(Commands().Trigger(shell::cmd::kDrawDerivative));
    const CPlot2D& plot = Document().FunctionPlot();
    QCOMPARE(plot.GraphCount(), 2);
    QCOMPARE(plot.Graph(1).Style(), kPenDot);
    QVERIFY(home_->Running().Window().Explorer().FindItemNode(ItemKind::Graph2D,
                                                              plot.Graph(1).Label()) != kNoNode);
  }

  // The first handler runs the whole area dialog. Its first Ok uses a second curve equal to the
  // selected one except for letter case, and is refused by a message box that the second
  // expectation answers while ClickOk waits. Then the x-axis over [0, 3] is accepted, and the
  // third expectation closes the Results dialog.
  void two_equal_curves_are_refused_and_the_report_is_shown() {
    DialogWatchdog watchdog;
    StartWithGraphs({"x^2-4", "x+1"});
    QString title;
    watchdog.Expect([&](QWidget& dialog) {
      title = dialog.windowTitle();
      Type(dialog, "Y2", "X^2-4");  // differs only in case
      ClickOk(dialog);
      Type(dialog, "Y2", "x-axis");
      Type(dialog, "Min", "0");
      Type(dialog, "Max", "3");
      ClickOk(dialog);
    });
    watchdog.Expect(DialogWatchdog::Press(QMessageBox::Ok));
    watchdog.Expect([](QWidget& results) {
      test::SaveTourPicture(results, "plot2d-07-area-report");
      static_cast<QDialog&>(results).accept();
    });
    QVERIFY(Commands().Trigger(shell::cmd::kFindArea));
    QTRY_VERIFY(watchdog.AllAnswered());
    QCOMPARE(title, QString("Find area between two curves"));
    // Seen()[0] is the area dialog, so entry 1 is the refusal, whose message follows a '|'.
    QVERIFY2(watchdog.Seen()[1].endsWith("|The two equations must be different"),
             qPrintable(watchdog.Seen().join("\n")));
    const CResultReport& report = Document().Report();
    QCOMPARE(QString::fromStdString(report.title), QString("Area between two curves"));
    bool areaFound = false;
    for (const ReportEntry& entry : report.entries) {
      // The x-axis, chosen as the second curve, is reported as y2 = 0.
      if (entry.label == "y2 = ") QCOMPARE(QString::fromStdString(entry.text), QString("0"));
      if (entry.label == "Area = ") {
        areaFound = true;
        // |x^2-4| over [0, 3]: 16/3 below the axis and 7/3 above.
        QVERIFY(std::abs(entry.value - 23.0 / 3.0) < 1e-4);
      }
    }
    QVERIFY(areaFound);
    QCOMPARE(watchdog.Unexpected(), QString());
  }

  void analyze_report_picture_and_tangent_graph() {
    DialogWatchdog watchdog;
    StartWithGraphs({"x^3-3*x"});
    watchdog.Expect([](QWidget& dialog) {
      Type(dialog, "Min", "-3");
      Type(dialog, "Max", "3");
      ClickOk(dialog);
    });
    watchdog.Expect([&](QWidget& results) {
      test::SaveTourPicture(results, "plot2d-08-graph-analysis-report");
      test::SaveTourPicture(home_->Running().Window(), "plot2d-09-analysis-over-the-window");
      static_cast<QDialog&>(results).accept();
    });
    // "Analyze" of the data-analysis menu has the same number; this is the 2D Plot menu's.
    QAction* analyze = PlotMenuAction("Analyze...");
    QVERIFY(analyze != nullptr && analyze->isEnabled());
    analyze->trigger();
    QTRY_VERIFY(watchdog.AllAnswered());
    QCOMPARE(QString::fromStdString(Document().Report().title), QString("Graph Analysis: "));

    watchdog.Expect([](QWidget& dialog) {
      Type(dialog, "X", "2");
      ClickOk(dialog);
    });
    QVERIFY(Commands().Trigger(shell::cmd::kDrawTangent));
    QTRY_VERIFY(watchdog.AllAnswered());
    QCOMPARE(Document().FunctionPlot().GraphCount(), 2);
    // For x^3-3*x at x = 2: f(2) = 8-6 = 2 and f'(2) = 3*4-3 = 9, so the tangent is 9*(x-2)+2 =
    // 9*x-16.
    QCOMPARE(QString::fromStdString(Document().FunctionPlot().Graph(1).Expr1()),
             QString("9*x-16"));
    QCOMPARE(watchdog.Unexpected(), QString());
  }
};

// QTEST_MAIN runs each private slot as a test; the included moc file holds the Q_OBJECT code for a
// class declared in this .cpp file.
QTEST_MAIN(Plot2DAnalysisTest)
#include "plot2d_analysis_test.moc"
