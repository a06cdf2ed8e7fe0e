// The Data Analysis menu through its real dialogs: each run checks what the project holds
// afterwards (a logged report, a fitted graph, a new matrix, the user's library, options).
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <cmath>

#include "analysis/analysis_options.h"
#include "platform/text_editor.h"
#include "project/my_document.h"
#include "shell/commands/command_ids.h"
#include "shell/commands/command_set.h"
#include "shell/dialogs/analysis/compare_lists_dialog.h"
#include "shell/dialogs/analysis/initial_values_dialog.h"
#include "shell/dialogs/analysis/matrix_operation_dialog.h"
#include "shell/dialogs/analysis/preview_plot_view.h"
#include "shell/dialogs/analysis/regression_model_dialog.h"
#include "shell/main_window.h"
#include "shell/model/analysis_recent_fits.h"
#include "shell/options/data_analysis_options_page.h"
#include "shell/options/solve_options_page.h"
#include "shell/widgets/project_explorer.h"
#include "shell/shell_fixture.h"
#include "shell/shell_screenshot.h"

using namespace orvella;
using orvella::test::DialogWatchdog;
namespace cmd = orvella::shell::cmd;

namespace {

// A started program in a home of its own, with the watchdog on guard.
struct Session {
  // Members are built in this order, so the home exists before the watchdog, and the watchdog goes
  // first on destruction.
  test::ProgramHome home;
  DialogWatchdog watchdog;
  // Set by the constructor from home.Start(). After home.Close() it is stale, so a restarted
  // program must be taken from a new Start() call.
  shell::Program* program = nullptr;

  Session() { program = &home.Start(); }
  shell::MainWindow& Window() { return program->Window(); }
  CMyDocument& Document() { return program->Document(); }
  // Answers what the command set's Trigger answers. A dialog the command opens must already have
  // an answer queued on the watchdog.
  bool Trigger(int id) { return Window().Commands().Trigger(id); }
  std::string Worksheet() { return Document().Worksheet()->Text(); }

  // Searches the whole explorer tree for an exact label. A failed QVERIFY in a helper returns only
  // from the helper, so the test goes on without that selection.
  void Select(const QString& label) {
    const QList<QTreeWidgetItem*> found =
        Window().Explorer().findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY2(!found.isEmpty(), qPrintable(label));
    Window().Explorer().setCurrentItem(found.first());
  }

  void AddList(const std::string& name, std::initializer_list<double> values) {
    auto list = std::make_unique<CDataList>();
    list->SetName(name);
    for (double value : values) list->Append(value);
    QVERIFY(Document().AddList(std::move(list)));
  }

  // Builds an XY table with x in column 0 and y in column 1, rows counted from 0. y must be at
  // least as long as x, since only x's length is used.
  void AddTable(const std::string& name, const std::vector<double>& x,
                const std::vector<double>& y) {
    auto table = std::make_unique<CDataTable>();
    table->SetName(name);
    table->SetUpColumns(TableLayout::kXY, 2, static_cast<int>(x.size()));
    for (std::size_t row = 0; row < x.size(); ++row) {
      table->SetCell(0, static_cast<int>(row), x[row]);
      table->SetCell(1, static_cast<int>(row), y[row]);
    }
    QVERIFY(Document().AddTable(std::move(table)));
  }

  // Matrix cells are counted from 1, hence r + 1 and c + 1. rows must not be empty, and each row
  // is expected to be as long as the first.
  void AddMatrix(const std::string& name, const std::vector<std::vector<double>>& rows) {
    auto matrix = std::make_unique<CDataMatrix>();
    matrix->SetName(name);
    QCOMPARE(matrix->Resize(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()), false),
             kNoError);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (std::size_t c = 0; c < rows[r].size(); ++c) {
        matrix->SetCell(static_cast<int>(r + 1), static_cast<int>(c + 1), rows[r][c]);
      }
    }
    QVERIFY(Document().AddMatrix(std::move(matrix)));
  }

  // FindGraph gives a negative index when no graph has the label, so this returns null then. The
  // pointer is into the document's data plot.
  const CGraph2D* DataGraph(const std::string& label) {
    const int index = Document().DataPlot().FindGraph(label);
    return index < 0 ? nullptr : &Document().DataPlot().Graph(index);
  }
};

