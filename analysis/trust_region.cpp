#include "analysis/trust_region.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_multifit_nlinear.h>

#include <cmath>
#include <memory>

namespace orvella {
namespace {

// Tolerances of GSL's convergence test: the step relative to the parameters, and the
// scaled gradient. The final digits are left to the Gauss-Newton polish.
constexpr double kStepTolerance = 1e-8;
constexpr double kGradientTolerance = 1e-12;
// What a residual that cannot be computed counts as: far worse than any real one, yet
// small enough that the sum of squares over a million points stays finite.
constexpr double kHugeResidual = 1e100;

struct WorkspaceFree {
  void operator()(gsl_multifit_nlinear_workspace* w) const { gsl_multifit_nlinear_free(w); }
};
using Workspace = std::unique_ptr<gsl_multifit_nlinear_workspace, WorkspaceFree>;

struct CallbackData {
  FitProblem& problem;
  std::vector<double> parameters;  // all of them, the held ones as given
  CalcError jacobianError = kNoError;
};

int Residuals(const gsl_vector* fittedValues, void* data, gsl_vector* residuals) {
  CallbackData& callback = *static_cast<CallbackData*>(data);
  callback.problem.Spread(*fittedValues, callback.parameters);
  const bool failed =
      callback.problem.WeightedResiduals(callback.parameters, *residuals) != kNoError;
  for (std::size_t i = 0; i < residuals->size; ++i) {
    double& residual = residuals->data[i * residuals->stride];
    if (failed || !std::isfinite(residual)) residual = kHugeResidual;
  }
  return GSL_SUCCESS;
}

// Only called where the residuals were finite, so a failure here is the model's own.
int Jacobian(const gsl_vector* fittedValues, void* data, gsl_matrix* jacobian) {
  CallbackData& callback = *static_cast<CallbackData*>(data);
  callback.problem.Spread(*fittedValues, callback.parameters);
  CalcError code = callback.problem.WeightedJacobian(callback.parameters, *jacobian);
  for (std::size_t i = 0; code == kNoError && i < jacobian->size1; ++i) {
    const double* row = jacobian->data + i * jacobian->tda;
    if (!AllFinite(std::span<const double>(row, jacobian->size2))) code = kNumberOutOfRange;
  }
  callback.jacobianError = code;
  return code == kNoError ? GSL_SUCCESS : GSL_EDOM;
}

Workspace Allocate(std::size_t n, std::size_t p) {
  gsl_multifit_nlinear_parameters settings = gsl_multifit_nlinear_default_parameters();
  settings.trs = gsl_multifit_nlinear_trs_lm;
  settings.scale = gsl_multifit_nlinear_scale_more;
  settings.solver = gsl_multifit_nlinear_solver_qr;
  return Workspace(gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &settings, n, p));
}

CalcError FailureOf(int status, const CallbackData& callback) {
  if (callback.jacobianError != kNoError) return callback.jacobianError;
  return status == GSL_ENOMEM ? kOutOfMemory : kSingularMatrix;
}

}  // namespace

TrustRegionResult RunTrustRegion(FitProblem& problem, std::vector<double>& parameters,
                                 double& chiSquare, int iterationLimit) {
  std::vector<double> values;
  // At the start a failing model is the user's to hear about, not a bad step.
  if (CalcError code = problem.Values(parameters, values, chiSquare)) return {code, 0};
  const std::size_t p = static_cast<std::size_t>(problem.FittedCount());
  if (p == 0) return {};
  Workspace work = Allocate(problem.PointCount(), p);
  if (!work) return {kOutOfMemory, 0};

  CallbackData callback{problem, parameters};
  gsl_multifit_nlinear_fdf fdf{};
  fdf.f = Residuals;
  fdf.df = Jacobian;
  fdf.n = problem.PointCount();
  fdf.p = p;
  fdf.params = &callback;
  std::unique_ptr<gsl_vector, decltype(&gsl_vector_free)> start(gsl_vector_alloc(p),
                                                                 gsl_vector_free);
  problem.Gather(parameters, *start);
  if (int status = gsl_multifit_nlinear_init(start.get(), &fdf, work.get())) {
    return {FailureOf(status, callback), 0};
  }

  TrustRegionResult result;
  int info = 0;
  int status = GSL_CONTINUE;
  while (status == GSL_CONTINUE && result.iterations < iterationLimit) {
    ++result.iterations;
    status = gsl_multifit_nlinear_iterate(work.get());
    // No step found that lowers chi-square: the method stands at the minimum as far as
    // its steps can tell.
    if (status == GSL_ENOPROG) break;
    if (status != GSL_SUCCESS) return {FailureOf(status, callback), result.iterations};
    status = gsl_multifit_nlinear_test(kStepTolerance, kGradientTolerance, 0.0, &info,
                                       work.get());
  }
  if (status == GSL_CONTINUE) result.code = kMaxIterationsExceeded;
  problem.Spread(*gsl_multifit_nlinear_position(work.get()), parameters);
  if (CalcError code = problem.Values(parameters, values, chiSquare)) result.code = code;
  return result;
}

}  // namespace orvella
