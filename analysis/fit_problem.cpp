/*
 * Sweeps a model over the points in the forms the fit methods need. Values sets the parameters on
 * the model and records each point's value and chi-square. Curvature reuses those values with the
 * parameters still set, so it must follow Values for the same parameters. The constructor maps
 * each fitted parameter to its parameter index in fittedIndex_, which Curvature, WeightedJacobian,
 * Spread and Gather all go through. gradient_ is shared scratch that the model fills point by
 * point.
 */
#include "analysis/fit_problem.h"

#include <algorithm>
#include <cmath>

namespace orvella {

FitProblem::FitProblem(FitModel& model, FitPoints points, std::span<const int> fitted)
    : model_(model), points_(points), fitted_(fitted.begin(), fitted.end()) {
  for (int k = 0; k < ParameterCount(); ++k) {
    // Held parameters are skipped: flags {1, 0, 1} give fittedIndex_ {0, 2} and FittedCount() 2.
    if (fitted_[k] != 0) fittedIndex_.push_back(k);
  }
  // The buffer is sized to every parameter, since the model writes df/dp_k for each k, fitted or
  // held.
  gradient_.assign(fitted_.size(), 0.0);
}

CalcError FitProblem::Values(std::span<const double> parameters, std::vector<double>& values,
                             double& chiSquare) {
  values.resize(PointCount());
  chiSquare = 0.0;
  model_.SetParameters(parameters);
  for (std::size_t i = 0; i < PointCount(); ++i) {
    // The first failing point ends the sweep, leaving values and chiSquare filled only up to the
    // points before it.
    if (CalcError code = model_.Value(points_.x[i], values[i])) return code;
    const double dy = points_.y[i] - values[i];
    chiSquare += dy * dy / (points_.sigma[i] * points_.sigma[i]);
  }
  return kNoError;
}

CalcError FitProblem::Curvature(const std::vector<double>& values, DenseMatrix& alpha,
                                DenseMatrix& beta) {
  const int mfit = FittedCount();
  // The matrices are fresh and zeroed on each call, because the loop below only adds into them.
  alpha = DenseMatrix(mfit, mfit);
  beta = DenseMatrix(mfit, 1);
  for (std::size_t i = 0; i < PointCount(); ++i) {
    if (CalcError code = model_.Gradient(points_.x[i], gradient_)) return code;
    const double weight = 1.0 / (points_.sigma[i] * points_.sigma[i]);
    const double dy = points_.y[i] - values[i];
    for (int j = 1; j <= mfit; ++j) {
      const double weighted = weight * gradient_[fittedIndex_[j - 1]];
      // Only the lower triangle k <= j is summed, since alpha is symmetric; the loop after the
      // sweep mirrors it into the upper one.
      for (int k = 1; k <= j; ++k) alpha(j, k) += weighted * gradient_[fittedIndex_[k - 1]];
      beta(j, 1) += dy * weighted;
    }
  }
  for (int j = 2; j <= mfit; ++j) {
    for (int k = 1; k < j; ++k) alpha(k, j) = alpha(j, k);
  }
  return kNoError;
}

CalcError FitProblem::WeightedResiduals(std::span<const double> parameters,
                                        gsl_vector& residuals) {
  model_.SetParameters(parameters);
  for (std::size_t i = 0; i < PointCount(); ++i) {
    double value = 0.0;
    if (CalcError code = model_.Value(points_.x[i], value)) return code;
    // Indexing by stride lets the vector be a view into a larger block. The sign is f - y,
    // opposite to the y - f of Values.
    residuals.data[i * residuals.stride] = (value - points_.y[i]) / points_.sigma[i];
  }
  return kNoError;
}

CalcError FitProblem::WeightedJacobian(std::span<const double> parameters,
                                       gsl_matrix& jacobian) {
  model_.SetParameters(parameters);
  for (std::size_t i = 0; i < PointCount(); ++i) {
    if (CalcError code = model_.Gradient(points_.x[i], gradient_)) return code;
    // tda is the row pitch, so row i starts i * tda doubles in; the columns are the fitted
    // parameters, 0-based, unlike alpha.
    double* row = jacobian.data + i * jacobian.tda;
    for (int j = 0; j < FittedCount(); ++j) row[j] = gradient_[fittedIndex_[j]] / points_.sigma[i];
  }
  return kNoError;
}

void FitProblem::Spread(const gsl_vector& fittedValues, std::vector<double>& parameters) const {
  // Resizing keeps the held values already present and pads a short vector with 0.
  parameters.resize(fitted_.size(), 0.0);
  for (int j = 0; j < FittedCount(); ++j) {
    parameters[fittedIndex_[j]] = gsl_vector_get(&fittedValues, j);
  }
}

void FitProblem::Gather(std::span<const double> parameters, gsl_vector& fittedValues) const {
  for (int j = 0; j < FittedCount(); ++j) {
    gsl_vector_set(&fittedValues, j, parameters[fittedIndex_[j]]);
  }
}

bool AllFinite(std::span<const double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace orvella
