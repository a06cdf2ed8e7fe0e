// The weights of a fit: the program's relative rule, none (ordinary least squares) and the
// error column, for the linear and the nonlinear fit, and the report naming them.
#include "analysis/fit_weights.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/linear_fit.h"
#include "analysis/nonlinear_fit.h"
#include "engine/bound_variables.h"
#include "table_fixture.h"

namespace orvella {
namespace {

// Ordinary least squares by its closed form, independent of the normal equations.
struct OrdinaryLine {
  double intercept;
  double slope;
  double interceptError;
  double slopeError;
};

// Fits y = intercept + slope * x from the centred sums Sxx and Sxy, so the expected line does not
// come from the code under test.
OrdinaryLine LeastSquaresLine(const std::vector<double>& x, const std::vector<double>& y) {
  const double n = static_cast<double>(x.size());
  double meanX = 0.0, meanY = 0.0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    meanX += x[i] / n;
    meanY += y[i] / n;
  }
  double sxx = 0.0, sxy = 0.0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    sxx += (x[i] - meanX) * (x[i] - meanX);
    sxy += (x[i] - meanX) * (y[i] - meanY);
  }
  const double slope = sxy / sxx;
  const double intercept = meanY - slope * meanX;
  double residuals = 0.0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double r = y[i] - intercept - slope * x[i];
    residuals += r * r;
  }
  // Two parameters leave n - 2 degrees of freedom; with 1000 points that is 998.
  const double s2 = residuals / (n - 2);
  // The standard errors are sqrt(s2 * (1/n + meanX^2 / Sxx)) for the intercept and sqrt(s2 / Sxx)
  // for the slope.
  return {intercept, slope, std::sqrt(s2 * (1 / n + meanX * meanX / sxx)), std::sqrt(s2 / sxx)};
}

// y = 2x + 1 plus a deterministic scatter of about 0.5, x from 0 to 99.9.
class NoisyLineTest : public ::testing::Test {
 protected:
  NoisyLineTest() {
    for (int i = 0; i < 1000; ++i) {
      x.push_back(i / 10.0);
      // The noise is a fixed function of i, so every run sees the same data.
      y.push_back(2 * x.back() + 1 + 0.7 * std::sin(i * 1.7));
    }
    table = test::MakeXYTable(x, y);
    ResetBoundVariables();
  }
  std::vector<double> x;
  std::vector<double> y;
  CDataTable table;
};

// Covariance is indexed from 1: (1, 1) belongs to the intercept and (2, 2) to the slope. The
// weights entry comes last in the report.
TEST_F(NoisyLineTest, UnweightedLinearFitIsOrdinaryLeastSquares) {
  const OrdinaryLine expected = LeastSquaresLine(x, y);
  const CNumberFormat format(NumberFormatType::General, 5);
  LinearFit relative(table);
  CResultReport relativeReport;
  ASSERT_EQ(relative.Run(relativeReport, format), kNoError);
  // The points near y = 1 weigh most: the intercept is pulled off noticeably.
  EXPECT_GT(std::fabs(relative.Parameters()[0] - expected.intercept), 0.05);

  LinearFit none(table);
  none.SetWeights(FitWeights::kNone);
  CResultReport report;
  ASSERT_EQ(none.Run(report, format), kNoError);
  EXPECT_NEAR(none.Parameters()[0], expected.intercept, 1e-10);
  EXPECT_NEAR(none.Parameters()[1], expected.slope, 1e-12);
  // Uncertainties from the scatter about the line, as for any unweighted fit.
  EXPECT_NEAR(std::sqrt(none.Covariance()(1, 1)), expected.interceptError, 1e-12);
  EXPECT_NEAR(std::sqrt(none.Covariance()(2, 2)), expected.slopeError, 1e-14);
  EXPECT_EQ(report.entries.back().label, "Weights: ");
  EXPECT_EQ(report.entries.back().text, "none: unweighted least squares");
}

// The same straight line goes through the iterative fit. Parameters 0 and 1 of "a+b*x" are the
// intercept and the slope, and the looser tolerances allow for its convergence.
TEST_F(NoisyLineTest, UnweightedNonlinearFitAgreesWithOrdinaryLeastSquares) {
  const OrdinaryLine expected = LeastSquaresLine(x, y);
  NonlinearFit fit;
  fit.SetTable(&table);
  ASSERT_EQ(fit.SetEquation("a+b*x"), kNoError);
  fit.SetWeights(FitWeights::kNone);
  ASSERT_EQ(fit.Run(), kNoError);
  EXPECT_NEAR(fit.FittedValue(0), expected.intercept, 1e-8);
  EXPECT_NEAR(fit.FittedValue(1), expected.slope, 1e-9);
  EXPECT_NEAR(fit.Uncertainty(1), expected.slopeError, 1e-9);
  CResultReport report;
  fit.FillReport(report, CNumberFormat(NumberFormatType::General, 5));
  EXPECT_EQ(report.entries.back().text, "none: unweighted least squares");
}

// Column weights fail with kInvalidData when the table has no error column or any error is zero,
// while kNone gives a sigma of 1 for each row. The linear fit returns the same code and writes
// nothing to the report. Column 2 is the error column.
TEST(FitWeightsTest, ColumnWeightsNeedAPositiveErrorForEveryRow) {
  CDataTable table = test::MakeXYTable({1, 2, 3}, {2, 4, 7});
  std::vector<double> sigmas;
  EXPECT_EQ(FitSigmas(table, FitWeights::kColumn, sigmas), kInvalidData);
  ASSERT_EQ(FitSigmas(table, FitWeights::kNone, sigmas), kNoError);
  EXPECT_EQ(sigmas, (std::vector<double>{1, 1, 1}));

  table.SetErrorColumn(true);
  const double errors[] = {0.5, 2, 4};
  for (int row = 0; row < 3; ++row) table.SetCell(2, row, errors[row]);
  ASSERT_EQ(FitSigmas(table, FitWeights::kColumn, sigmas), kNoError);
  // Column weights use the errors exactly as given, with no rescaling.
  EXPECT_EQ(sigmas, (std::vector<double>{0.5, 2, 4}));
  // A zero in row 1 alone is enough to reject the whole column.
  table.SetCell(2, 1, 0.0);
  EXPECT_EQ(FitSigmas(table, FitWeights::kColumn, sigmas), kInvalidData);
  LinearFit fit(table);
  fit.SetWeights(FitWeights::kColumn);
  CResultReport report;
  EXPECT_EQ(fit.Run(report, CNumberFormat(NumberFormatType::General, 5)), kInvalidData);
  EXPECT_TRUE(report.entries.empty());
}

}  // namespace
}  // namespace orvella
