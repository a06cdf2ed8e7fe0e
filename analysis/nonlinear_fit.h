// A nonlinear least-squares fit of an XY table to a model equation y = f(x; p1..pm): the
// per-parameter starting values and holds the "Initial Values" dialog edits, the
// Levenberg-Marquardt run with symbolic derivatives, and the report of the result.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/data_table.h"
#include "analysis/fit_method.h"
#include "analysis/fit_problem.h"
#include "analysis/levenberg_marquardt.h"
#include "analysis/fit_weights.h"
#include "analysis/matrix_kernels.h"
#include "analysis/nonlinear_model.h"
#include "engine/calc_error.h"
#include "engine/number_format.h"
#include "worksheet/result_report.h"

namespace orvella {

class NonlinearFit {
 public:
  // The table is not owned and must outlive the fit; null detaches.
  void SetTable(const CDataTable* table) { table_ = table; }
  const CDataTable* Table() const { return table_; }

  // Trimmed; the same text (without regard to case) changes nothing. Otherwise the text is
  // validated (ValidateFitEquation's codes), the model parsed and every parameter reset to
  // the starting value 1, Auto on, Constant off. On an error the fit keeps its equation.
  CalcError SetEquation(std::string_view text);
  const std::string& Equation() const { return equation_; }
  void SetModelName(std::string name) { modelName_ = std::move(name); }
  const std::string& ModelName() const { return modelName_; }

  // Parameters are numbered from 0 in the order of their first appearance. The getters
  // answer 0 / false / "" and the setters do nothing for an index out of range.
  int ParameterCount() const { return static_cast<int>(parameters_.size()); }
  std::string ParameterName(int index) const;
  double InitialValue(int index) const;
  void SetInitialValue(int index, double value);
  // Auto: Run chooses the starting value 1.5 + 0.32 * index and writes it back.
  bool IsAuto(int index) const;
  void SetAuto(int index, bool on);
  // Constant: the parameter is held at its starting value.
  bool IsConstant(int index) const;
  void SetConstant(int index, bool on);
  // Levenberg-Marquardt unless another method is chosen.
  FitMethod Method() const { return method_; }
  void SetMethod(FitMethod method) { method_ = method; }
  // Each method has a limit of its own; without a method, the chosen one's.
  int IterationLimit() const { return IterationLimit(method_); }
  int IterationLimit(FitMethod method) const { return iterationLimits_[FitMethodIndex(method)]; }
  void SetIterationLimit(int limit) { SetIterationLimit(method_, limit); }
  void SetIterationLimit(FitMethod method, int limit) {
    iterationLimits_[FitMethodIndex(method)] = limit;
  }
  // The relative rule unless chosen otherwise; the report names the weights used.
  void SetWeights(FitWeights weights) { weights_ = weights; }

  // Fits the table with the chosen method, then takes Gauss-Newton steps for as long as
  // they lower chi-square. An empty equation succeeds without fitting. Codes: kInvalidData
  // (no table with X and Y columns), kTooFewDataPoints (fewer than three rows, or fewer
  // rows than fitted parameters), kNumberOutOfRange (a cell that is not a finite number,
  // or a result that is not finite), the model's evaluation errors (not 46),
  // kSingularMatrix, kMaxIterationsExceeded.
  CalcError Run();

  // After a successful Run (before it: 1 and zeros).
  double FittedValue(int index) const;
  // sqrt of the covariance diagonal; 0 for a held parameter.
  double Uncertainty(int index) const;
  const DenseMatrix& Covariance() const { return covariance_; }
  const DenseMatrix& Curvature() const { return curvature_; }
  double ChiSquare() const { return chiSquare_; }
  int Iterations() const { return iterations_; }

  // Title, result text, column widths 200 and 400 and the rows of the result; `format`
  // writes the confidence limits (the number rows take it when the report is shown).
  void FillReport(CResultReport& report, const CNumberFormat& format) const;
  // The equation with each parameter replaced by "(fitted value)" to 15 digits.
  std::string FittedEquation();

 private:
  struct Parameter {
    double initialValue = 1.0;
    bool autoValue = true;
    bool constant = false;
    double fittedValue = 1.0;
  };

  bool Valid(int index) const { return index >= 0 && index < ParameterCount(); }
  std::vector<double> ChooseStartingValues();
  std::vector<int> FittedFlags() const;
  // The chosen method from the start in `solution` to the minimum, polished, with `method`
  // left standing there with its covariance.
  CalcError Search(FitProblem& problem, LevenbergMarquardt& method, std::vector<double>& solution);
  // `method` moved to `solution` and its covariance computed there.
  static CalcError CovarianceAt(LevenbergMarquardt& method, std::span<const double> solution);
  // The method's parameters, chi-square, covariance and curvature, all of them finite, or
  // kNumberOutOfRange.
  CalcError KeepResults(const LevenbergMarquardt& method);
  double ConfidenceHalfWidth(int index) const;

  const CDataTable* table_ = nullptr;
  std::string equation_;
  std::string modelName_;
  FitWeights weights_ = FitWeights::kRelative;
  NonlinearModel model_;
  std::vector<Parameter> parameters_;
  DenseMatrix covariance_;
  DenseMatrix curvature_;
  double chiSquare_ = 0.0;
  int iterations_ = 0;
  int rows_ = 0;  // of the table in the last run
  FitMethod method_ = FitMethod::kLevenbergMarquardt;
  std::array<int, kFitMethodCount> iterationLimits_ = {
      DefaultIterationLimit(FitMethod::kLevenbergMarquardt),
      DefaultIterationLimit(FitMethod::kTrustRegion)};
};

}  // namespace orvella
