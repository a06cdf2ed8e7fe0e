#include "analysis/trust_region.h"

#include <gsl/gsl_blas.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_multifit_nlinear.h>

#include <cmath>
#include <memory>

#include "analysis/gauss_newton_polish.h"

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
  // At the start a failing model is the user's to hear about, not a bad step.
  bool atStart = true;
  CalcError startError = kNoError;
  CalcError jacobianError = kNoError;
};

int Residuals(const gsl_vector* fittedValues, void* data, gsl_vector* residuals) {
  CallbackData& callback = *static_cast<CallbackData*>(data);
  callback.problem.Spread(*fittedValues, callback.parameters);
  const CalcError code = callback.problem.WeightedResiduals(callback.parameters, *residuals);
  if (callback.atStart) callback.startError = code;
  const bool failed = code != kNoError;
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
  if (callback.startError != kNoError) return callback.startError;
  if (callback.jacobianError != kNoError) return callback.jacobianError;
  return status == GSL_ENOMEM ? kOutOfMemory : kSingularMatrix;
}

// 1-based, as the classic method keeps it.
DenseMatrix CurvatureOf(const gsl_matrix& jacobian) {
  const int p = static_cast<int>(jacobian.size2);
  DenseMatrix alpha(p, p);
  for (std::size_t i = 0; i < jacobian.size1; ++i) {
    const double* row = jacobian.data + i * jacobian.tda;
    for (int j = 0; j < p; ++j) {
      for (int k = 0; k <= j; ++k) alpha(j + 1, k + 1) += row[j] * row[k];
    }
  }
  for (int j = 2; j <= p; ++j) {
    for (int k = 1; k < j; ++k) alpha(k, j) = alpha(j, k);
  }
  return alpha;
}

gsl_multifit_nlinear_fdf Callbacks(CallbackData& callback) {
  gsl_multifit_nlinear_fdf fdf{};
  fdf.f = Residuals;
  fdf.df = Jacobian;
  fdf.n = callback.problem.PointCount();
  fdf.p = static_cast<std::size_t>(callback.problem.FittedCount());
  fdf.params = &callback;
  return fdf;
}

// GSL's iterations until its test is met, no step lowers chi-square any more, or the
// limit is reached; result.code is set for the last two.
void Iterate(gsl_multifit_nlinear_workspace& work, const CallbackData& callback,
             int iterationLimit, TrustRegionResult& result) {
  int info = 0;
  int status = GSL_CONTINUE;
  while (status == GSL_CONTINUE && result.iterations < iterationLimit) {
    ++result.iterations;
    status = gsl_multifit_nlinear_iterate(&work);
    // No step found that lowers chi-square: the method stands at the minimum as far as
    // its steps can tell.
    if (status == GSL_ENOPROG) return;
    if (status != GSL_SUCCESS) {
      result.code = FailureOf(status, callback);
      return;
    }
    status = gsl_multifit_nlinear_test(kStepTolerance, kGradientTolerance, 0.0, &info, &work);
  }
  if (status == GSL_CONTINUE) result.code = kMaxIterationsExceeded;
}

}  // namespace

TrustRegionResult RunTrustRegion(FitProblem& problem, std::vector<double>& parameters,
                                 double& chiSquare, int iterationLimit) {
  const std::size_t p = static_cast<std::size_t>(problem.FittedCount());
  if (p == 0) {
    std::vector<double> values;
    return {problem.Values(parameters, values, chiSquare), 0};
  }
  Workspace work = Allocate(problem.PointCount(), p);
  if (!work) return {kOutOfMemory, 0};
  CallbackData callback{problem, parameters};
  gsl_multifit_nlinear_fdf fdf = Callbacks(callback);
  std::unique_ptr<gsl_vector, decltype(&gsl_vector_free)> start(gsl_vector_alloc(p),
                                                                 gsl_vector_free);
  problem.Gather(parameters, *start);
  const int initStatus = gsl_multifit_nlinear_init(start.get(), &fdf, work.get());
  if (initStatus != GSL_SUCCESS || callback.startError != kNoError) {
    return {FailureOf(initStatus, callback), 0};
  }
  callback.atStart = false;

  TrustRegionResult result;
  Iterate(*work, callback, iterationLimit, result);
  if (result.code != kNoError) return result;
  problem.Spread(*gsl_multifit_nlinear_position(work.get()), parameters);
  const gsl_vector* residuals = gsl_multifit_nlinear_residual(work.get());
  gsl_blas_ddot(residuals, residuals, &chiSquare);
  const gsl_matrix* jacobian = gsl_multifit_nlinear_jac(work.get());
  const PolishResult polished =
      PolishWithGaussNewton(problem, parameters, chiSquare, PolishSeed{residuals, jacobian});
  if (polished.rankDeficient) result.code = kSingularMatrix;
  if (polished.steps == 0) result.curvature = CurvatureOf(*jacobian);
  return result;
}

}  // namespace orvella
