// The three graph-analysis dialogs as models: where they start from, what OK refuses and
// in which order, and what OK stores in the engine and hands to the command.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "graphing/analysis/one_curve_dialog_model.h"
#include "graphing/analysis/point_dialog_model.h"
#include "graphing/analysis/two_curve_dialog_model.h"
#include "graphing/graph_expression_check.h"
#include "graphing/plot2d.h"

namespace orvella {
namespace {

// Builds a graph on [-3, 3] with parameter "t" only for a parametric curve and hands it to the
// plot; AddOrReplace replaces by label, so calling this twice with the same expression leaves one
// graph.
void AddCurve(CPlot2D& plot, const std::string& expr, GraphType2D type) {
  auto graph = std::make_unique<CGraph2D>();
  graph->Set(expr, type == GraphType2D::kParametric ? "t" : "", type, -3.0, 3.0);
  plot.AddOrReplace(std::move(graph));
}

// A function plot over [-2, 5] holding x^2, a polar r = t, then sin(x).
class AnalysisDialogsTest : public test::EngineTest {
 protected:
  // The order fixes the indexes the tests select by: 0 is x^2, 1 the polar r = t, 2 sin(x). The x
  // range -2..5 is what the dialogs copy into min and max. Solver steps 300 and places 7 are the
  // engine values the refusal cases check stay untouched.
  AnalysisDialogsTest() {
    AddCurve(plot_, "x^2", GraphType2D::kRectangular);
    AddCurve(plot_, "t", GraphType2D::kPolar);
    AddCurve(plot_, "sin(x)", GraphType2D::kRectangular);
    plot_.range = {-2.0, 5.0, -10.0, 10.0};
    engine_.SetSolverSteps(300);
    engine_.SetSolverDecimalPlaces(7);
  }

  // The lambda answers whether a table name is taken by an exact, case-sensitive search of
  // tables_. It reads tables_ when called, so a test must fill tables_ before building the model
  // that picks a name.
  AnalysisContext Context(int selected, double pointerX = 0.0) {
    return {plot_, selected, pointerX, 7, [this](std::string_view name) {
              for (const std::string& taken : tables_) {
                if (taken == name) return true;
              }
              return false;
            }};
  }

