// The nonlinear fit: its model (parameters, derivatives, validation), the
// Levenberg-Marquardt run with held parameters and its limits, the trust-region method, the
// final Gauss-Newton steps, the report, the "Initial Values" dialog model, the recent
// models and the "Nonlinear Fit..." command.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/gauss_newton_polish.h"
#include "analysis/initial_values_model.h"
#include "analysis/levenberg_marquardt.h"
#include "analysis/nonlinear_fit.h"
#include "analysis/nonlinear_model.h"
#include "project/document_fixture.h"
#include "engine/bound_variables.h"
#include "engine/symbol_store.h"
#include "engine/user_names.h"
#include "platform/fake/memory_settings_store.h"
#include "project/my_document.h"
#include "project/nonlinear_fit_command.h"
#include "table_fixture.h"

namespace orvella {
namespace {

using test::MakeXYTable;

// y = 2 e^(0.5 x) at x = 0..5: the exponential model's exact solution is a = 2, b = 0.5.
CDataTable ExponentialTable() {
  // Six exact points x = 0..5 with y = 2e^(0.5x), so a fit of a*exp(b*x) should reach a chi-square
  // of essentially zero.
  std::vector<double> x;
  std::vector<double> y;
  for (int i = 0; i <= 5; ++i) {
    x.push_back(i);
    y.push_back(2.0 * std::exp(0.5 * i));
  }
  CDataTable table = MakeXYTable(x, y);
  // The name "Growth" is what the report title, the result text and the fitted graph's name are
  // built from in the tests below.
  table.SetName("Growth");
  return table;
}

// Each test gets a fresh table and fit. The table is declared before the fit, so it is built first
// and destroyed after the fit that holds its address.
class NonlinearFitTest : public ::testing::Test {
 protected:
  NonlinearFitTest() {
    // Reset before the fit is bound so every test starts from the same engine variables.
    ResetBoundVariables();
    fit.SetTable(&table);
  }

