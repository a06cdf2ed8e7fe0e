// The graph-analysis commands run from confirmed requests: the reports row by row, the
// failures each command shows or swallows, the tangent and derivative graphs, value tables,
// and the accuracy of every integral against closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "engine/evaluation_budget.h"
#include "engine_fixture.h"
#include "graphing/analysis/derived_graphs.h"
#include "graphing/analysis/run_analysis.h"
#include "worksheet/result_report.h"

namespace orvella {
namespace {

// Appears in the closed forms of the volume and surface cases below.
constexpr double kPi = std::numbers::pi;

class AnalysisCommandsTest : public test::EngineTest {
 protected:
  // Fills one request and runs it on the fixture's engine. Rows and the table name keep the
  // request's defaults. x serves the commands that work at a point; those commands pass 0 for min
  // and max.
  AnalysisOutcome RunCommand(AnalysisMode mode, const std::string& y1, const std::string& y2,
                             double min, double max, double x = 0.0) {
    AnalysisRequest request;
    request.mode = mode;
    request.y1 = y1;
    request.y2 = y2;
    request.min = min;
    request.max = max;
    request.x = x;
    return RunAnalysis(engine_, request);
  }
  // For single-curve commands, y2 is left empty.
  AnalysisOutcome RunOne(AnalysisMode mode, const std::string& y, double min, double max) {
    return RunCommand(mode, y, "", min, max);
  }
  std::string Text(const AnalysisOutcome& outcome) {
    // Reports render in the engine's result format, so UseFourPlaces determines how the point
    // values print.
    return ReportText(outcome.report, engine_.ResultFormat());
  }
  // Points print in the result format; four places keep the texts free of round-off.
  void UseFourPlaces() { engine_.ResultFormat() = CNumberFormat(NumberFormatType::Number, 4); }
};

TEST_F(AnalysisCommandsTest, AreaAgainstTheXAxisReportsTheZeroCurve) {
  const AnalysisOutcome outcome = RunCommand(AnalysisMode::kArea, "x^2", "0", 0.0, 3.0);
  ASSERT_EQ(outcome.code, kNoError);
  const CResultReport& report = outcome.report;
  EXPECT_EQ(report.title, "Area between two curves");
  ASSERT_EQ(report.entries.size(), 4u);
  EXPECT_EQ(report.entries[1].label + report.entries[1].text, "y2 = 0");
  EXPECT_EQ(report.entries[2].label + report.entries[2].text, "Inverval: [0, 3]");
  EXPECT_EQ(report.entries[3].label, "Area = ");
  // The integral of x^2 from 0 to 3 is 27/3 = 9.
  EXPECT_NEAR(report.entries[3].value, 9.0, 9e-5);
}

TEST_F(AnalysisCommandsTest, IntegralKeepsItsSignWhereTheAreaDoesNot) {
  // x lies below x^2+1 on [0, 1]: 1/2 - (1/3 + 1).
  const AnalysisOutcome integral = RunCommand(AnalysisMode::kIntegrate, "x", "x^2+1", 0.0, 1.0);
  const AnalysisOutcome area = RunCommand(AnalysisMode::kArea, "x", "x^2+1", 0.0, 1.0);
  ASSERT_EQ(integral.code, kNoError);
  ASSERT_EQ(area.code, kNoError);
  EXPECT_EQ(integral.report.title, "Integrate between two curves");
  EXPECT_EQ(integral.report.entries.back().label, "Integral = ");
  // The integral of x-(x^2+1) over [0,1] is 1/2-1/3-1 = -5/6. The area is its magnitude, 5/6.
  EXPECT_NEAR(integral.report.entries.back().value, -5.0 / 6.0, 1e-5);
  EXPECT_NEAR(area.report.entries.back().value, 5.0 / 6.0, 1e-5);
}

TEST_F(AnalysisCommandsTest, IntersectionsListEveryMeetingPointOrFailWithNone) {
  UseFourPlaces();
  const AnalysisOutcome meeting = RunCommand(AnalysisMode::kIntersections, "x^2", "x+2", -3.0, 3.0);
  ASSERT_EQ(meeting.code, kNoError);
  // x^2 = x+2 means x^2-x-2 = 0, so x is -1 or 2, with y = 1 and y = 4.
  EXPECT_EQ(Text(meeting),
            "' Intersections between curves: \n"
            "y1 = x^2\n"
            "y2 = x+2\n"
            "Inverval: [-3, 3]\n"
            "Intersections found: 2\n"
            "(x = -1.0000, y = 1.0000)\n"
            "(x = 2.0000, y = 4.0000)");

  const AnalysisOutcome apart = RunCommand(AnalysisMode::kIntersections, "x^2+1", "0", -3, 3);
  // x^2+1 never reaches 0. For intersections, finding no points is a failure code with an empty
  // report, not a "None" row.
  EXPECT_EQ(apart.code, kNoSolutionsFound);
  EXPECT_TRUE(apart.report.entries.empty());
  EXPECT_TRUE(ReportsFailures(AnalysisMode::kIntersections));
}

TEST_F(AnalysisCommandsTest, ZerosReportNoneAndListARootOnAStepBoundaryOnce) {
  UseFourPlaces();
  const AnalysisOutcome none = RunOne(AnalysisMode::kZeros, "x^2+1", -2.0, 2.0);
  // Zeros, unlike intersections, reports finding none as kNoError with the text "None".
  ASSERT_EQ(none.code, kNoError);
  EXPECT_EQ(Text(none), "' Zeros of function\ny = x^2+1\nInterval: [-2, 2]\nZeros found: None");
  EXPECT_FALSE(ReportsFailures(AnalysisMode::kZeros));

  // 0 is the end of the 100th of 200 sub-intervals and the start of the 101st.
  const AnalysisOutcome boundary = RunOne(AnalysisMode::kZeros, "x", -1.0, 1.0);
  // [-1, 1] in 200 steps of 0.01 puts 0 on a shared boundary, yet it is listed only once.
  EXPECT_EQ(Text(boundary),
            "' Zeros of function\ny = x\nInterval: [-1, 1]\nZeros found: 1\n"
            "(x = 0.0000, y = 0.0000)");
  // A reversed interval makes the search fail, which counts as no roots.
  EXPECT_EQ(RunOne(AnalysisMode::kZeros, "x", 1.0, -1.0).report.entries.back().text, "None");
}

TEST_F(AnalysisCommandsTest, ExtremaAreSortedByTheLeftNeighbour) {
  UseFourPlaces();
  const AnalysisOutcome cubic = RunOne(AnalysisMode::kExtrema, "x^3-3*x", -3.0, 3.0);
  // The derivative 3x^2-3 vanishes at ±1; f(-1) = 2 is the maximum and f(1) = -2 the minimum.
  EXPECT_EQ(Text(cubic),
            "' Extrema of function\ny = x^3-3*x\nInterval: [-3, 3]\n"
            "Maxima found: 1\n(x = -1.0000, y = 2.0000)\n"
            "Minima found: 1\n(x = 1.0000, y = -2.0000)");

  // x^3 is stationary at 0 without an extremum: its derivative's double root lies on a
  // step boundary, and f(0) > f(-0.01) makes it a maximum.
  const AnalysisOutcome inflection = RunOne(AnalysisMode::kExtrema, "x^3", -1.0, 1.0);
  EXPECT_EQ(Text(inflection),
            "' Extrema of function\ny = x^3\nInterval: [-1, 1]\n"
            "Maxima found: 1\n(x = 0.0000, y = 0.0000)\nMinima found: None");
}

TEST_F(AnalysisCommandsTest, AnalyzeReportsBothBlocksAndSwallowsFailures) {
  UseFourPlaces();
  const AnalysisOutcome parabola = RunOne(AnalysisMode::kAnalyze, "x^2-1", -2.0, 2.0);
  // x^2-1 has zeros at ±1 and its only extremum at 0, a minimum of -1.
  EXPECT_EQ(Text(parabola),
            "' Graph Analysis: \ny = x^2-1\nInterval: [-2, 2]\n"
            "Zeros found: 2\n(x = -1.0000, y = 0.0000)\n(x = 1.0000, y = 0.0000)\n"
            "Maxima found: None\nMinima found: 1\n(x = 0.0000, y = -1.0000)");

  // INT has no derivative rule and a step function has no sign change to bracket.
  const AnalysisOutcome steps = RunOne(AnalysisMode::kAnalyze, "int(x)+0.5", 0.2, 3.0);
  EXPECT_EQ(steps.code, kNoError);
  // On [0.2, 3], int(x)+0.5 takes only the values 0.5, 1.5, 2.5 and 3.5. Both blocks therefore
  // read "None", and the command still succeeds.
  EXPECT_EQ(Text(steps),
            "' Graph Analysis: \ny = int(x)+0.5\nInterval: [0.2, 3]\n"
            "Zeros found: None\nMaxima found: None\nMinima found: None");
}

TEST_F(AnalysisCommandsTest, DifferentiateReportsTheNumericalDerivative) {
  const AnalysisOutcome outcome = RunCommand(AnalysisMode::kDifferentiate, "x^3", "", 0, 0, 2.0);
  ASSERT_EQ(outcome.code, kNoError);
  const CResultReport& report = outcome.report;
  EXPECT_EQ(report.title, "Differentiate function");
  ASSERT_EQ(report.entries.size(), 3u);
  EXPECT_EQ(report.entries[0].label + report.entries[0].text, "y = x^3");
  EXPECT_EQ(report.entries[1].label, "at x = ");
  EXPECT_EQ(report.entries[1].value, 2.0);
  // d/dx x^3 = 3x^2, which is 12 at x = 2; the 1e-4 tolerance allows for the numerical derivative.
  EXPECT_NEAR(report.entries[2].value, 12.0, 1e-4);
  // ln fails for x ≤ 0, and the engine's code is passed through unchanged.
  EXPECT_EQ(RunCommand(AnalysisMode::kDifferentiate, "ln(x)", "", 0, 0, -1.0).code,
            kNonPositiveLogarithm);
}

TEST_F(AnalysisCommandsTest, TangentTextsParseAgainInEitherConvention) {
  struct Case {
    const char* curve;
    double x;
    const char* expected;
  };
  // The expected text is slope*x plus intercept, where the intercept is f(x0)-slope*x0. For x^2/2
  // at 1.5: slope 1.5, f = 1.125, intercept 1.125-2.25 = -1.125.
  const Case cases[] = {
      {"x^2", 1.0, "2*x-1"},
      {"x^2+1", 0.0, "0*x+1"},
      {"x^2*(-1)", 0.0, "0*x+0"},  // the intercept -0 must not print as "+-0"
      {"x^2/2", 1.5, "1.5*x-1.125"},
  };
  for (const Case& c : cases) {
    const AnalysisOutcome outcome = RunCommand(AnalysisMode::kTangent, c.curve, "", -4, 6, c.x);
    ASSERT_EQ(outcome.code, kNoError) << c.curve;
    ASSERT_TRUE(outcome.graph) << c.curve;
    EXPECT_EQ(outcome.graph->Expr1(), c.expected) << c.curve;
    // Each tangent text must parse again as an expression.
    EXPECT_EQ(Run(c.expected).parseCode, kNoError) << c.curve;
  }
  const AnalysisOutcome tangent = RunCommand(AnalysisMode::kTangent, "x^2", "", -4, 6, 1.0);
  // The tangent graph spans the request's [min, max], not just the point, and it carries no
  // report.
  EXPECT_EQ(tangent.graph->Type(), GraphType2D::kRectangular);
  EXPECT_EQ(tangent.graph->DomainMin(), -4.0);
  EXPECT_EQ(tangent.graph->DomainMax(), 6.0);
  EXPECT_EQ(tangent.graph->Colour(), kAutomatic);
  EXPECT_TRUE(tangent.report.entries.empty());

  ScopedConvention comma(kFrenchConvention);
  // Under the comma convention, decimals print with ',', so the text still parses in that
  // convention.
  EXPECT_EQ(TangentExpression(1.5, -1.125), "1,5*x-1,125");
  // sqrt fails at -1 before any tangent is formed.
  EXPECT_EQ(RunCommand(AnalysisMode::kTangent, "sqrt(x)", "", -4, 6, -1.0).code,
            kNegativeSquareRoot);
}

TEST_F(AnalysisCommandsTest, DerivativeGraphCopiesTheLookAndIsDotted) {
  CGraph2D curve;
  curve.Set("x^2", "", GraphType2D::kRectangular, -1.0, 4.0);
  curve.SetColour(0x00ff00);
  curve.SetWidth(3);
  std::unique_ptr<CGraph2D> derivative;
  ASSERT_EQ(MakeDerivativeGraph(curve, derivative), kNoError);
  // The derivative of x^2 is printed symbolically as 2*x. Colour, width and domain are copied, and
  // only the pen changes to dotted.
  EXPECT_EQ(derivative->Label(), "y = 2*x");
  EXPECT_EQ(derivative->Style(), kPenDot);
  EXPECT_EQ(derivative->Colour(), 0x00ff00);
  EXPECT_EQ(derivative->Width(), 3);
  EXPECT_EQ(derivative->DomainMin(), -1.0);
  EXPECT_EQ(derivative->DomainMax(), 4.0);

  // Under the same name the derivative would replace the graph it came from.
  curve.SetName("Path");
  ASSERT_EQ(MakeDerivativeGraph(curve, derivative), kNoError);
  // A named curve gives its derivative the name with a prime.
  EXPECT_EQ(derivative->Label(), "Path'");

  curve.Set("int(x)", "", GraphType2D::kRectangular, -1.0, 4.0);
  // INT has no derivative rule, so no derivative graph is made.
  EXPECT_EQ(MakeDerivativeGraph(curve, derivative), kInvalidFunction);
}

TEST_F(AnalysisCommandsTest, ValueTableRowsThatFailReadZero) {
  AnalysisRequest request;
  request.mode = AnalysisMode::kValueTable;
  request.y1 = "1/(x-0.5)";
  request.min = 0.0;
  request.max = 1.0;
  request.rows = 3;
  request.tableName = "Poles";
  const AnalysisOutcome outcome = RunAnalysis(engine_, request);
  ASSERT_EQ(outcome.code, kNoError);
  const CDataTable& table = *outcome.table;
  EXPECT_EQ(table.Name(), "Poles");
  EXPECT_EQ(table.Layout(), TableLayout::kXY);
  ASSERT_EQ(table.RowCount(), 3);
  // Three rows over [0, 1] sit at 0, 0.5 and 1. The middle row hits the pole, and both its x and y
  // cells read 0, not 0.5.
  const double expected[3][2] = {{0.0, -2.0}, {0.0, 0.0}, {1.0, 2.0}};
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(table.Cell(0, row), expected[row][0]) << row;
    EXPECT_EQ(table.Cell(1, row), expected[row][1]) << row;
  }

