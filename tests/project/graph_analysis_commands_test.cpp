// Graph analysis on the project document: which commands are enabled, and what OK of the
// dialogs and Draw Derivative do to the project: warnings, reports logged into the
// worksheet, tangents, derivatives and value tables added through the item commands.
#include "project/graph_analysis_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "project/document_fixture.h"

namespace orvella {
namespace {

class GraphAnalysisCommandsTest : public test::ConnectedDocumentTest {
 protected:
  // The fixture starts with y = x^2 drawn from 0 to 3 and the plot's x range set to 0 to 3.
  GraphAnalysisCommandsTest() {
    // Adding a graph selects it, as the explorer does.
    AddCurve("x^2", GraphType2D::kRectangular);
    document.FunctionPlot().range = {0.0, 3.0, -10.0, 10.0};
  }
  void AddCurve(const std::string& expr, GraphType2D type) {
    auto graph = std::make_unique<CGraph2D>();
    graph->Set(expr, "", type, 0.0, 3.0);
    ASSERT_TRUE(document.AddGraph(ItemKind::Graph2D, std::move(graph)));
  }
  // 1.4 is the position the analysis dialogs start from; the point dialog turns it into 1.
  AnalysisContext Context() { return MakeAnalysisContext(document, 1.4); }
  template <typename Model>
  FieldCheck Ok(const Model& model) {
    // Confirms the dialog the way OK does, answering questions from the scripted prompter and
    // showing reports in the fake window.
    return ConfirmAnalysisDialog(document, model, prompter, window);
  }

