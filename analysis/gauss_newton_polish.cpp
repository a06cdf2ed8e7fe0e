#include "analysis/gauss_newton_polish.h"

#include <gsl/gsl_linalg.h>
#include <gsl/gsl_permutation.h>

#include <cmath>
#include <memory>

namespace orvella {
namespace {

struct VectorFree {
  void operator()(gsl_vector* v) const { gsl_vector_free(v); }
};
struct MatrixFree {
  void operator()(gsl_matrix* m) const { gsl_matrix_free(m); }
};
struct PermutationFree {
  void operator()(gsl_permutation* p) const { gsl_permutation_free(p); }
};
using Vector = std::unique_ptr<gsl_vector, VectorFree>;
using Matrix = std::unique_ptr<gsl_matrix, MatrixFree>;
using Permutation = std::unique_ptr<gsl_permutation, PermutationFree>;

// GSL's default: 20 (rows + columns) machine epsilons of the largest |R_ii|.
constexpr double kDefaultRankTolerance = -1.0;
// Near the minimum chi-square changes by less than its own rounding error (a sum of
// squares, each with a relative error of a few epsilon), so a step counts as rising only
// beyond that; below it, the size of the steps tells whether they still converge.
constexpr double kRoundingAllowance = 1e-12;
constexpr double kSmallStep = 1e-13;

class GaussNewtonStep {
 public:
  GaussNewtonStep(std::size_t n, std::size_t p)
      : jacobian_(gsl_matrix_alloc(n, p)),
        residuals_(gsl_vector_alloc(n)),
        leftover_(gsl_vector_alloc(n)),
        tau_(gsl_vector_alloc(p)),
        norms_(gsl_vector_alloc(p)),
        step_(gsl_vector_alloc(p)),
        fittedValues_(gsl_vector_alloc(p)),
        permutation_(gsl_permutation_alloc(p)) {}

  // The parameters one step on, or false when there is no step to trust. The seed, when
  // it has both parts, stands for the evaluation at `parameters`; it is used once.
  bool Next(FitProblem& problem, const std::vector<double>& parameters,
            std::vector<double>& next, PolishSeed& seed) {
    rankDeficient_ = false;
    if (!Evaluate(problem, parameters, seed)) return false;
    if (!Finite(*residuals_) || !FiniteJacobian()) return false;
    int sign = 0;
    if (gsl_linalg_QRPT_decomp(jacobian_.get(), tau_.get(), permutation_.get(), &sign,
                               norms_.get()) != GSL_SUCCESS) {
      return false;
    }
    if (gsl_linalg_QRPT_rank(jacobian_.get(), kDefaultRankTolerance) < jacobian_->size2) {
      rankDeficient_ = true;
      return false;
    }
    if (gsl_linalg_QRPT_lssolve(jacobian_.get(), tau_.get(), permutation_.get(),
                                residuals_.get(), step_.get(), leftover_.get()) != GSL_SUCCESS) {
      return false;
    }
    // The residuals are f - y: the step that brings f to y is minus the solution.
    problem.Gather(parameters, *fittedValues_);
    gsl_vector_sub(fittedValues_.get(), step_.get());
    next = parameters;
    problem.Spread(*fittedValues_, next);
    return Finite(*fittedValues_);
  }

  bool RankDeficient() const { return rankDeficient_; }

 private:
  bool Evaluate(FitProblem& problem, const std::vector<double>& parameters, PolishSeed& seed) {
    const bool seeded = seed.residuals != nullptr && seed.jacobian != nullptr;
    if (seeded) {
      gsl_vector_memcpy(residuals_.get(), seed.residuals);
      gsl_matrix_memcpy(jacobian_.get(), seed.jacobian);
      seed = {};
      return true;
    }
    return problem.WeightedResiduals(parameters, *residuals_) == kNoError &&
           problem.WeightedJacobian(parameters, *jacobian_) == kNoError;
  }

  static bool Finite(const gsl_vector& v) {
    for (std::size_t i = 0; i < v.size; ++i) {
      if (!std::isfinite(gsl_vector_get(&v, i))) return false;
    }
    return true;
  }

  bool FiniteJacobian() const {
    for (std::size_t i = 0; i < jacobian_->size1; ++i) {
      gsl_vector_const_view row = gsl_matrix_const_row(jacobian_.get(), i);
      if (!Finite(row.vector)) return false;
    }
    return true;
  }

  Matrix jacobian_;
  Vector residuals_;
  Vector leftover_;
  Vector tau_;
  Vector norms_;
  Vector step_;
  Vector fittedValues_;
  Permutation permutation_;
  bool rankDeficient_ = false;
};

bool IsSmallStep(const std::vector<double>& from, const std::vector<double>& to) {
  for (std::size_t k = 0; k < from.size(); ++k) {
    if (std::fabs(to[k] - from[k]) > kSmallStep * std::fabs(from[k])) return false;
  }
  return true;
}

}  // namespace

PolishResult PolishWithGaussNewton(FitProblem& problem, std::vector<double>& parameters,
                                   double& chiSquare, PolishSeed seed) {
  const std::size_t p = static_cast<std::size_t>(problem.FittedCount());
  // A least-squares step needs at least as many points as fitted parameters.
  if (p == 0 || problem.PointCount() < p) return {};
  GaussNewtonStep step(problem.PointCount(), p);
  const double startChiSquare = chiSquare;
  std::vector<double> current = parameters;
  double currentChiSquare = chiSquare;
  std::vector<double> next;
  std::vector<double> values;
  int taken = 0;
  PolishResult result;
  // A negligible step means the steps have converged: where it would lead is no better.
  while (taken < kMaxPolishSteps && step.Next(problem, current, next, seed) &&
         !IsSmallStep(current, next)) {
    double nextChiSquare = 0.0;
    if (problem.Values(next, values, nextChiSquare) != kNoError) break;
    if (!std::isfinite(nextChiSquare)) break;
    if (nextChiSquare > currentChiSquare * (1.0 + kRoundingAllowance)) break;
    ++taken;
    current.swap(next);
    currentChiSquare = nextChiSquare;
    if (currentChiSquare <= startChiSquare) {
      parameters = current;
      chiSquare = currentChiSquare;
      result.steps = taken;
    }
  }
  result.rankDeficient = taken == 0 && step.RankDeficient();
  return result;
}

}  // namespace orvella