  CDataTable table = ExponentialTable();
  NonlinearFit fit;
};

// Each equation is checked alone by ValidateFitEquation, with no table or fit involved, against
// the code it must give.
TEST(NonlinearModelTest, ValidationCodes) {
  struct Case {
    const char* equation;
    CalcError code;
  };
  const Case cases[] = {
      {"a*exp(b*x)", kNoError},
      {"a*X+b", kNoError},           // x in any case
      {"a*b", kVariableXRequired},   // no x
      {"a*x+y", kReservedName},      // y, z and t are bound variables of their own
      {"t*x", kReservedName},
      {"3*x", kFitParameterRequired},
      {"a*x!", kInvalidFunction},    // no derivative rule for the factorial
      {"a*(x", kUnbalancedParenthesis},
  };
  // The equation is streamed on failure so the failing case is named.
  for (const Case& c : cases) {
    EXPECT_EQ(ValidateFitEquation(c.equation), c.code) << c.equation;
  }
}

// "c" comes first in the text, so it is parameter 0 even though "a" sorts earlier.
TEST(NonlinearModelTest, ParametersInOrderOfFirstAppearanceWithTheirDerivatives) {
  ResetBoundVariables();
  NonlinearModel model;
  ASSERT_EQ(model.Load("c*x+a*exp(b*x)"), kNoError);
  ASSERT_EQ(model.ParameterCount(), 3);
  EXPECT_EQ(model.ParameterName(0), "c");
  EXPECT_EQ(model.ParameterName(1), "a");
  EXPECT_EQ(model.ParameterName(2), "b");
  // The other parameters are variables of the derivative engine, not constants.
  EXPECT_EQ(model.DerivativeText(2), "a*exp(b*x)*x");

  // With c = 1, a = 2 and b = 0.5 at x = 2, the value is 1*2 + 2e^1. The gradient is (x, e^(bx), a
  // e^(bx) x) = (2, e, 4e).
  const std::vector<double> values = {1.0, 2.0, 0.5};
  model.SetParameters(values);
  double y = 0.0;
  std::vector<double> gradient(3);
  ASSERT_EQ(model.Value(2.0, y), kNoError);
  ASSERT_EQ(model.Gradient(2.0, gradient), kNoError);
  EXPECT_DOUBLE_EQ(y, 2.0 + 2.0 * std::exp(1.0));
  EXPECT_DOUBLE_EQ(gradient[0], 2.0);
  EXPECT_DOUBLE_EQ(gradient[1], std::exp(1.0));
  EXPECT_DOUBLE_EQ(gradient[2], 2.0 * std::exp(1.0) * 2.0);
}

TEST(NonlinearModelTest, OutOfRangeIsToleratedOtherErrorsAreNot) {
  ResetBoundVariables();
  NonlinearModel model;
  ASSERT_EQ(model.Load("exp(a*x)"), kNoError);
  double y = 0.0;
  std::vector<double> gradient(1);
  // exp(1000) overflows a double. The model still reports no error and gives y as 1e300, so the
  // fit can back away from the step.
  model.SetParameters(std::vector<double>{1000.0});
  EXPECT_EQ(model.Value(1.0, y), kNoError);
  EXPECT_EQ(y, 1e300);
  EXPECT_EQ(model.Gradient(1.0, gradient), kNoError);

  // Loading a new equation into the same model replaces the old one. ln(-1) is a real domain
  // error, and it is returned rather than absorbed.
  ASSERT_EQ(model.Load("ln(a)*x"), kNoError);
  model.SetParameters(std::vector<double>{-1.0});
  EXPECT_EQ(model.Value(1.0, y), kNonPositiveLogarithm);
}

// The surrounding spaces are trimmed from the stored equation. No initial value is set, so both
// parameters start automatically.
TEST_F(NonlinearFitTest, ExponentialFitFromAutomaticStart) {
  ASSERT_EQ(fit.SetEquation("  a*exp(b*x) "), kNoError);
  EXPECT_EQ(fit.Equation(), "a*exp(b*x)");
  fit.SetModelName("Exponential");
  ASSERT_EQ(fit.Run(), kNoError);
  EXPECT_NEAR(fit.FittedValue(0), 2.0, 1e-9);
  EXPECT_NEAR(fit.FittedValue(1), 0.5, 1e-9);
  // After the run, InitialValue reports the automatic start actually used (1.5 and 1.82), not the
  // default of 1.
  EXPECT_DOUBLE_EQ(fit.InitialValue(0), 1.5);
  EXPECT_DOUBLE_EQ(fit.InitialValue(1), 1.82);
  EXPECT_GT(fit.Uncertainty(0), 0.0);
  EXPECT_LT(fit.ChiSquare(), 1e-12);
  EXPECT_GT(fit.Iterations(), 10);  // ten quiet steps end the fit

  // General format with 5 digits; the interval text at entries[11] must be formatted the same way.
  CResultReport report;
  fit.FillReport(report, CNumberFormat(NumberFormatType::General, 5));
  EXPECT_EQ(report.title, "Nonlinear fit of Growth");
  EXPECT_EQ(report.resultText, "Exponential Fit of Growth");
  EXPECT_EQ(report.columnWidths[0], 200);
  EXPECT_EQ(report.columnWidths[1], 400);
  // Each row as indent + label + kind (n number, i integer, t text).
  std::vector<std::string> rows;
  for (const ReportEntry& entry : report.entries) {
    // The enum value is cast to an index into "nit", which assumes the kinds run number, integer,
    // text as 0, 1, 2.
    const char kind = "nit"[static_cast<int>(entry.kind)];
    rows.push_back((entry.indented ? "  " : "") + entry.label + "|" + kind);
  }
  // Nineteen entries. Counting from 0, entry 1 is the table name, 3 the equation, 11 a's interval,
  // 14 and 15 the initial values, and 17 the iteration count.
  const std::vector<std::string> expected = {
      "|t",           "Data Table: |t",  "Fit Model: |t",
      "Fit Equation: |t", "Fit Results: |t", "  a|n",
      "  b|n",        "Uncertainties: |t", "  a|n",
      "  b|n",        "95% Confidence Intervals:|t", "  a|t",
      "  b|t",        "Initial Values: |t", "  a|n",
      "  b|n",        "Chi Square: |n",  "Iterations: |i",
      "Weights: |t"};
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(report.entries[1].text, "Growth");
  EXPECT_EQ(report.entries[3].text, "y = a*exp(b*x)");
  EXPECT_DOUBLE_EQ(report.entries[14].value, 1.5);
  EXPECT_DOUBLE_EQ(report.entries[15].value, 1.82);
  EXPECT_EQ(report.entries[17].value, fit.Iterations());
  // The interval is a +- t * uncertainty with t of 4 degrees of freedom (6 rows, 2 parameters).
  const double h = 2.7764451051977987 * fit.Uncertainty(0);
  const CNumberFormat format(NumberFormatType::General, 5);
  // The text is the lower bound, the word "to", then the upper bound, with no rounding beyond the
  // format's own.
  EXPECT_EQ(report.entries[11].text,
            format.Format(fit.FittedValue(0) - h) + " to " + format.Format(fit.FittedValue(0) + h));
}

TEST_F(NonlinearFitTest, HeldParameterStaysAndIsMarked) {
  // Holding the first parameter: the covariance of b must move out of the top-left corner.
  ASSERT_EQ(fit.SetEquation("a*exp(b*x)"), kNoError);
  fit.SetConstant(0, true);
  fit.SetAuto(0, false);
  fit.SetInitialValue(0, 2.0);
  ASSERT_EQ(fit.Run(), kNoError);
  // A held parameter must come back exactly as set, not merely near it.
  EXPECT_EQ(fit.FittedValue(0), 2.0);
  EXPECT_NEAR(fit.FittedValue(1), 0.5, 1e-9);
  // b's automatic start is the same 1.82 as in the unheld fit, so holding a does not change it.
  EXPECT_DOUBLE_EQ(fit.InitialValue(1), 1.82);
  EXPECT_EQ(fit.Uncertainty(0), 0.0);
  // Entry (1, 2) couples the two parameters, so a held parameter must leave it zero; the
  // trust-region test checks the same entry with b held.
  EXPECT_EQ(fit.Covariance()(1, 2), 0.0);
  EXPECT_GT(fit.Uncertainty(1), 0.0);

  CResultReport report;
  fit.FillReport(report, CNumberFormat());
  // In the Initial Values section a held parameter's label gains " (constant)", while its value
  // stays the number.
  EXPECT_EQ(report.entries[14].label, "a (constant)");
  EXPECT_EQ(report.entries[14].value, 2.0);
  EXPECT_EQ(report.entries[15].label, "b");
}

// With nothing left free, Run still succeeds and only substitutes the held values into the
// equation.
TEST_F(NonlinearFitTest, EveryParameterHeldPrintsTheStartingCurve) {
  ASSERT_EQ(fit.SetEquation("a*exp(b*x)"), kNoError);
  for (int i = 0; i < 2; ++i) {
    fit.SetAuto(i, false);
    fit.SetConstant(i, true);
  }
  fit.SetInitialValue(0, 2.0);
  fit.SetInitialValue(1, -0.25);
  ASSERT_EQ(fit.Run(), kNoError);
  // Each value is wrapped in parentheses so a negative one, such as -0.25, stays bound to its
  // factor.
  EXPECT_EQ(fit.FittedEquation(), "(2)*exp((-0.25)*x)");
}

TEST_F(NonlinearFitTest, IterationLimitEndsTheFitAfterItsFirstStep) {
  ASSERT_EQ(fit.SetEquation("a*exp(b*x)"), kNoError);
  // The same fit is rerun at each limit. Limits of 1 and 0 behave like 2: the run always reaches
  // iteration 2 before the limit stops it.
  for (int limit : {2, 1, 0}) {
    fit.SetIterationLimit(limit);
    EXPECT_EQ(fit.Run(), kMaxIterationsExceeded) << limit;
    EXPECT_EQ(fit.Iterations(), 2) << limit;
  }
}

TEST_F(NonlinearFitTest, TrialStepIntoALogarithmEndsTheFit) {
  // y = -5 x with the model x*ln(b): the first step from b = 1.5 goes below zero.
  CDataTable falling = MakeXYTable({1, 2, 3, 4}, {-5, -10, -15, -20});
  fit.SetTable(&falling);
  ASSERT_EQ(fit.SetEquation("x*ln(b)"), kNoError);
  // The classic method passes the model's own error code straight back as the fit's result.
  EXPECT_EQ(fit.Run(), kNonPositiveLogarithm);
}

TEST_F(NonlinearFitTest, TooFewRowsAndEmptyEquation) {
  // A fit with no equation returns no error rather than failing.
  EXPECT_EQ(fit.Run(), kNoError);  // no equation: nothing to fit
  CDataTable two = MakeXYTable({1, 2}, {3, 4});
  fit.SetTable(&two);
  ASSERT_EQ(fit.SetEquation("a*x"), kNoError);
  // Two rows are too few even for one parameter; the bad-table cases below give the same code for
  // a*x^2.
  EXPECT_EQ(fit.Run(), kTooFewDataPoints);
}

TEST_F(NonlinearFitTest, NewEquationResetsParametersSameEquationKeepsThem) {
  ASSERT_EQ(fit.SetEquation("a*exp(b*x)"), kNoError);
  fit.SetAuto(0, false);
  fit.SetInitialValue(0, 7.0);
  // This is the same equation apart from case, so the held state and the value 7 survive. The
  // stored text also stays in its first spelling, as the next check shows.
  ASSERT_EQ(fit.SetEquation("A*EXP(B*X)"), kNoError);
  EXPECT_EQ(fit.InitialValue(0), 7.0);
  EXPECT_FALSE(fit.IsAuto(0));

  // A rejected equation leaves the previous equation and its parameters in place.
  EXPECT_EQ(fit.SetEquation("a*b"), kVariableXRequired);
  EXPECT_EQ(fit.Equation(), "a*exp(b*x)");
  // A different equation resets every parameter to value 1, automatic and not held.
  ASSERT_EQ(fit.SetEquation("a+b*x+c*x^2"), kNoError);
  ASSERT_EQ(fit.ParameterCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(fit.InitialValue(i), 1.0);
    EXPECT_TRUE(fit.IsAuto(i));
    EXPECT_FALSE(fit.IsConstant(i));
  }
}

// y = p x whose gradient is NaN beyond p = 2.5, as a derivative that overflows would be.
class GradientWall final : public FitModel {
 public:
  // Only values[0] is read, since this model has a single parameter p.
  void SetParameters(std::span<const double> values) override { p_ = values[0]; }
  CalcError Value(double x, double& y) override {
    y = p_ * x;
    return kNoError;
  }
  CalcError Gradient(double x, std::span<double> gradient) override {
    // Past p = 2.5 the gradient becomes NaN while the value stays finite, so only the curvature
    // reveals the wall.
    gradient[0] = p_ > 2.5 ? std::numeric_limits<double>::quiet_NaN() : x;
    return kNoError;
  }