// y = 2 e^(0.5 x) at x = 0..5, which a*exp(b*x) fits exactly with a = 2 and b = 0.5.
void AddGrowthTable(Session& session) {
  // For example, x = 2 gives y = 2e, about 5.4366.
  std::vector<double> x;
  std::vector<double> y;
  for (int i = 0; i <= 5; ++i) {
    x.push_back(i);
    y.push_back(2.0 * std::exp(0.5 * i));
  }
  session.AddTable("Growth", x, y);
}

// Message boxes are seen as "title|text"; the title is the program's.
bool SawMessage(const DialogWatchdog& watchdog, const QString& text) {
  for (const QString& seen : watchdog.Seen()) {
    // Matched by the ending "|text" so that any title passes.
    if (seen.endsWith("|" + text)) return true;
  }
  return false;
}

const ReportEntry* Entry(const CResultReport& report, const std::string& label) {
  // The first entry with the label, or null. Callers that dereference it directly rely on the
  // label being there.
  for (const ReportEntry& entry : report.entries) {
    if (entry.label == label) return &entry;
  }
  return nullptr;
}

// The widget must really be a QDialog; the cast is not checked.
void Accept(QWidget& dialog) { static_cast<QDialog&>(dialog).accept(); }

// The steps of a dialog; a step that fails leaves the dialog open, so it is closed then.
template <typename Dialog>
DialogWatchdog::Answer Steps(std::function<void(Dialog&)> steps) {
  // static_cast is unchecked, so the answers must be queued in the order the dialogs open. The
  // dialog is rejected only if the steps left it visible, so a step that accepts or clicks OK ends
  // it normally.
  return [steps = std::move(steps)](QWidget& widget) {
    auto& dialog = static_cast<Dialog&>(widget);
    steps(dialog);
    if (dialog.isVisible()) dialog.reject();
  };
}

// Near the left end: a check box or radio button stretched by its layout takes clicks on
// its indicator and text only, not in its middle.
void Click(QAbstractButton* button) {
  QVERIFY(button != nullptr);
  // For example, a 100-pixel-wide button is clicked 8 pixels in and a 10-pixel one at 5, both at
  // half height.
  const QPoint nearLeft(qMin(8, button->width() / 2), button->height() / 2);
  QTest::mouseClick(button, Qt::LeftButton, {}, nearLeft);
}

// A click on a node of the model tree, its category opened first as a user would.
void ClickNode(QTreeWidget* tree, QTreeWidgetItem* item) {
  QVERIFY(item != nullptr);
  // Only the direct parent is expanded, so deeper nodes need their ancestors opened already.
  if (item->parent() != nullptr) item->parent()->setExpanded(true);
  // Scrolled first because an item out of view has no usable visual rectangle to click.
  tree->scrollToItem(item);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

QTreeWidgetItem* NodeNamed(QTreeWidget* tree, const QString& text) {
  const QList<QTreeWidgetItem*> found =
      tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.first();
}

// The label editor the tree opened, typed into and closed with `key`.
void TypeLabel(QTreeWidget* tree, const QString& text, Qt::Key key = Qt::Key_Return) {
  // Found as the tree's child: offscreen windows are not always active, so the focus
  // cannot be relied upon.
  QLineEdit* editor = nullptr;
  for (QLineEdit* child : tree->viewport()->findChildren<QLineEdit*>()) {
    // The last visible line edit under the viewport wins.
    if (child->isVisible()) editor = child;
  }
  QVERIFY2(editor != nullptr, "a label editor is open");
  // Selecting all first makes the typed text replace the default label. Return commits it, and
  // Escape cancels.
  editor->selectAll();
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, key);
  QApplication::processEvents();  // the tree commits the edit from its event queue
}

}  // namespace