  test::FakeResultsWindow window;
};

TEST_F(GraphAnalysisCommandsTest, CommandsAreEnabledWhileA2DGraphIsSelected) {
  EXPECT_TRUE(GraphAnalysisEnabled(document));
  EXPECT_EQ(AnalysisDialogFor(document, kAnalyzeCommand), AnalysisMode::kAnalyze);
  EXPECT_EQ(AnalysisDialogFor(document, 32988), AnalysisMode::kCenterOfMass);
  EXPECT_EQ(AnalysisDialogFor(document, kDrawDerivativeCommand), std::nullopt);
  // The new table becomes the selected item, so no 2-D graph is selected any more.
  document.NewEmptyItem(ItemKind::DataTable);
  EXPECT_FALSE(GraphAnalysisEnabled(document));
  // "Analyze" now analyses the table's statistics.
  EXPECT_EQ(AnalysisDialogFor(document, kAnalyzeCommand), std::nullopt);

  std::set<int> ids;
  // Putting the ids in a set shows that no two commands share one.
  for (const GraphAnalysisCommand& command : kGraphAnalysisCommands) ids.insert(command.id);
  EXPECT_EQ(ids.size(), kGraphAnalysisCommands.size());
  EXPECT_FALSE(FindGraphAnalysisCommand(kDrawDerivativeCommand)->mode.has_value());
  EXPECT_EQ(FindGraphAnalysisCommand(kAnalyzeCommand)->mode, AnalysisMode::kAnalyze);
  EXPECT_EQ(FindGraphAnalysisCommand(32821)->label, "Value Table...");
  EXPECT_EQ(FindGraphAnalysisCommand(32780), nullptr);  // "Add 2D Graph..." is no analysis
}

TEST_F(GraphAnalysisCommandsTest, ReportGoesToTheResultsDisplayAndTheWorksheet) {
  // The area between x^2 and the default y2 = 0 over [0, 3] is 3^3 / 3 = 9.
  CTwoCurveDialogModel model(AnalysisMode::kArea, Context(), document.Engine());
  EXPECT_EQ(model.y1, "x^2");
  EXPECT_EQ(model.fields.max, 3.0);
  ASSERT_TRUE(Ok(model).Passed());
  EXPECT_EQ(window.shown, 1);
  EXPECT_EQ(window.rows[1].label, "Area between two curves");
  EXPECT_EQ(worksheet.Text(),
            "' Area between two curves\ny1 = x^2\ny2 = 0\nInverval: [0, 3]\nArea = 9\n");
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(GraphAnalysisCommandsTest, EngineFailureIsAWarningAndChangesNothing) {
  document.Report().title = "Earlier";
  CTwoCurveDialogModel model(AnalysisMode::kIntersections, Context(), document.Engine());
  // x^2+1 never meets y2 = 0, so the engine fails: the only outcome is a message, while the
  // report, the window and the worksheet stay untouched.
  model.y1 = "x^2+1";
  ASSERT_TRUE(Ok(model).Passed());
  EXPECT_EQ(prompter.messages, (std::vector<std::string>{"No solutions found"}));
  EXPECT_EQ(window.shown, 0);
  EXPECT_EQ(document.Report().title, "Earlier");
  EXPECT_EQ(worksheet.Text(), "");

  // Zeros report "None" without a word.
  COneCurveDialogModel zeros(AnalysisMode::kZeros, Context(), document.Engine());
  // x^2+1 has no real zero; that is reported as "None" without a message.
  zeros.expression = "x^2+1";
  ASSERT_TRUE(Ok(zeros).Passed());
  EXPECT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(document.Report().entries.back().text, "None");
}

TEST_F(GraphAnalysisCommandsTest, RefusedDialogLeavesEngineAndProjectAlone) {
  COneCurveDialogModel model(AnalysisMode::kExtrema, Context(), document.Engine());
  // Zero steps fail the check before any value reaches the engine, whose solver steps stay at 200.
  model.fields.steps = 0.0;
  const FieldCheck check = Ok(model);
  EXPECT_EQ(check.message, "Invalid parameter");
  EXPECT_EQ(window.shown, 0);
  EXPECT_EQ(document.Engine().SolverSteps(), 200);
}

TEST_F(GraphAnalysisCommandsTest, TangentIsAddedOverThePlotRangeAfterConfirmation) {
  CPointDialogModel model(AnalysisMode::kTangent, Context());
  EXPECT_EQ(model.x, 1.0);  // 1.4 rounded toward zero
  ASSERT_TRUE(Ok(model).Passed());
  CPlot2D& plot = document.FunctionPlot();
  ASSERT_EQ(plot.GraphCount(), 2);
  // At x = 1 the curve x^2 has slope 2 and value 1, so the tangent is y = 2*x - 1.
  EXPECT_EQ(plot.Graph(1).Label(), "y = 2*x-1");
  EXPECT_EQ(plot.Graph(1).DomainMin(), 0.0);
  EXPECT_EQ(plot.Graph(1).DomainMax(), 3.0);
  EXPECT_EQ(window.shown, 0);

  // The same tangent again asks before it replaces the first.
  prompter.answers.push_back({false, false});
  ASSERT_TRUE(Ok(model).Passed());
  ASSERT_EQ(prompter.questions.size(), 1u);
  EXPECT_NE(prompter.questions[0].find("Overwrite 2D graph y = 2*x-1?"), std::string::npos);
  EXPECT_EQ(plot.GraphCount(), 2);
}

TEST_F(GraphAnalysisCommandsTest, ValueTableIsAddedAndItsStepsAreKept) {
  COneCurveDialogModel model(AnalysisMode::kValueTable, Context(), document.Engine());
  EXPECT_EQ(model.fields.steps, kDefaultValueTableSteps);
  model.tableName = "Squares";
  // Four steps over [0, 3] give x = 0, 1, 2, 3; row 3 then holds x = 3 and 3^2 = 9.
  model.fields.steps = 4;
  ASSERT_TRUE(Ok(model).Passed());
  EXPECT_EQ(document.valueTableSteps, 4);
  ASSERT_EQ(document.Tables().Count(), 1);
  const CDataTable& table = document.Tables().At(0);
  EXPECT_EQ(table.Name(), "Squares");
  ASSERT_EQ(table.RowCount(), 4);
  EXPECT_EQ(table.Cell(0, 3), 3.0);
  EXPECT_EQ(table.Cell(1, 3), 9.0);

  // Declining to overwrite keeps the first table. The new table is selected now.
  COneCurveDialogModel again(AnalysisMode::kValueTable, Context(), document.Engine());
  // The steps come from the document's valueTableSteps; the expression is empty because the
  // selected item is now the table.
  EXPECT_EQ(again.fields.steps, 4.0);
  EXPECT_EQ(again.expression, "");
  again.expression = "x";
  // "squares" matches "Squares" regardless of case, which raises the overwrite question declined
  // here.
  again.tableName = "squares";
  again.fields.steps = 2;
  prompter.answers.push_back({false, false});
  ASSERT_TRUE(Ok(again).Passed());
  EXPECT_EQ(document.Tables().At(0).RowCount(), 4);
}

TEST_F(GraphAnalysisCommandsTest, DrawDerivativeAddsTheSymbolicDerivative) {
  // The derivative of x^2 is drawn dotted, in the colour of the curve it comes from.
  DrawDerivative(document, prompter);
  CPlot2D& plot = document.FunctionPlot();
  ASSERT_EQ(plot.GraphCount(), 2);
  EXPECT_EQ(plot.Graph(1).Label(), "y = 2*x");
  EXPECT_EQ(plot.Graph(1).Style(), kPenDot);
  EXPECT_EQ(plot.Graph(1).Colour(), plot.Graph(0).Colour());

  AddCurve("int(x)", GraphType2D::kRectangular);
  // int(x) cannot be differentiated: a message is shown, and only the int(x) graph itself was
  // added.
  DrawDerivative(document, prompter);
  EXPECT_EQ(prompter.messages, (std::vector<std::string>{"The function is not differentiable"}));
  EXPECT_EQ(plot.GraphCount(), 3);

  AddCurve("t", GraphType2D::kPolar);  // not rectangular: nothing happens
  DrawDerivative(document, prompter);
  // The four graphs are x^2, its derivative, int(x) and the polar t.
  EXPECT_EQ(plot.GraphCount(), 4);
  EXPECT_EQ(prompter.messages.size(), 1u);
}

}  // namespace
}  // namespace orvella