 private:
  double p_ = 0.0;
};

// The model is linear, so from p = 1 the undamped step lands on p = 3 exactly. The run must refuse
// that step, end with no error and stay between 2 and 2.5.
TEST(LevenbergMarquardtTest, NeverStepsWhereTheCurvatureIsNotFinite) {
  // The data y = 3x lie beyond the wall: the first step lands on p = 3 exactly.
  const std::vector<double> x = {1, 2, 3, 4};
  const std::vector<double> y = {3, 6, 9, 12};
  const std::vector<double> sigma(4, 1.0);
  const std::vector<int> fitted = {1};
  GradientWall model;
  LevenbergMarquardt method(model, FitPoints{x, y, sigma}, fitted);
  const std::vector<double> start = {1.0};
  // The method object keeps its state after the run, so the final parameters and covariance are
  // read from it, not from the result.
  const FitLoopResult result = RunLevenbergMarquardt(method, start, 1000);
  EXPECT_EQ(result.code, kNoError);
  EXPECT_LE(method.Parameters()[0], 2.5);
  EXPECT_GT(method.Parameters()[0], 2.0);
  // Every accepted point has a finite gradient, so the covariance built from it is finite too.
  EXPECT_TRUE(method.Covariance().IsFinite());
}

TEST(GaussNewtonPolishTest, ReachesTheMinimumAndNeverRaisesChiSquare) {
  ResetBoundVariables();
  std::vector<double> x;
  std::vector<double> y;
  for (int i = 0; i <= 5; ++i) {
    x.push_back(i);
    // Alternating ±0.01 makes the data inexact, so the minimum has a nonzero chi-square and is not
    // exactly (2, 0.5).
    y.push_back(2.0 * std::exp(0.5 * i) + (i % 2 == 0 ? 0.01 : -0.01));  // a small residual
  }
  const std::vector<double> sigma(x.size(), 1.0);
  const std::vector<int> fitted = {1, 1};
  NonlinearModel model;
  ASSERT_EQ(model.Load("a*exp(b*x)"), kNoError);
  FitProblem problem(model, FitPoints{x, y, sigma}, fitted);
  std::vector<double> values;
  std::vector<double> parameters = {2.01, 0.499};
  double chiSquare = 0.0;
  // Polishing takes the current chi-square as input, so it is computed first at the start (2.01,
  // 0.499).
  ASSERT_EQ(problem.Values(parameters, values, chiSquare), kNoError);
  const double startChiSquare = chiSquare;
  const PolishResult polished = PolishWithGaussNewton(problem, parameters, chiSquare);
  EXPECT_GT(polished.steps, 0);
  EXPECT_FALSE(polished.rankDeficient);
  EXPECT_LT(chiSquare, startChiSquare);
  // Where it ended, polishing again finds nothing lower.
  const std::vector<double> minimum = parameters;
  const double minimumChiSquare = chiSquare;
  PolishWithGaussNewton(problem, parameters, chiSquare);
  EXPECT_LE(chiSquare, minimumChiSquare);
  EXPECT_NEAR(parameters[0], minimum[0], 1e-12);
  EXPECT_NEAR(parameters[1], minimum[1], 1e-12);
  EXPECT_NEAR(parameters[1], 0.5, 1e-3);

  // a*x + c*x: two parameters with the same column, no unique step.
  ASSERT_EQ(model.Load("a*x+c*x"), kNoError);
  parameters = {1.0, 1.0};
  ASSERT_EQ(problem.Values(parameters, values, chiSquare), kNoError);
  // Both columns are x, so the normal equations are singular. Polish must report that, take no
  // step and leave the parameters untouched.
  const PolishResult flat = PolishWithGaussNewton(problem, parameters, chiSquare);
  EXPECT_TRUE(flat.rankDeficient);
  EXPECT_EQ(flat.steps, 0);
  EXPECT_EQ(parameters, (std::vector<double>{1.0, 1.0}));
}

TEST_F(NonlinearFitTest, TrustRegionFitsWithHeldParametersAndNamesItself) {
  ASSERT_EQ(fit.SetEquation("a*exp(b*x)"), kNoError);
  fit.SetModelName("Exponential");
  fit.SetMethod(FitMethod::kTrustRegion);
  // With no argument, IterationLimit gives the limit of the current method. Each method keeps its
  // own: 1000 for the trust region and 100 for the classic method.
  EXPECT_EQ(fit.IterationLimit(), 1000);
  EXPECT_EQ(fit.IterationLimit(FitMethod::kLevenbergMarquardt), 100);
  ASSERT_EQ(fit.Run(), kNoError);
  EXPECT_NEAR(fit.FittedValue(0), 2.0, 1e-9);
  EXPECT_NEAR(fit.FittedValue(1), 0.5, 1e-9);
  EXPECT_GT(fit.Uncertainty(1), 0.0);
  EXPECT_LT(fit.Iterations(), 100);

  CResultReport report;
  fit.FillReport(report, CNumberFormat());
  const auto method = std::find_if(report.entries.begin(), report.entries.end(),
                                   [](const ReportEntry& e) { return e.label == "Fit Method: "; });
  ASSERT_NE(method, report.entries.end());
  EXPECT_EQ(method->text, "Trust region");

  // b is held at its exact value, so only a moves. The cross entry of the covariance must again be
  // zero.
  fit.SetConstant(1, true);
  fit.SetAuto(1, false);
  fit.SetInitialValue(1, 0.5);
  ASSERT_EQ(fit.Run(), kNoError);
  EXPECT_NEAR(fit.FittedValue(0), 2.0, 1e-9);
  EXPECT_EQ(fit.FittedValue(1), 0.5);
  EXPECT_EQ(fit.Uncertainty(1), 0.0);
  EXPECT_EQ(fit.Covariance()(1, 2), 0.0);
}

TEST_F(NonlinearFitTest, TrustRegionShrinksAwayFromAModelErrorThatEndsTheClassicFit) {
  // y = -5 x with x*ln(b): the classic method's first step takes b below zero and ends the
  // fit; the trust region counts that trial as a bad step and finds b = e^-5.
  CDataTable falling = MakeXYTable({1, 2, 3, 4}, {-5, -10, -15, -20});
  fit.SetTable(&falling);
  ASSERT_EQ(fit.SetEquation("x*ln(b)"), kNoError);
  fit.SetMethod(FitMethod::kTrustRegion);
  ASSERT_EQ(fit.Run(), kNoError);
  EXPECT_NEAR(fit.FittedValue(0), std::exp(-5.0), 1e-9);
  // A start where the model cannot be evaluated is the user's to hear about.
  fit.SetAuto(0, false);
  fit.SetInitialValue(0, -1.0);
  EXPECT_EQ(fit.Run(), kNonPositiveLogarithm);
}

TEST_F(NonlinearFitTest, BadTablesGiveCodesForEitherMethod) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    std::vector<double> x;
    std::vector<double> y;
    const char* equation;
    CalcError code;
  };
  // Three rows against four parameters. The NaN y and the infinite x must be caught as out of
  // range before any step is taken.
  const Case cases[] = {
      {"fewer rows than parameters", {1, 2, 3}, {1, 4, 9}, "a+b*x+c*x^2+d*x^3", kTooFewDataPoints},
      {"a NaN y", {1, 2, 3}, {1, nan, 9}, "a*x^2", kNumberOutOfRange},
      {"an infinite x", {1, inf, 3}, {1, 4, 9}, "a*x^2", kNumberOutOfRange},
      {"two rows", {1, 2}, {1, 4}, "a*x^2", kTooFewDataPoints},
  };
  // A new table and fit are made for each case and method, so no state passes from one case to the
  // next.
  for (FitMethod method : {FitMethod::kLevenbergMarquardt, FitMethod::kTrustRegion}) {
    for (const Case& c : cases) {
      CDataTable bad = MakeXYTable(c.x, c.y);
      NonlinearFit badFit;
      badFit.SetTable(&bad);
      ASSERT_EQ(badFit.SetEquation(c.equation), kNoError) << c.what;
      badFit.SetMethod(method);
      EXPECT_EQ(badFit.Run(), c.code) << c.what;
    }
  }
}