  // One row has no spacing; it lies at the start.
  request.y1 = "x+1";
  request.rows = 1;
  const AnalysisOutcome single = RunAnalysis(engine_, request);
  // A single row lies at min = 0, where x+1 = 1.
  EXPECT_EQ(single.table->Cell(0, 0), 0.0);
  EXPECT_EQ(single.table->Cell(1, 0), 1.0);
  // The width of this interval overflows; its rows do not.
  request.min = -1e308;
  request.max = 1e308;
  request.rows = 3;
  const AnalysisOutcome wide = RunAnalysis(engine_, request);
  // max-min is 2e308, beyond the double range, yet the rows still land at -1e308, 0 and 1e308.
  EXPECT_EQ(wide.table->Cell(0, 0), -1e308);
  EXPECT_EQ(wide.table->Cell(0, 1), 0.0);
  EXPECT_EQ(wide.table->Cell(0, 2), 1e308);
  request.rows = 2'000'000;
  // Two million rows are refused as a bad argument before any evaluation.
  EXPECT_EQ(RunAnalysis(engine_, request).code, kBadArgument);
  // No value anywhere on the interval: the failure, not a table of zeros.
  request.y1 = "sqrt(x-10)";
  request.min = 0.0;
  request.max = 1.0;
  request.rows = 5;
  const AnalysisOutcome nowhere = RunAnalysis(engine_, request);
  // Every sample of sqrt(x-10) on [0, 1] fails, so the engine's code is returned and no table is
  // made.
  EXPECT_EQ(nowhere.code, kNegativeSquareRoot);
  EXPECT_FALSE(nowhere.table);
}

// Commands over an expression that runs routines of its own share one evaluation budget:
// here each value of the sum costs 1000 evaluations.
TEST_F(AnalysisCommandsTest, LongCommandsEndWhenTheBudgetIsSpent) {
  // At 1000 evaluations per value, 5000 allows only about five values of the costly expression.
  SetEvaluationBudget(5000);
  const std::string costly = "fsum(x, 1, 1000)/1000-0.5";
  EXPECT_EQ(RunCommand(AnalysisMode::kIntersections, costly, "0", -1, 1).code,
            kMaxIterationsExceeded);
  EXPECT_EQ(RunCommand(AnalysisMode::kArea, costly, "0", -1, 1).code, kMaxIterationsExceeded);
  // Zeros swallows the exhausted budget and reports "None" instead of the code.
  EXPECT_EQ(RunOne(AnalysisMode::kZeros, costly, -1, 1).report.entries.back().text, "None");
  AnalysisRequest table;
  table.mode = AnalysisMode::kValueTable;
  table.y1 = costly;
  table.rows = 1000;
  // min and max keep the request's defaults; a thousand rows need far more than 5000 evaluations.
  EXPECT_EQ(RunAnalysis(engine_, table).code, kMaxIterationsExceeded);
  // The budget is the command's, not the session's: a cheap command runs afterwards.
  EXPECT_EQ(RunCommand(AnalysisMode::kArea, "x^2", "0", 0, 3).code, kNoError);
  // Restoring the default keeps the smaller budget from leaking into later tests.
  SetEvaluationBudget(kDefaultEvaluationBudget);
}

TEST_F(AnalysisCommandsTest, CenterOfMassOfCancellingAreasIsRefused) {
  // On [-1, 1], the signed areas of x cancel to 0, and the centre divides by that area.
  EXPECT_EQ(RunCommand(AnalysisMode::kCenterOfMass, "x", "0", -1.0, 1.0).code, kDivisionByZero);
}

TEST_F(AnalysisCommandsTest, EngineFailuresLeaveNoReport) {
  // sqrt(x) fails left of 0 and the closed method samples -1.
  const AnalysisOutcome outcome = RunCommand(AnalysisMode::kIntegrate, "sqrt(x)", "0", -1, 1);
  EXPECT_EQ(outcome.code, kNegativeSquareRoot);
  EXPECT_TRUE(outcome.report.entries.empty());
  EXPECT_EQ(outcome.report.title, "");
  // Arc length needs a derivative of x!, which has none, so it fails with kInvalidFunction.
  EXPECT_EQ(RunOne(AnalysisMode::kArcLength, "x!", 0, 1).code, kInvalidFunction);
}

TEST_F(AnalysisCommandsTest, BoundXIsLeftAsItWas) {
  BoundVariables()[kBoundX].value = 42.0;
  RunCommand(AnalysisMode::kArea, "x^2", "0", 0.0, 3.0);
  // Bound x holds 42 again after the command, even though the command varied x.
  EXPECT_EQ(BoundVariables()[kBoundX].value, 42.0);
}

// The centre's text in the general format, read back.
void ReadPoint(const std::string& text, double& x, double& y) {
  // sscanf returns 2 only when both numbers are read. ASSERT is usable here because the function
  // returns void.
  ASSERT_EQ(std::sscanf(text.c_str(), "(x = %lf, y = %lf)", &x, &y), 2) << text;
}

TEST_F(AnalysisCommandsTest, IntegralsMeetAnAccuracyOfTenPlaces) {
  engine_.SetSolverDecimalPlaces(10);
  struct Case {
    const char* what;
    AnalysisMode mode;
    const char* y1;
    const char* y2;
    double min;
    double max;
    double expected;
  };
  // The closed forms: e-1; 1/2-1/3 = 1/6; a cone of radius 0.5*4 = 2 has volume π·4·4/3; a washer
  // gives π(2²-1²)·3 = 9π; a sphere has surface 4π·2²; the arc of x^2 is √5/2+asinh(2)/4.
  const Case cases[] = {
      {"integral of e^x", AnalysisMode::kIntegrate, "exp(x)", "0", 0, 1, std::exp(1.0) - 1},
      {"area between x and x^2", AnalysisMode::kArea, "x", "x^2", 0, 1, 1.0 / 6},
      {"cone of radius 2 and height 4", AnalysisMode::kVolume, "0.5*x", "0", 0, 4,
       kPi * 2 * 2 * 4 / 3},
      {"washer of radii 2 and 1, 3 long", AnalysisMode::kVolume, "2", "1", 0, 3, kPi * (4 - 1) * 3},
      {"sphere of radius 2", AnalysisMode::kSurface, "sqrt(4-x^2)", "", -2, 2, 4 * kPi * 4},
      {"parabola's arc", AnalysisMode::kArcLength, "x^2", "", 0, 1,
       std::sqrt(5.0) / 2 + std::asinh(2.0) / 4},
  };
  for (const Case& c : cases) {
    const AnalysisOutcome outcome = RunCommand(c.mode, c.y1, c.y2, c.min, c.max);
    ASSERT_EQ(outcome.code, kNoError) << c.what;
    // The tolerance is relative to the expected value, and every expected value here is positive.
    EXPECT_NEAR(outcome.report.entries.back().value, c.expected, 1e-9 * c.expected) << c.what;
  }

  // The triangle under 2-x on [0, 2] has its centroid at a third of each leg.
  const AnalysisOutcome triangle = RunCommand(AnalysisMode::kCenterOfMass, "2-x", "0", 0, 2);
  ASSERT_EQ(triangle.code, kNoError);
  EXPECT_EQ(triangle.report.title, "Center of mass of bounded area");
  EXPECT_EQ(triangle.report.entries.back().label, "Center of mass: ");
  double x = 0.0;
  double y = 0.0;
  // The triangle with vertices (0,0), (2,0) and (0,2) has its centroid at the mean of the
  // vertices, (2/3, 2/3).
  ReadPoint(triangle.report.entries.back().text, x, y);
  EXPECT_NEAR(x, 2.0 / 3, 1e-9);
  EXPECT_NEAR(y, 2.0 / 3, 1e-9);
}

}  // namespace
}  // namespace orvella