// Each slot builds its own Session, so every test starts from a fresh program home.
class AnalysisDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void analyze_logs_the_list_report_into_the_worksheet() {
    Session s;
    s.AddList("Heights", {1, 2, 3, 4});
    s.AddList("Pair", {1, 2});
    s.Select("Heights");
    QString title;
    // Expect queues an answer that the watchdog gives to the next dialog it sees.
    s.watchdog.Expect([&title](QWidget& dialog) {
      title = dialog.windowTitle();
      Accept(dialog);
    });
    QVERIFY(s.Trigger(cmd::kAnalyze));
    QCOMPARE(title, QString("List Analysis"));
    const std::string text = s.Worksheet();
    QVERIFY2(text.find("' List Analysis") != std::string::npos, text.c_str());
    QVERIFY(text.find("    List: Heights") != std::string::npos);
    // The sample standard deviation of 1 to 4: the mean is 2.5, the squared deviations sum to 5, 5
    // / 3 is about 1.6667, and its square root is 1.29099444873581.
    QVERIFY(text.find("    Std Deviation: 1.29099444873581") != std::string::npos);

    s.Select("Pair");
    s.watchdog.Expect(DialogWatchdog::Press(QMessageBox::Ok));
    // With two values the command refuses and shows a message, answered here with OK.
    QVERIFY(s.Trigger(cmd::kAnalyze));
    QVERIFY(s.watchdog.Seen().last().endsWith(
        "|There are too few data points.  Please enter more data."));
    // No dialog came without a queued answer.
    QVERIFY(s.watchdog.Unexpected().isEmpty());
  }

  void compare_lists_follows_lengths_and_refuses_one_list_twice() {
    Session s;
    s.AddList("X", {1, 2, 3, 4});
    s.AddList("Y", {2, 4, 6, 8});
    s.AddList("Short", {1, 2, 3});
    s.Select("X");
    QVERIFY(s.Window().Commands().Action(cmd::kCompareLists)->isEnabled());
    s.watchdog.Expect(Steps<shell::CompareListsDialog>([](shell::CompareListsDialog& dialog) {
      QCheckBox* correlation = dialog.TestBox(ListComparison::kCorrelation);
      QCheckBox* kendall = dialog.TestBox(ListComparison::kKendallTau);
      // The combo lists X, Y and Short in the order they were added. Short has three values
      // against X's four, so the paired tests are disabled while the t-test stays.
      dialog.SecondList()->setCurrentIndex(2);  // Short: the paired tests go
      QVERIFY(!correlation->isEnabled());
      QVERIFY(dialog.TestBox(ListComparison::kStudentTTest)->isEnabled());
      dialog.SecondList()->setCurrentIndex(1);
      QVERIFY(correlation->isEnabled());
      Click(correlation);
      Click(kendall);
      test::SaveTourPicture(dialog, "33-compare-lists");
      QAbstractButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
      dialog.SecondList()->setCurrentIndex(0);  // X twice: refused, the dialog stays
      // Choosing X against itself shows a message from inside these steps, so the OK answer queued
      // after this one is the one given to it.
      Click(ok);
      QVERIFY(dialog.isVisible());
      dialog.SecondList()->setCurrentIndex(1);
      Click(ok);
    }));
    s.watchdog.Expect(DialogWatchdog::Press(QMessageBox::Ok));
    // Queued last, since the results dialog opens only after the comparison dialog is accepted.
    s.watchdog.Expect(Accept);  // the results
    QVERIFY(s.Trigger(cmd::kCompareLists));
    QVERIFY(s.watchdog.AllAnswered());
    QVERIFY(SawMessage(s.watchdog, "Please select two different lists to compare."));
    const std::string text = s.Worksheet();
    // Y is 2X, so both the correlation and Kendall's tau come out as 1. Chi Square was never
    // ticked, so it is absent from the report.
    QVERIFY2(text.find("    Correlation Coefficient = 1") != std::string::npos, text.c_str());
    QVERIFY(text.find("    Kendall's Tau = 1") != std::string::npos);
    QVERIFY(text.find("Chi Square") == std::string::npos);
  }

  void linear_fit_adds_the_fitted_graph_with_its_report() {
    Session s;
    s.AddTable("Line", {1, 2, 3}, {3, 5, 7});
    s.Select("Line");
    // No dialog opens for this fit. The points (1, 3), (2, 5), (3, 7) give y = 1 + 2x, and the
    // domain is the table's x range, 1 to 3.
    QVERIFY(s.Trigger(cmd::kFitToLine));
    const CGraph2D* graph = s.DataGraph("Linear fit - Straight line of Line");
    QVERIFY(graph != nullptr);
    QCOMPARE(graph->Expr1(), std::string("(1)+(2)*x"));
    QCOMPARE(graph->DomainMin(), 1.0);
    QCOMPARE(graph->DomainMax(), 3.0);
    QVERIFY(graph->DataTable() == &s.Document().Tables().At(0));
    QVERIFY(graph->Results() != nullptr);
    QCOMPARE(graph->Results()->title, std::string("Linear Fit of Line"));

    s.Select("Line");
    // The quadratic fit is taken by its offset from the straight-line command, and its graph is
    // added beside the linear one.
    QVERIFY(s.Trigger(cmd::kFitStraightLine + 4));  // quadratic
    QVERIFY(s.DataGraph("Linear fit - Quadratic of Line") != nullptr);
    QVERIFY(s.watchdog.Unexpected().isEmpty());
    s.Window().resize(1100, 760);
    QVERIFY(test::SaveTourPicture(s.Window(), "30-linear-fit-graphs"));
    s.Select("Line");
    // On a table, Analyze opens a results dialog. It is sized for the picture and rejected.
    s.watchdog.Expect([](QWidget& dialog) {
      dialog.resize(560, 420);
      test::SaveTourPicture(dialog, "32-table-analysis-results");
      static_cast<QDialog&>(dialog).reject();
    });
    QVERIFY(s.Trigger(cmd::kAnalyze));
    QVERIFY(s.watchdog.AllAnswered());
  }

  void nonlinear_fit_with_a_library_model_and_its_preview() {
    Session s;
    AddGrowthTable(s);
    s.Select("Growth");
    s.watchdog.Expect(Steps<shell::RegressionModelDialog>([](shell::RegressionModelDialog& dialog) {
      QTreeWidget* tree = dialog.Tree();
      QCOMPARE(tree->currentItem()->text(0), QString("Pre-defined"));
      // Select Model stays disabled until a model node is chosen.
      QVERIFY(!dialog.Button("Select Model")->isEnabled());
      QCOMPARE(NodeNamed(tree, "Classic equations")->childCount(), 14);
      QCOMPARE(NodeNamed(tree, "Polynomial Equations")->childCount(), 18);
      QCOMPARE(NodeNamed(tree, "Bacterial Growth")->childCount(), 2);
      QCOMPARE(dialog.Preview()->Plot().Curve().Expr1(), std::string("x"));

      ClickNode(tree, NodeNamed(tree, "Two site binding (hyperbola)"));
      // This model has no preview: the caption says so and the plot is hidden.
      QCOMPARE(dialog.PreviewCaption()->text(), QString("Preview not available"));
      QVERIFY(dialog.Preview()->isHidden());
      ClickNode(tree, NodeNamed(tree, "Exponential curve"));
      QCOMPARE(dialog.EquationBox()->text(), QString("a*exp(b*x)"));
      // A pre-defined model's equation is shown but cannot be edited.
      QVERIFY(!dialog.EquationBox()->isEnabled());
      QCOMPARE(dialog.PreviewCaption()->text(), QString("Preview:"));
      QVERIFY(dialog.Preview()->isVisible());
      QCOMPARE(dialog.Preview()->Plot().Curve().Expr1(), std::string("exp(x)"));
      ClickNode(tree, NodeNamed(tree, "Classic equations"));
      // Clicking a category keeps the last model's preview, and Rename stays off among pre-defined
      // entries.
      QCOMPARE(dialog.Preview()->Plot().Curve().Expr1(), std::string("exp(x)"));
      QVERIFY(!dialog.Button("Rename")->isEnabled());
      ClickNode(tree, NodeNamed(tree, "Exponential curve"));
      test::SaveTourPicture(dialog, "31-nonlinear-fit-model-library");
      Click(dialog.Button("Select Model"));
    }));
    QVERIFY(s.Trigger(cmd::kNonlinearFit));
    QVERIFY(s.watchdog.Unexpected().isEmpty());
    const CGraph2D* graph = s.DataGraph("Exponential curve Fit of Growth");
    QVERIFY(graph != nullptr && graph->Results() != nullptr);
    const CResultReport& report = *graph->Results();
    QCOMPARE(report.title, std::string("Nonlinear fit of Growth"));
    // The data follow a*exp(b*x) exactly, so the fit must find a = 2 and b = 0.5 to within 1e-6.
    QVERIFY(std::abs(Entry(report, "a")->value - 2.0) < 1e-6);
    QVERIFY(std::abs(Entry(report, "b")->value - 0.5) < 1e-6);
    // The fitted model goes to the front of the recent fits.
    QCOMPARE(s.Document().Settings().recentFits.front().name, std::string("Exponential curve"));

    // The model is offered again in "Recent Models", for another table, without the dialog.
    s.AddTable("Again", {0, 1, 2, 3}, {2, 2 * std::exp(0.5), 2 * std::exp(1.0), 2 * std::exp(1.5)});
    s.Select("Again");
    // The states are refreshed first so the recent-model action shows its text and visibility for
    // the current selection.
    s.Window().Commands().UpdateStates();
    QAction* recent = s.Window().Commands().Action(shell::kFirstRecentFitCommand);
    QCOMPARE(recent->text(), QString("1 Exponential curve"));
    // Only one model was fitted, so the second recent slot stays hidden.
    QVERIFY(!s.Window().Commands().Action(shell::kFirstRecentFitCommand + 1)->isVisible());
    QVERIFY(s.Trigger(shell::kFirstRecentFitCommand));
    QVERIFY(s.DataGraph("Exponential curve Fit of Again") != nullptr);
    // The recent fit ran without opening any dialog.
    QVERIFY(s.watchdog.Unexpected().isEmpty());
  }

  void initial_values_hold_a_parameter_constant() {
    Session s;
    AddGrowthTable(s);
    s.Select("Growth");
    s.watchdog.Expect(Steps<shell::RegressionModelDialog>([](shell::RegressionModelDialog& dialog) {
      ClickNode(dialog.Tree(), NodeNamed(dialog.Tree(), "Exponential curve"));
      // This opens the initial values dialog while the model dialog is still open, so that
      // dialog's answer, queued second, runs before Select Model is clicked.
      Click(dialog.Button("Initial Values..."));
      Click(dialog.Button("Select Model"));
    }));
    s.watchdog.Expect(Steps<shell::InitialValuesDialog>([](shell::InitialValuesDialog& dialog) {
      QCOMPARE(dialog.Row(0).label->text(), QString("a"));
      QCOMPARE(dialog.Row(1).label->text(), QString("b"));
      // The exponential model has parameters a and b only, so the third row is hidden.
      QVERIFY(dialog.Row(2).label->isHidden());
      QVERIFY2(!dialog.Row(1).value->isEnabled(), "Auto is on");
      Click(dialog.Row(1).constant);
      // Ticking Constant turns Auto off, which enables the value box.
      QVERIFY(!dialog.Row(1).autoValue->isChecked());
      QVERIFY(dialog.Row(1).value->isEnabled());
      dialog.Row(1).value->selectAll();
      QTest::keyClicks(dialog.Row(1).value, "0.5");
      test::SaveTourPicture(dialog, "34-initial-values");
      Accept(dialog);
    }));
    QVERIFY(s.Trigger(cmd::kNonlinearFit));
    QVERIFY(s.watchdog.Unexpected().isEmpty());
    const CGraph2D* graph = s.DataGraph("Exponential curve Fit of Growth");
    QVERIFY(graph != nullptr && graph->Results() != nullptr);
    const ReportEntry* held = Entry(*graph->Results(), "b (constant)");
    QVERIFY(held != nullptr);
    // The held parameter is reported under "b (constant)" with exactly the typed 0.5, while a is
    // still fitted to 2.
    QCOMPARE(held->value, 0.5);
    QVERIFY(std::abs(Entry(*graph->Results(), "a")->value - 2.0) < 1e-6);
  }

  void the_prompt_option_asks_for_initial_values_before_the_fit() {
    Session s;
    // Set on the document before the fit, so the initial values dialog opens right after a model
    // is chosen.
    s.Document().Settings().dataAnalysis.prompt = 1;
    AddGrowthTable(s);
    s.Select("Growth");
    const auto chooseExponential = [](shell::RegressionModelDialog& dialog) {
      ClickNode(dialog.Tree(), NodeNamed(dialog.Tree(), "Exponential curve"));
      Click(dialog.Button("Select Model"));
    };
    s.watchdog.Expect(Steps<shell::RegressionModelDialog>(chooseExponential));
    s.watchdog.Expect([](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); });
    QVERIFY(s.Trigger(cmd::kNonlinearFit));
    QCOMPARE(s.watchdog.Seen().last(), QString("InitialValuesDialog|Initial Values"));
    // Rejecting the initial values cancels the whole fit.
    QVERIFY2(s.DataGraph("Exponential curve Fit of Growth") == nullptr, "cancelled: no fit");

    s.Select("Growth");
    s.watchdog.Expect(Steps<shell::RegressionModelDialog>(chooseExponential));
    s.watchdog.Expect(Accept);
    // The same steps with the initial values accepted now add the fitted graph.
    QVERIFY(s.Trigger(cmd::kNonlinearFit));
    QVERIFY(s.DataGraph("Exponential curve Fit of Growth") != nullptr);
    QVERIFY(s.watchdog.Unexpected().isEmpty());
  }

  void the_user_library_is_edited_and_kept_for_the_next_start() {
    Session s;
    AddGrowthTable(s);
    s.Select("Growth");
    s.watchdog.Expect(Steps<shell::RegressionModelDialog>([](shell::RegressionModelDialog& dialog) {
      QTreeWidget* tree = dialog.Tree();
      Click(dialog.Button("New Category..."));
      TypeLabel(tree, "Growth models");
      QCOMPARE(tree->currentItem()->text(0), QString("Growth models"));
      Click(dialog.Button("Add..."));
      TypeLabel(tree, "Mine");
      QCOMPARE(tree->currentItem()->text(0), QString("Mine"));
      QVERIFY(dialog.EquationBox()->isEnabled());
      // An empty equation cannot be left.
      ClickNode(tree, NodeNamed(tree, "Pre-defined"));
      QCOMPARE(tree->currentItem()->text(0), QString("Mine"));
      QTest::keyClicks(dialog.EquationBox(), "a*exp(b*x)");
      ClickNode(tree, NodeNamed(tree, "Pre-defined"));
      QCOMPARE(tree->currentItem()->text(0), QString("Pre-defined"));
      // A second category may not take the first one's name in other letters.
      Click(dialog.Button("New Category..."));
      TypeLabel(tree, "GROWTH models");
      // After the name clash the tree opens the label editor again. The Escape that follows
      // cancels it, keeping the default name with its two spaces.
      QTest::qWait(50);  // the label edit starts again
      TypeLabel(tree, "", Qt::Key_Escape);
      QCOMPARE(tree->currentItem()->text(0), QString("New Category  1"));
      Click(dialog.Button("Remove..."));
      QVERIFY(NodeNamed(tree, "New Category  1") == nullptr);
      // Escape closes the model dialog without a choice, so nothing is fitted.
      QTest::keyClick(&dialog, Qt::Key_Escape);
    }));
    // The three message answers are queued in the order the steps raise them.
    s.watchdog.Expect(DialogWatchdog::Press(QMessageBox::Ok));   // "Please enter an equation."
    s.watchdog.Expect(DialogWatchdog::Press(QMessageBox::Ok));   // the name clash
    s.watchdog.Expect(DialogWatchdog::Press(QMessageBox::Yes));  // "Delete Category"
    QVERIFY(s.Trigger(cmd::kNonlinearFit));
    QVERIFY2(s.watchdog.Unexpected().isEmpty(), qPrintable(s.watchdog.Unexpected()));
    const QStringList& seen = s.watchdog.Seen();
    QVERIFY(SawMessage(s.watchdog, "Please enter an equation."));
    QVERIFY(SawMessage(s.watchdog,
                       "Category GROWTH models already exists.  Please provide a different name."));
    QVERIFY(seen.contains(
        "Delete Category|This will delete category New Category  1 and all the equations it "
        "contains.  Proceed?"));
    QVERIFY2(s.DataGraph("Mine Fit of Growth") == nullptr, "cancelled: nothing fitted");

    // Cleared so that Close meets no save question and returns true.
    s.Document().SetModifiedFlag(false);  // no save question on the way out
    QVERIFY(s.home.Close());
    shell::Program& again = s.home.Start();
    // The restarted program's document holds the library the first program edited in the same
    // home.
    const EquationLibrary& kept = again.Document().UserLibrary();
    QCOMPARE(kept.CategoryCount(), 1);
    QCOMPARE(kept.Categories()[0].name, std::string("Growth models"));
    QCOMPARE(kept.Categories()[0].models.at(0).name, std::string("Mine"));
    QCOMPARE(kept.Categories()[0].models.at(0).equation, std::string("a*exp(b*x)"));
  }

  void matrix_operation_adds_the_product() {
    Session s;
    s.AddMatrix("A", {{1, 2, 3}, {4, 5, 6}});
    s.AddMatrix("B", {{1, 0}, {0, 1}, {1, 1}});
    s.Select("A");
    s.watchdog.Expect(Steps<shell::MatrixOperationDialog>([](shell::MatrixOperationDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QString("Perform matrix operation"));
      QVERIFY(dialog.OperationButton(MatrixOperation::kAdd)->isChecked());
      Click(dialog.OperationButton(MatrixOperation::kMultiply));
      // The second matrix starts on A, so the default result name pairs A with itself.
      QCOMPARE(dialog.ResultName()->text(), QString("Product of A and A"));
      // A is 2 x 3, and 3 columns against A's 2 rows cannot be multiplied. The message that
      // follows is answered by the OK queued below.
      Click(dialog.ExecuteButton());  // 2 x 3 by 2 x 3: refused, the dialog stays
      QVERIFY(dialog.isVisible());
      dialog.SecondMatrix()->setCurrentIndex(1);
      QCOMPARE(dialog.ResultName()->text(), QString("Product of A and B"));
      test::SaveTourPicture(dialog, "35-matrix-operation");
      Click(dialog.ExecuteButton());
    }));
    s.watchdog.Expect(DialogWatchdog::Press(QMessageBox::Ok));
    QVERIFY(s.Trigger(cmd::kMatrixOperations));
    QVERIFY(SawMessage(s.watchdog,
                       "The number of columns in the first matrix must be the same as the number "
                       "of rows in the second matrix for this operation."));
    const int index = s.Document().Matrices().IndexOf("Product of A and B");
    QVERIFY(index >= 0);
    const CDataMatrix& product = s.Document().Matrices().At(index);
    QCOMPARE(product.Rows(), 2);
    QCOMPARE(product.Columns(), 2);
    // For A times B: cell (1, 1) is 1*1 + 2*0 + 3*1 = 4, and cell (2, 2) is 4*0 + 5*1 + 6*1 = 11.
    QCOMPARE(product.Cell(1, 1), 4.0);
    QCOMPARE(product.Cell(2, 2), 11.0);
  }

  void matrix_commands_add_results_and_write_the_determinant() {
    Session s;
    s.AddMatrix("M", {{2, 0}, {0, 4}});
    s.Select("M");
    QVERIFY(s.Trigger(cmd::kInverseMatrix));
    const int inverse = s.Document().Matrices().IndexOf("Inverse of M");
    QVERIFY(inverse >= 0);
    // M is diagonal with 2 and 4, so its inverse has 1/4 = 0.25 at (2, 2).
    QCOMPARE(s.Document().Matrices().At(inverse).Cell(2, 2), 0.25);
    s.Select("M");
    QVERIFY(s.Trigger(cmd::kEigenvalues));
    QVERIFY(s.Document().Matrices().IndexOf("EigenValues of M") >= 0);
    s.Select("M");
    QVERIFY(s.Trigger(cmd::kDeterminant));
    // The determinant 2 * 4 = 8 is written to the worksheet, not stored as a matrix.
    QVERIFY2(s.Worksheet().find("Determinant of matrix M = 8") != std::string::npos,
             s.Worksheet().c_str());
    s.Select("M");
    s.watchdog.Expect(DialogWatchdog::Press(QMessageBox::Ok));
    // M is 2 x 2, but solving needs one column more than rows, so the command refuses with a
    // message.
    QVERIFY(s.Trigger(cmd::kSolveMatrix));
    QVERIFY(s.watchdog.Seen().last().endsWith(
        "|The number of columns must be equal to the number of rows plus one"));
  }

  void options_pages_store_the_analysis_and_solver_settings() {
    Session s;
    s.watchdog.Expect([](QWidget& sheet) {
      auto* pages = sheet.findChild<QTabWidget*>();
      auto* analysis = qobject_cast<shell::DataAnalysisOptionsPage*>(pages->currentWidget());
      QVERIFY2(analysis != nullptr, "opened on the Data Analysis page");
      // Variance starts ticked and average does not, so the single click below turns average on.
      QVERIFY(analysis->StatisticBox(kReportVariance)->isChecked());
      Click(analysis->StatisticBox(kReportAverage));
      analysis->MaxIterations()->setValue(250);
      analysis->FitMethod()->setCurrentIndex(1);
      Click(analysis->Prompt());
      test::SaveTourPicture(sheet, "36-options-data-analysis");
      auto* solve = sheet.findChild<shell::SolveOptionsPage*>();
      pages->setCurrentWidget(solve);
      solve->IntervalMin()->selectAll();
      QTest::keyClicks(solve->IntervalMin(), "-10");
      solve->IntervalMax()->selectAll();
      // The box refuses the letter, so its text stays 1e3, which is stored as 1000.
      QTest::keyClicks(solve->IntervalMax(), "1e3x");  // the letter cannot be typed
      QCOMPARE(solve->IntervalMax()->text(), QString("1e3"));
      solve->Steps()->setValue(400);
      test::SaveTourPicture(sheet, "37-options-solve");
      Accept(sheet);
    });
    QVERIFY(s.Trigger(cmd::kAnalysisOptions));
    const DocumentSettings& settings = s.Document().Settings();
    QVERIFY(settings.dataAnalysis.outputBits & kReportAverage);
    QCOMPARE(settings.dataAnalysis.maxIterations, 250);
    QCOMPARE(settings.dataAnalysis.fitMethod, 1);
    QCOMPARE(settings.dataAnalysis.prompt, 1);
    QCOMPARE(settings.solverDefaults.min, -10.0);
    QCOMPARE(settings.solverDefaults.max, 1000.0);
    QCOMPARE(settings.solverDefaults.steps, 400);
    // Accepting also writes the settings to the home; ReadInt answers 0 when a key is missing.
    QCOMPARE(s.home.ReadInt("DataAnalysis", "MaxIters", 0), 250);
    QCOMPARE(s.home.ReadInt("SolverModel", "Steps", 0), 400);
  }
};

// QTEST_MAIN supplies main(). The class is declared with Q_OBJECT in this source, so its generated
// moc file is included after it.
QTEST_MAIN(AnalysisDialogsTest)
#include "analysis_dialogs_test.moc"