// --- the "Initial Values" dialog model ---

TEST_F(NonlinearFitTest, DialogRowsFollowAutoAndConstant) {
  ASSERT_EQ(fit.SetEquation("a*exp(b*x)"), kNoError);
  fit.SetAuto(1, false);
  fit.SetInitialValue(1, 0.123456789);
  InitialValuesModel dialog(fit);
  EXPECT_EQ(dialog.PageCount(), 1);
  // a is still automatic, so its field shows the default 1 but cannot be edited.
  const InitialValueRow a = dialog.Row(0);
  EXPECT_TRUE(a.visible);
  EXPECT_EQ(a.label, "a");
  EXPECT_EQ(a.valueText, "1");
  EXPECT_TRUE(a.autoValue);
  EXPECT_FALSE(a.valueEnabled);
  // The field shows six significant digits, 0.123456789 -> 0.123457. Apply must not read it back
  // as that rounded value.
  EXPECT_EQ(dialog.Row(1).valueText, "0.123457");
  EXPECT_TRUE(dialog.Row(1).valueEnabled);
  EXPECT_FALSE(dialog.Row(2).visible);
  // Rows exist up to index 19 (twenty per page); rows past the parameter count are hidden.
  EXPECT_FALSE(dialog.Row(19).visible);

  dialog.SetConstant(0, true);  // Constant clears Auto and opens the field
  EXPECT_TRUE(dialog.Row(0).constant);
  EXPECT_FALSE(dialog.Row(0).autoValue);
  EXPECT_TRUE(dialog.Row(0).valueEnabled);
  dialog.SetAuto(0, false);  // unchecking Auto clears Constant too
  EXPECT_FALSE(dialog.Row(0).constant);
  EXPECT_TRUE(dialog.Row(0).valueEnabled);
  // Setting Constant and then checking Auto leaves Auto: Constant is cleared and the field closes
  // again.
  dialog.SetConstant(0, true);
  dialog.SetAuto(0, true);
  EXPECT_FALSE(dialog.Row(0).constant);
  EXPECT_FALSE(dialog.Row(0).valueEnabled);
  dialog.SetConstant(0, true);
  dialog.SetValueText(0, "2.5e1");

  // Apply writes the dialog's state into the fit. The text "2.5e1" is parsed as 25.
  dialog.Apply(fit);
  EXPECT_TRUE(fit.IsConstant(0));
  EXPECT_FALSE(fit.IsAuto(0));
  EXPECT_EQ(fit.InitialValue(0), 25.0);
  // A field left as shown keeps the value it stood for, not its six digits.
  EXPECT_EQ(fit.InitialValue(1), 0.123456789);
}

