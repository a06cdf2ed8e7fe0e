// The weighted least-squares problem every fit method works on: the model, the points and
// which parameters are fitted. It sweeps the model over the points in the forms the
// methods want: chi-square, the curvature matrix alpha and gradient beta, or the weighted
// residuals and Jacobian over the fitted parameters for GSL's solvers.
#pragma once

#include <gsl/gsl_matrix.h>
#include <gsl/gsl_vector.h>

#include <cstddef>
#include <span>
#include <vector>

#include "analysis/matrix_kernels.h"
#include "engine/calc_error.h"

namespace orvella {

// The model as the methods see it: parameters are set once per sweep over the points, then
// the value and the gradient are evaluated point by point. They are asked for apart, so
// that a trial step that turns out worse costs the values alone.
class FitModel {
 public:
  virtual ~FitModel() = default;
  virtual void SetParameters(std::span<const double> values) = 0;
  // A code other than kNoError ends the sweep.
  virtual CalcError Value(double x, double& y) = 0;
  // gradient[k] = df/dp_k at x.
  virtual CalcError Gradient(double x, std::span<double> gradient) = 0;
};

// The data, one entry per point; every span as long as x.
struct FitPoints {
  std::span<const double> x;
  std::span<const double> y;
  std::span<const double> sigma;
};

class FitProblem {
 public:
  // fitted[k] nonzero: parameter k is fitted; zero: it is held. The model, the points and
  // the flags must outlive the problem.
  FitProblem(FitModel& model, FitPoints points, std::span<const int> fitted);

  std::size_t PointCount() const { return points_.x.size(); }
  int ParameterCount() const { return static_cast<int>(fitted_.size()); }
  int FittedCount() const { return static_cast<int>(fittedIndex_.size()); }
  std::span<const int> Fitted() const { return fitted_; }
  // The parameter index of the j-th fitted parameter (both from 0).
  int FittedParameter(int j) const { return fittedIndex_[j]; }

  // The model at every point and chi-square = sum ((y - f) / sigma)^2. Codes: the model's.
  CalcError Values(std::span<const double> parameters, std::vector<double>& values,
                   double& chiSquare);
  // alpha (1-based, fitted x fitted) and beta (fitted x 1) from the values that Values
  // left for the same parameters, which are still set on the model. Codes: the model's.
  CalcError Curvature(const std::vector<double>& values, DenseMatrix& alpha, DenseMatrix& beta);

  // (f - y) / sigma at every point. Codes: the model's.
  CalcError WeightedResiduals(std::span<const double> parameters, gsl_vector& residuals);
  // Row i, column j: df/dp / sigma at point i for the j-th fitted parameter. Codes: the
  // model's.
  CalcError WeightedJacobian(std::span<const double> parameters, gsl_matrix& jacobian);

  // Between all parameters and the fitted ones in their order: `parameters` takes the
  // values of `fittedValues` in the fitted places and keeps the held ones.
  void Spread(const gsl_vector& fittedValues, std::vector<double>& parameters) const;
  void Gather(std::span<const double> parameters, gsl_vector& fittedValues) const;

 private:
  FitModel& model_;
  FitPoints points_;
  std::vector<int> fitted_;
  std::vector<int> fittedIndex_;  // the parameter index of each fitted one
  std::vector<double> gradient_;
};

// No value is infinite or NaN.
bool AllFinite(std::span<const double> values);

}  // namespace orvella