  CPlot2D plot_;
  std::vector<std::string> tables_;
};

// Each value keeps only its leading digit, cut toward zero: 9.99 gives 9, not 10, and -46 gives
// -40, not -50. NaN comes back as 0.
TEST(PointerRoundingTest, PointerXIsRoundedTowardZeroToOneSignificantDigit) {
  struct Case {
    double pointer;
    double expected;
  };
  const Case cases[] = {
      {0.37, 0.3},
      {-46.0, -40.0},
      {0.3, 0.3},  // 0.3 / 0.1 would round it down to 0.2
      {9.99, 9.0},
      {123456.0, 100000.0},
      {-0.000456, -0.0004},
      {0.0, 0.0},
      {std::numeric_limits<double>::quiet_NaN(), 0.0},
  };
  // Streaming the pointer names the failing row.
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(RoundTowardZeroToOneDigit(c.pointer), c.expected) << c.pointer;
  }
}

TEST_F(AnalysisDialogsTest, PointDialogStartsFromTheSelectedGraphAndThePointer) {
  // Selecting graph 2 starts from sin(x), and pointer 3.7 rounds to 3.0. Expressions lists only
  // the rectangular graphs, so the polar one is absent.
  CPointDialogModel model(AnalysisMode::kTangent, Context(2, 3.7));
  EXPECT_EQ(model.Title(), "Draw tangent of function");
  EXPECT_EQ(model.HelpTopic(), "Analyze2DGraph.htm");
  EXPECT_EQ(model.Expressions(), (std::vector<std::string>{"x^2", "sin(x)"}));
  EXPECT_EQ(model.expression, "sin(x)");
  EXPECT_EQ(model.x, 3.0);
  // A polar graph selected gives no expression to start from.
  EXPECT_EQ(CPointDialogModel(AnalysisMode::kDifferentiate, Context(1)).expression, "");

  // The padding shows that the stored request holds the trimmed text.
  model.expression = "  x^3 ";
  model.x = 2.0;
  // ASSERT, so Request is never read after a refused OK.
  ASSERT_TRUE(model.Confirm(engine_).Passed());
  const AnalysisRequest request = model.Request();
  EXPECT_EQ(request.y1, "x^3");
  EXPECT_EQ(request.x, 2.0);
  // The tangent's domain is the plot's x range.
  EXPECT_EQ(request.min, -2.0);
  EXPECT_EQ(request.max, 5.0);
}

TEST_F(AnalysisDialogsTest, TwoCurveDialogStartsWithTheFollowingGraphOnlyForIntersections) {
  // With x^2 selected, y1 starts there and y2 would take the following graph. Choices ends with
  // the pseudo-entry "x-axis", which stands in wherever no later graph fits.
  CTwoCurveDialogModel intersections(AnalysisMode::kIntersections, Context(0), engine_);
  EXPECT_EQ(intersections.Title(), "Find intersections between two curves");
  EXPECT_EQ(intersections.y1, "x^2");
  // The graph after x^2 is polar: it cannot be y2.
  EXPECT_EQ(intersections.y2, "x-axis");
  EXPECT_EQ(intersections.Choices(), (std::vector<std::string>{"x^2", "sin(x)", "x-axis"}));
  // Polar graph 1 selected: the next graph, sin(x), becomes y2 for intersections. Area mode never
  // takes it, and graph 2 has no successor, so both fall back to "x-axis".
  EXPECT_EQ(CTwoCurveDialogModel(AnalysisMode::kIntersections, Context(1), engine_).y2, "sin(x)");
  EXPECT_EQ(CTwoCurveDialogModel(AnalysisMode::kArea, Context(1), engine_).y2, "x-axis");
  EXPECT_EQ(CTwoCurveDialogModel(AnalysisMode::kIntersections, Context(2), engine_).y2, "x-axis");

  // The interval starts from the plot's x range, and steps and accuracy from the engine's solver
  // settings.
  const IntervalFields& fields = intersections.fields;
  EXPECT_EQ(fields.min, -2.0);
  EXPECT_EQ(fields.max, 5.0);
  EXPECT_EQ(fields.steps, 300.0);
  EXPECT_EQ(fields.accuracy, 7.0);
}

// In each row every field before the expected one is valid, so the message shows which check runs
// first. The first row also has zero steps, yet y1 is reported, so expressions are checked before
// numbers. Sameness ignores case and spaces, including for "x-axis".
TEST_F(AnalysisDialogsTest, TwoCurveDialogRefusesInOrderAndChangesNothing) {
  struct Case {
    const char* y1;
    const char* y2;
    double steps;
    double accuracy;
    std::string message;
    AnalysisField field;
  };
  // Taken from the engine so the expectation follows its wording.
  const std::string unknownName = CCalcEngine::ErrorText(kUnrecognizedFunction);
  const Case cases[] = {
      {"", "x-axis", 0.0, 5, "Please select or enter an expression of x", AnalysisField::kY1},
      {"x^2", "  ", 200, 5, "Please select or enter an expression of x", AnalysisField::kY2},
      // Only x is on while a rectangular expression is tested.
      {"t^2", "x-axis", 200, 5, unknownName, AnalysisField::kY1},
      {"x^2", "y+1", 200, 5, unknownName, AnalysisField::kY2},
      {"x^2", "(x", 200, 5, CCalcEngine::ErrorText(kUnbalancedParenthesis), AnalysisField::kY2},
      {"sin(x)", " SIN(X) ", 200, 5, "The two equations must be different", AnalysisField::kY2},
      {"X-Axis", "x-axis", 200, 5, "The two equations must be different", AnalysisField::kY2},
      {"x^2", "x-axis", 0, 5, "Invalid parameter", AnalysisField::kSteps},
      {"x^2", "x-axis", 1.1e30, 5, "Invalid parameter", AnalysisField::kSteps},
      {"x^2", "x-axis", 200, -1, "Invalid parameter", AnalysisField::kAccuracy},
  };
  for (const Case& c : cases) {
    // A fresh model per row; after each refusal the engine still holds 300 steps and 7 places.
    CTwoCurveDialogModel model(AnalysisMode::kArea, Context(0), engine_);
    model.y1 = c.y1;
    model.y2 = c.y2;
    model.fields.steps = c.steps;
    model.fields.accuracy = c.accuracy;
    const FieldCheck check = model.Confirm(engine_);
    EXPECT_EQ(check.message, c.message) << c.y1 << " | " << c.y2;
    EXPECT_EQ(check.field, c.field) << c.y1 << " | " << c.y2;
    EXPECT_EQ(engine_.SolverSteps(), 300) << c.y1 << " | " << c.y2;
    EXPECT_EQ(engine_.SolverDecimalPlaces(), 7) << c.y1 << " | " << c.y2;
  }
}

TEST_F(AnalysisDialogsTest, TwoCurveOkStoresClampedSettingsAndReadsTheXAxisAsZero) {
  struct Case {
    double steps;
    double accuracy;
    int storedSteps;
    int storedPlaces;
  };
  const Case cases[] = {
      {1e30, 99, 10000, 2},  // the largest steps allowed; an accuracy past 16 reads as 2
      {0.5, 16, 1, 16},
      {250.9, 3.7, 250, 3},
  };
  for (const Case& c : cases) {
    CTwoCurveDialogModel model(AnalysisMode::kVolume, Context(0), engine_);
    // Padding and mixed case still match the x-axis entry, which the request carries as "0".
    model.y1 = " x-AXIS ";
    model.y2 = " sin(x) ";
    model.fields.min = 4.0;  // a reversed interval is the command's business
    model.fields.max = 1.0;
    model.fields.steps = c.steps;
    model.fields.accuracy = c.accuracy;
    ASSERT_TRUE(model.Confirm(engine_).Passed()) << c.steps;
    EXPECT_EQ(engine_.SolverSteps(), c.storedSteps) << c.steps;
    EXPECT_EQ(engine_.SolverDecimalPlaces(), c.storedPlaces) << c.steps;
    EXPECT_DOUBLE_EQ(engine_.Tolerance(), std::pow(10.0, -c.storedPlaces)) << c.steps;
    const AnalysisRequest request = model.Request();
    EXPECT_EQ(request.y1, "0");
    EXPECT_EQ(request.y2, "sin(x)");
    EXPECT_EQ(request.min, 4.0);
    EXPECT_EQ(request.max, 1.0);
  }
}

TEST_F(AnalysisDialogsTest, ValueTableDialogNamesTheTableAndCountsItsRows) {
  // Names 1 and 3 are taken, so the first free number, 2, is offered.
  tables_ = {"Value table 1", "Value table 3"};
  COneCurveDialogModel model(AnalysisMode::kValueTable, Context(0), engine_);
  EXPECT_EQ(model.Title(), "Generate value table");
  EXPECT_TRUE(model.ShowsTableName());
  EXPECT_FALSE(model.ShowsAccuracy());
  EXPECT_EQ(model.tableName, "Value table 2");
  EXPECT_EQ(model.fields.steps, 7.0);  // the project's value-table steps, not the engine's
  // In value-table mode choosing an expression renames the table after it.
  model.SelectExpression("sin(x)");
  EXPECT_EQ(model.tableName, "Value table of y = sin(x)");

  model.tableName = "  ";
  EXPECT_EQ(model.Confirm(engine_).message, "Required field missing");
  model.tableName = "Sines";
  // Above the limit the check fails on kSteps. 0.5 is refused below, and the engine's 300 steps
  // survive both refusals.
  model.fields.steps = 1e30;  // the dialog allows it; no table holds it
  const FieldCheck tooMany = model.Confirm(engine_);
  EXPECT_EQ(tooMany.message, "A value table has 1 to 1000000 rows");
  EXPECT_EQ(tooMany.field, AnalysisField::kSteps);
  model.fields.steps = 0.5;
  EXPECT_EQ(model.Confirm(engine_).field, AnalysisField::kSteps);
  EXPECT_EQ(engine_.SolverSteps(), 300);

  // Accepted 12.9 becomes 12 both in the engine and as the request's row count.
  model.fields.steps = 12.9;
  ASSERT_TRUE(model.Confirm(engine_).Passed());
  EXPECT_EQ(engine_.SolverSteps(), 12);
  const AnalysisRequest request = model.Request();
  EXPECT_EQ(request.rows, 12);
  EXPECT_EQ(request.tableName, "Sines");
  EXPECT_EQ(request.y1, "sin(x)");
}

TEST_F(AnalysisDialogsTest, OtherOneCurveDialogsKeepTheirNameWhenTheExpressionChanges) {
  // Zeros mode leaves the table name empty even after an expression is chosen; an infinite min is
  // refused on its own field.
  COneCurveDialogModel model(AnalysisMode::kZeros, Context(2), engine_);
  EXPECT_EQ(model.expression, "sin(x)");
  EXPECT_TRUE(model.ShowsAccuracy());
  model.SelectExpression("x^2");
  EXPECT_EQ(model.tableName, "");
  model.expression = "";
  EXPECT_EQ(model.Confirm(engine_).field, AnalysisField::kExpression);
  model.expression = "x^2";
  model.fields.min = std::numeric_limits<double>::infinity();
  EXPECT_EQ(model.Confirm(engine_).field, AnalysisField::kMin);
}

// kX allows only x, kXY x and y, and kT only t; z is refused in all of them. The final Run parses
// x, y, z and t together, so every check must restore all four variables afterwards.
TEST_F(AnalysisDialogsTest, GraphExpressionTestSwitchesEveryVariableBackOn) {
  EXPECT_EQ(CheckGraphExpression(engine_, "t*2", GraphVariables::kX), kUnrecognizedFunction);
  EXPECT_EQ(CheckGraphExpression(engine_, "x*y", GraphVariables::kXY), kNoError);
  EXPECT_EQ(CheckGraphExpression(engine_, "x", GraphVariables::kT), kUnrecognizedFunction);
  EXPECT_EQ(CheckGraphExpression(engine_, "t*z", GraphVariables::kT), kUnrecognizedFunction);
  EXPECT_EQ(Run("x+y+z+t").parseCode, kNoError);
}

}  // namespace
}  // namespace orvella