TEST_F(NonlinearFitTest, DialogStoresIterationLimitsFromOneToTenThousand) {
  ASSERT_EQ(fit.SetEquation("a*x"), kNoError);
  struct Case {
    const char* text;
    int stored;
  };
  // Whole numbers from 1 to 10000 are accepted, with surrounding spaces allowed. Zero,
  // out-of-range, negative, non-numeric and fractional text each leave the limit at 100.
  const Case cases[] = {{"1", 1}, {"10000", 10000}, {" 250 ", 250}, {"0", 100},
                        {"10001", 100}, {"-5", 100}, {"abc", 100}, {"12.5", 100}};
  for (const Case& c : cases) {
    // The limit is reset and a new dialog made each time, so every case starts showing "100".
    fit.SetIterationLimit(100);
    InitialValuesModel dialog(fit);
    EXPECT_EQ(dialog.IterationText(), "100");
    dialog.SetIterationText(c.text);
    dialog.Apply(fit);
    EXPECT_EQ(fit.IterationLimit(), c.stored) << c.text;
  }
}

TEST_F(NonlinearFitTest, DialogMethodChoiceKeepsALimitPerMethod) {
  ASSERT_EQ(fit.SetEquation("a*x"), kNoError);
  fit.SetIterationLimit(250);
  InitialValuesModel dialog(fit);
  EXPECT_EQ(dialog.Method(), FitMethod::kLevenbergMarquardt);
  EXPECT_EQ(dialog.IterationText(), "250");
  // Switching methods shows that method's own limit, 1000 for the trust region, and remembers the
  // text typed for the other.
  dialog.SetMethod(FitMethod::kTrustRegion);
  EXPECT_EQ(dialog.IterationText(), "1000");
  dialog.SetIterationText("2000");
  dialog.SetMethod(FitMethod::kLevenbergMarquardt);
  EXPECT_EQ(dialog.IterationText(), "250");
  // Zero is outside 1..10000, so the edit is dropped and the classic limit stays 250.
  dialog.SetIterationText("0");  // refused: the classic limit stays
  dialog.SetMethod(FitMethod::kTrustRegion);
  EXPECT_EQ(dialog.IterationText(), "2000");
  // Apply stores the chosen method and both limits, each under its own method.
  dialog.Apply(fit);
  EXPECT_EQ(fit.Method(), FitMethod::kTrustRegion);
  EXPECT_EQ(fit.IterationLimit(), 2000);
  EXPECT_EQ(fit.IterationLimit(FitMethod::kLevenbergMarquardt), 250);
}

