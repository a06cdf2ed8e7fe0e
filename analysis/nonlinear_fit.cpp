/*
 * Keeps one model equation, each parameter's settings and the results of the last fit, and fits an
 * XY table to them. SetEquation resets parameters and results. Run checks the table and chooses
 * starting values, then passes Search a FitProblem and a LevenbergMarquardt built on the same
 * model, points and fitted flags. Whichever method searches, the LevenbergMarquardt object is left
 * at the solution, and KeepResults copies its parameters, chi-square, covariance and curvature.
 * rows_ from the last Run feeds the covariance scaling and the confidence intervals; FillReport
 * and FittedEquation only read stored results.
 */
#include "analysis/nonlinear_fit.h"

#include <gsl/gsl_cdf.h>

#include <algorithm>
#include <cmath>

#include "analysis/fit_weights.h"
#include "analysis/gauss_newton_polish.h"
#include "analysis/trust_region.h"
#include "engine/text_util.h"

namespace orvella {
namespace {

constexpr int kMinimumRows = 3;
// Automatic starting values differ from parameter to parameter, so that a model such as
// a*exp(-b*x)+c*exp(-d*x) does not start with two identical terms.
constexpr double kAutoStart = 1.5;
// Example: Auto starting values for parameters 0, 1 and 2 are 1.5, 1.82 and 2.14.
constexpr double kAutoStartStep = 0.32;
constexpr double kConfidenceQuantile = 0.975;  // two-sided 95%
constexpr const char* kConstantMark = " (constant)";

std::vector<double> ColumnValues(const CDataList& column) {
  // Slot 0 is reserved, so the values start at begin() + 1; the list must hold at least that slot.
  const std::vector<double>& slots = column.Slots();
  return std::vector<double>(slots.begin() + 1, slots.end());
}

}  // namespace

CalcError NonlinearFit::SetEquation(std::string_view text) {
  const std::string_view trimmed = Trim(text);
  // The same text in another case returns before anything is reset, so initial values, Auto and
  // Constant settings and the last results all stay.
  if (!equation_.empty() && EqualsNoCase(trimmed, equation_)) return kNoError;
  // equation_ and the parameters change only after both validation and parsing succeed.
  if (CalcError code = ValidateFitEquation(trimmed)) return code;
  if (CalcError code = model_.Load(trimmed)) return code;
  equation_ = std::string(trimmed);
  parameters_.assign(model_.ParameterCount(), Parameter{});
  // A zero m x m covariance makes Uncertainty answer 0 for every parameter until a run succeeds.
  covariance_ = DenseMatrix(ParameterCount(), ParameterCount());
  curvature_ = DenseMatrix();
  chiSquare_ = 0.0;
  iterations_ = 0;
  return kNoError;
}

std::string NonlinearFit::ParameterName(int index) const {
  return Valid(index) ? model_.ParameterName(index) : std::string();
}

double NonlinearFit::InitialValue(int index) const {
  return Valid(index) ? parameters_[index].initialValue : 0.0;
}

void NonlinearFit::SetInitialValue(int index, double value) {
  if (Valid(index)) parameters_[index].initialValue = value;
}

bool NonlinearFit::IsAuto(int index) const { return Valid(index) && parameters_[index].autoValue; }

void NonlinearFit::SetAuto(int index, bool on) {
  if (Valid(index)) parameters_[index].autoValue = on;
}

bool NonlinearFit::IsConstant(int index) const {
  return Valid(index) && parameters_[index].constant;
}

void NonlinearFit::SetConstant(int index, bool on) {
  if (Valid(index)) parameters_[index].constant = on;
}

double NonlinearFit::FittedValue(int index) const {
  return Valid(index) ? parameters_[index].fittedValue : 0.0;
}

double NonlinearFit::Uncertainty(int index) const {
  // The size check keeps the read inside covariance_; the index moves up by one because
  // DenseMatrix counts from 1.
  if (!Valid(index) || covariance_.Rows() != ParameterCount()) return 0.0;
  return std::sqrt(covariance_(index + 1, index + 1));
}

std::vector<double> NonlinearFit::ChooseStartingValues() {
  std::vector<double> start;
  for (int i = 0; i < ParameterCount(); ++i) {
    Parameter& parameter = parameters_[i];
    // Written back so that the report shows the value the fit started from.
    if (parameter.autoValue) parameter.initialValue = kAutoStart + kAutoStartStep * i;
    start.push_back(parameter.initialValue);
  }
  return start;
}

std::vector<int> NonlinearFit::FittedFlags() const {
  std::vector<int> fitted;
  for (const Parameter& parameter : parameters_) fitted.push_back(parameter.constant ? 0 : 1);
  return fitted;
}

CalcError NonlinearFit::Run() {
  if (equation_.empty()) return kNoError;
  if (table_ == nullptr || table_->ColumnCount() < 2) return kInvalidData;
  rows_ = table_->RowCount();
  if (rows_ < kMinimumRows) return kTooFewDataPoints;
  const std::vector<double> x = ColumnValues(table_->Column(0));
  const std::vector<double> y = ColumnValues(table_->Column(1));
  std::vector<double> sigma;
  if (CalcError code = FitSigmas(*table_, weights_, sigma)) return code;
  if (x.size() != y.size() || y.size() != sigma.size()) return kInvalidData;
  // A cell that is not a number would make every chi-square NaN, and the fit would end
  // wherever it started.
  if (!AllFinite(x) || !AllFinite(y) || !AllFinite(sigma)) return kNumberOutOfRange;

  const std::vector<int> fitted = FittedFlags();
  // With fewer points than unknowns the minimum is not a point but a whole family.
  if (std::count(fitted.begin(), fitted.end(), 1) > rows_) return kTooFewDataPoints;
  const FitPoints points{x, y, sigma};
  FitProblem problem(model_, points, fitted);
  LevenbergMarquardt method(model_, points, fitted);
  // Starting values are chosen only after every check has passed, so a refused run leaves the Auto
  // values as they were.
  std::vector<double> solution = ChooseStartingValues();
  if (CalcError code = Search(problem, method, solution)) return code;
  return KeepResults(method);
}

// Whichever method searched, the covariance is the classic method's (the inverse of alpha)
// where the fit ended; alpha is computed again only when it is not at hand there.
CalcError NonlinearFit::Search(FitProblem& problem, LevenbergMarquardt& method,
                               std::vector<double>& solution) {
  double chiSquare = 0.0;
  if (method_ == FitMethod::kTrustRegion) {
    TrustRegionResult result = RunTrustRegion(problem, solution, chiSquare, IterationLimit());
    // iterations_ is set before the code is checked, so a failed search still reports the
    // iterations it spent.
    iterations_ = result.iterations;
    if (result.code != kNoError) return result.code;
    // Without a curvature from the trust region, alpha is computed afresh at the solution. With
    // one, the method is placed there with that chi-square and curvature, and only the covariance
    // is finished.
    if (result.curvature.Rows() == 0) return CovarianceAt(method, solution);
    method.StandAt(solution, chiSquare, std::move(result.curvature));
    return method.Finish();
  }
  const FitLoopResult result = RunLevenbergMarquardt(method, solution, IterationLimit());
  iterations_ = result.iterations;
  if (result.code != kNoError) return result.code;
  solution = method.Parameters();
  chiSquare = method.ChiSquare();
  // When polishing takes no step, the method stays where its own loop ended; after a step, it is
  // moved to the polished point.
  if (PolishWithGaussNewton(problem, solution, chiSquare).steps == 0) return kNoError;
  return CovarianceAt(method, solution);
}

CalcError NonlinearFit::CovarianceAt(LevenbergMarquardt& method,
                                     std::span<const double> solution) {
  // Start places the method at solution before Finish computes the covariance, so the covariance
  // belongs to that point.
  if (CalcError code = method.Start(solution)) return code;
  return method.Finish();
}

CalcError NonlinearFit::KeepResults(const LevenbergMarquardt& method) {
  // A fit that ends on numbers that are not finite has not found anything to report.
  if (!AllFinite(method.Parameters()) || !std::isfinite(method.ChiSquare()) ||
      !method.Covariance().IsFinite()) {
    return kNumberOutOfRange;
  }
  for (int i = 0; i < ParameterCount(); ++i) {
    parameters_[i].fittedValue = method.Parameters()[i];
  }
  covariance_ = method.Covariance();
  curvature_ = method.Curvature();
  chiSquare_ = method.ChiSquare();
  if (EstimatesScaleFromResiduals(weights_)) {
    // Degrees of freedom are rows minus all parameters, held ones included, with a floor of 1.
    // Example: 10 rows, 3 parameters and chi-square 14 give the factor 14 / 7 = 2.
    ScaleCovariance(covariance_, chiSquare_ / std::max(rows_ - ParameterCount(), 1));
  }
  return kNoError;
}

double NonlinearFit::ConfidenceHalfWidth(int index) const {
  const int degreesOfFreedom = std::max(rows_ - ParameterCount(), 1);
  // Half-width = t quantile × uncertainty. Example: 10 rows and 3 parameters give 7 degrees of
  // freedom and t ≈ 2.365, so an uncertainty of 0.1 gives about ±0.2365.
  return gsl_cdf_tdist_Pinv(kConfidenceQuantile, degreesOfFreedom) * Uncertainty(index);
}

void NonlinearFit::FillReport(CResultReport& report, const CNumberFormat& format) const {
  const std::string tableName = table_ != nullptr ? table_->Name() : std::string();
  report.resultText = modelName_ + " Fit of " + tableName;
  report.title = "Nonlinear fit of " + tableName;
  report.columnWidths[0] = 200;
  report.columnWidths[1] = 400;
  report.AddText("", "");
  report.AddText("Data Table: ", tableName);
  report.AddText("Fit Model: ", modelName_);
  report.AddText("Fit Equation: ", "y = " + equation_);
  // The classic method's report stays as it always was; another method says its name.
  if (method_ != FitMethod::kLevenbergMarquardt) {
    report.AddText("Fit Method: ", std::string(FitMethodLabel(method_)));
  }
  report.AddText("Fit Results: ", "");
  for (int i = 0; i < ParameterCount(); ++i) report.AddNumber(ParameterName(i), FittedValue(i), true);
  report.AddText("Uncertainties: ", "");
  for (int i = 0; i < ParameterCount(); ++i) report.AddNumber(ParameterName(i), Uncertainty(i), true);
  report.AddText("95% Confidence Intervals:", "");
  for (int i = 0; i < ParameterCount(); ++i) {
    const double h = ConfidenceHalfWidth(i);
    const double a = FittedValue(i);
    // The interval runs from a - h to a + h. A held parameter, with uncertainty 0, shows its value
    // at both ends.
    report.AddText(ParameterName(i), format.Format(a - h) + " to " + format.Format(a + h), true);
  }
  report.AddText("Initial Values: ", "");
  for (int i = 0; i < ParameterCount(); ++i) {
    const std::string mark = IsConstant(i) ? kConstantMark : "";
    report.AddNumber(ParameterName(i) + mark, InitialValue(i), true);
  }
  report.AddNumber("Chi Square: ", chiSquare_);
  report.AddInteger("Iterations: ", iterations_);
  report.AddText("Weights: ", std::string(FitWeightsText(weights_)));
}

std::string NonlinearFit::FittedEquation() {
  std::vector<double> values;
  for (const Parameter& parameter : parameters_) values.push_back(parameter.fittedValue);
  return model_.PrintedWithValues(values);
}

}  // namespace orvella