TEST_F(NonlinearFitTest, DialogPagesThroughMoreThanTwentyParameters) {
  std::string equation = "p0";
  // This gives p0 + p1*x^1 + ... + p22*x^22; the "*x" appended below joins the last term. That
  // makes 23 parameters, which need two pages of twenty.
  for (int i = 1; i < 23; ++i) equation += "+p" + std::to_string(i) + "*x^" + std::to_string(i);
  ASSERT_EQ(fit.SetEquation(equation + "*x"), kNoError);
  ASSERT_EQ(fit.ParameterCount(), 23);
  InitialValuesModel dialog(fit);
  EXPECT_EQ(dialog.PageCount(), 2);
  // Page 5 does not exist, so the dialog shows the last page, 1. Its first row is parameter 20.
  dialog.ShowPage(5);
  EXPECT_EQ(dialog.Page(), 1);
  EXPECT_EQ(dialog.Row(0).label, "p20");
  EXPECT_TRUE(dialog.Row(2).visible);
  EXPECT_FALSE(dialog.Row(3).visible);
  // Row 2 on page 1 is parameter 20 + 2 = 22, so these edits reach p22.
  dialog.SetConstant(2, true);
  dialog.SetValueText(2, "4");
  dialog.SetConstant(3, true);  // a hidden row ignores its boxes
  dialog.ShowPage(0);
  dialog.SetAuto(0, false);
  // Apply carries edits from both pages: p22 held at 4 and p0 no longer automatic, while p21,
  // never touched, stays automatic.
  dialog.Apply(fit);
  EXPECT_TRUE(fit.IsConstant(22));
  EXPECT_EQ(fit.InitialValue(22), 4.0);
  EXPECT_FALSE(fit.IsAuto(0));
  EXPECT_TRUE(fit.IsAuto(21));
}

// --- recent models ---

EquationModel Model(const char* name, const char* equation = "a*x") {
  // The first field ("Category") becomes the recent entry's listName; the last two fields are left
  // empty.
  return EquationModel{"Category", name, equation, "", ""};
}

// Entries are joined as "name=equation " in list order, so one string comparison checks both order
// and content.
std::string Names(const std::vector<RecentFitModel>& recent) {
  std::string names;
  for (const RecentFitModel& r : recent) names += r.name + "=" + r.equation + " ";
  return names;
}

TEST(RecentFitTest, MostRecentFirstAtMostTen) {
  std::vector<RecentFitModel> recent;
  RememberRecentFit(recent, Model("A"));
  RememberRecentFit(recent, Model("B"));
  EXPECT_EQ(Names(recent), "B=a*x A=a*x ");
  EXPECT_EQ(recent[0].listName, "Category");
  // "a" matches the existing "A" regardless of case. That entry moves to the front and takes the
  // new name and equation.
  RememberRecentFit(recent, Model("a", "a*x^2"));  // moves to the front, replaced
  EXPECT_EQ(Names(recent), "a=a*x^2 B=a*x ");
  RememberRecentFit(recent, Model("A", "b*x"));  // first: only the equation changes
  EXPECT_EQ(Names(recent), "A=b*x B=a*x ");

  // Eight more names fill the list to ten: J I H G F E D C A B, with B last.
  for (char c = 'C'; c <= 'J'; ++c) RememberRecentFit(recent, Model(std::string(1, c).c_str()));
  ASSERT_EQ(recent.size(), 10u);
  EXPECT_EQ(recent.back().name, "B");
  // The list is full, so K goes in front and B, the oldest, drops off, leaving A last.
  RememberRecentFit(recent, Model("K"));
  ASSERT_EQ(recent.size(), 10u);
  EXPECT_EQ(recent.front().name, "K");
  EXPECT_EQ(recent.back().name, "A");
  // A is already present, so it moves from last to front and C becomes last; the size stays 10.
  RememberRecentFit(recent, Model("A"));  // known and full: moves, nothing dropped
  EXPECT_EQ(recent.size(), 10u);
  EXPECT_EQ(recent.front().name, "A");
  EXPECT_EQ(recent.back().name, "C");
}

// --- the command ---

class NonlinearFitCommandTest : public test::ConnectedDocumentTest {
 protected:
  // The table passes into the document, and its node is then selected the way a user would before
  // running the command.
  void SelectTable(CDataTable table) {
    auto owned = std::make_unique<CDataTable>(std::move(table));
    // The name is read before the move, since owned is empty once its table is handed to the
    // document.
    const std::string name = owned->Name();
    ASSERT_TRUE(document.AddTable(std::move(owned)));
    explorer.SelectNode(explorer.FindItemNode(ItemKind::DataTable, name));
    ASSERT_EQ(document.Selection().kind, ItemKind::DataTable);
  }
};

TEST_F(NonlinearFitCommandTest, AddsTheFittedDataGraph) {
  SelectTable(ExponentialTable());
  // The data-analysis setting becomes the new fit's iteration limit.
  document.Settings().dataAnalysis.maxIterations = 250;
  std::unique_ptr<NonlinearFit> fit = BeginNonlinearFit(document, prompter);
  ASSERT_NE(fit, nullptr);
  EXPECT_EQ(fit->IterationLimit(), 250);

  const EquationModel model{"Exponential", "Growth model", "a*exp(b*x)", "", ""};
  ASSERT_EQ(FinishNonlinearFit(document, prompter, model, *fit), kNoError);
  EXPECT_TRUE(prompter.messages.empty());
  ASSERT_EQ(document.DataPlot().GraphCount(), 1);
  const CGraph2D& graph = document.DataPlot().Graph(0);
  // The graph name is "<model name> Fit of <table name>", which uses the model's display name, not
  // its category.
  EXPECT_EQ(graph.Name(), "Growth model Fit of Growth");
  EXPECT_FALSE(graph.IsEditable());
  EXPECT_EQ(graph.Type(), GraphType2D::kRectangular);
  EXPECT_EQ(graph.Expr1(), fit->FittedEquation());
  // The domain spans the table's x values, 0 to 5.
  EXPECT_EQ(graph.DomainMin(), 0.0);
  EXPECT_EQ(graph.DomainMax(), 5.0);
  EXPECT_EQ(graph.DataTable(), &document.Tables().At(0));
  ASSERT_NE(graph.Results(), nullptr);
  EXPECT_EQ(graph.Results()->title, "Nonlinear fit of Growth");
  ASSERT_EQ(document.Settings().recentFits.size(), 1u);
  EXPECT_EQ(document.Settings().recentFits[0].equation, "a*exp(b*x)");

  // The printed fitted curve is the curve: it evaluates to the data.
  CCalcEngine engine;
  engine.SetExpression(graph.Expr1());
  ASSERT_EQ(engine.Parse(), kNoError);
  EXPECT_NEAR(engine.EvaluateAt(4.0), 2.0 * std::exp(2.0), 1e-9);
}

TEST_F(NonlinearFitCommandTest, TheMethodChosenIsTheNextFitsChoice) {
  SelectTable(ExponentialTable());
  std::unique_ptr<NonlinearFit> fit = BeginNonlinearFit(document, prompter);
  ASSERT_NE(fit, nullptr);
  EXPECT_EQ(fit->Method(), FitMethod::kLevenbergMarquardt);
  fit->SetMethod(FitMethod::kTrustRegion);
  const EquationModel model{"Exponential", "Growth model", "a*exp(b*x)", "", ""};
  ASSERT_EQ(FinishNonlinearFit(document, prompter, model, *fit), kNoError);
  ASSERT_EQ(document.DataPlot().GraphCount(), 1);  // the same fitted graph as ever
  EXPECT_EQ(document.DataPlot().Graph(0).Expr1(), fit->FittedEquation());
  // The trust-region choice is stored in the settings as 1, and the next Begin reads it from
  // there.
  EXPECT_EQ(document.Settings().dataAnalysis.fitMethod, 1);
  // Adding the graph moved the selection to it, so the table is selected again before the next
  // Begin.
  explorer.SelectNode(explorer.FindItemNode(ItemKind::DataTable, "Growth"));  // the graph took it
  const std::unique_ptr<NonlinearFit> next = BeginNonlinearFit(document, prompter);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->Method(), FitMethod::kTrustRegion);
  EXPECT_EQ(next->IterationLimit(), 1000);
  // The option sets the classic method's limit, whichever method is chosen.
  EXPECT_EQ(next->IterationLimit(FitMethod::kLevenbergMarquardt), 100);
}

TEST_F(NonlinearFitCommandTest, TooFewRowsBeforeAndAfterTheModelDialog) {
  CDataTable one = MakeXYTable({1}, {2});
  one.SetName("One");
  SelectTable(std::move(one));
  // One row is refused before any model is chosen, with kTooFewRowsToFit as the only message.
  EXPECT_EQ(BeginNonlinearFit(document, prompter), nullptr);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0], kTooFewRowsToFit);

  CDataTable two = MakeXYTable({1, 2}, {2, 3});
  two.SetName("Two");
  SelectTable(std::move(two));
  // Two rows pass Begin's check, but Finish with a*x still returns kTooFewDataPoints, shows its
  // ErrorText and adds no graph.
  std::unique_ptr<NonlinearFit> fit = BeginNonlinearFit(document, prompter);
  ASSERT_NE(fit, nullptr);
  EXPECT_EQ(FinishNonlinearFit(document, prompter, Model("Line"), *fit), kTooFewDataPoints);
  EXPECT_EQ(prompter.messages.back(), ErrorText(kTooFewDataPoints));
  EXPECT_EQ(document.DataPlot().GraphCount(), 0);

  // The same fit object is reused, and a model using y is rejected when the equation is set. The
  // prompter shows the code's text.
  EXPECT_EQ(FinishNonlinearFit(document, prompter, Model("Bad", "y*x"), *fit), kReservedName);
  EXPECT_EQ(prompter.messages.back(), "Reserved name");
}

}  // namespace
}  // namespace orvella
