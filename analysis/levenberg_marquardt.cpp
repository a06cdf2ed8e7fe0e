#include "analysis/levenberg_marquardt.h"

#include <cmath>
#include <utility>

namespace orvella {
namespace {

constexpr double kStartLambda = 0.001;
constexpr double kLambdaDown = 0.1;
constexpr double kLambdaUp = 10.0;
// A step that changes chi-square by less than this is quiet; ten quiet steps end the fit.
constexpr double kQuietChange = 0.1;
// ... and by less than this share of it. An absolute test alone ends every fit whose whole
// chi-square is below 0.1 after ten steps, wherever it stands (data measured in small
// units), and reports it as converged.
constexpr double kQuietShare = 1e-13;
constexpr int kQuietStepsToStop = 10;

bool IsQuiet(double previous, double current) {
  const double change = std::fabs(previous - current);
  return change < kQuietChange && change <= kQuietShare * previous;
}

}  // namespace

LevenbergMarquardt::LevenbergMarquardt(FitModel& model, FitPoints points,
                                       std::span<const int> fitted)
    : problem_(model, points, fitted) {
  const int mfit = problem_.FittedCount();
  alpha_ = DenseMatrix(mfit, mfit);
  beta_ = DenseMatrix(mfit, 1);
  trialAlpha_ = alpha_;
  trialBeta_ = beta_;
}

CalcError LevenbergMarquardt::SolveDamped(double lambda, DenseMatrix& inverse,
                                          DenseMatrix& delta) const {
  inverse = alpha_;
  delta = beta_;
  for (int j = 1; j <= inverse.Rows(); ++j) inverse(j, j) *= 1.0 + lambda;
  // A numerically singular damped system only yields a poor step, which the damping then
  // rejects; the undamped one gives the covariance, which must be sound.
  return GaussJordan(inverse, delta, lambda > 0.0 ? PivotTest::kExactZero : PivotTest::kRelative);
}

CalcError LevenbergMarquardt::Start(std::span<const double> start) {
  lambda_ = kStartLambda;
  parameters_.assign(start.begin(), start.end());
  parameters_.resize(problem_.ParameterCount(), 0.0);
  trial_ = parameters_;
  if (CalcError code = problem_.Values(parameters_, values_, chiSquare_)) return code;
  if (CalcError code = problem_.Curvature(values_, alpha_, beta_)) return code;
  bestChiSquare_ = chiSquare_;
  return kNoError;
}

void LevenbergMarquardt::StandAt(std::span<const double> parameters, double chiSquare,
                                 DenseMatrix alpha) {
  parameters_.assign(parameters.begin(), parameters.end());
  chiSquare_ = chiSquare;
  bestChiSquare_ = chiSquare;
  alpha_ = std::move(alpha);
  beta_ = DenseMatrix(alpha_.Rows(), 1);
}

CalcError LevenbergMarquardt::Step() {
  // The trial matrices are scratch for the solution first, then receive the trial curvature.
  if (CalcError code = SolveDamped(lambda_, trialAlpha_, trialBeta_)) return code;
  trial_ = parameters_;
  for (int j = 0; j < problem_.FittedCount(); ++j) {
    trial_[problem_.FittedParameter(j)] += trialBeta_(j + 1, 1);
  }
  double trialChiSquare = 0.0;
  if (CalcError code = problem_.Values(trial_, values_, trialChiSquare)) return code;
  bool accepted = false;
  if (CalcError code = AcceptsTrial(trialChiSquare, accepted)) return code;
  if (accepted) {
    lambda_ *= kLambdaDown;
    bestChiSquare_ = trialChiSquare;
    std::swap(alpha_, trialAlpha_);
    std::swap(beta_, trialBeta_);
    std::swap(parameters_, trial_);
    chiSquare_ = trialChiSquare;
  } else {
    lambda_ *= kLambdaUp;
    chiSquare_ = bestChiSquare_;
  }
  return kNoError;
}

CalcError LevenbergMarquardt::AcceptsTrial(double trialChiSquare, bool& accepted) {
  // Overflowing values make chi-square infinite or NaN, which is never an improvement.
  accepted = std::isfinite(trialChiSquare) && trialChiSquare < bestChiSquare_;
  if (!accepted) return kNoError;
  // The curvature is needed only where the method moves to.
  if (CalcError code = problem_.Curvature(values_, trialAlpha_, trialBeta_)) return code;
  accepted = trialAlpha_.IsFinite() && trialBeta_.IsFinite();
  return kNoError;
}

CalcError LevenbergMarquardt::Finish() {
  DenseMatrix inverse;
  DenseMatrix delta;
  if (CalcError code = SolveDamped(0.0, inverse, delta)) return code;
  const int m = problem_.ParameterCount();
  covariance_ = DenseMatrix(m, m);
  for (int j = 1; j <= inverse.Rows(); ++j) {
    for (int k = 1; k <= inverse.Columns(); ++k) covariance_(j, k) = inverse(j, k);
  }
  return ExpandCovariance(covariance_, problem_.Fitted());
}

FitLoopResult RunLevenbergMarquardt(LevenbergMarquardt& method, std::span<const double> start,
                                    int iterationLimit) {
  if (CalcError code = method.Start(start)) return {code, 0};
  int counter = 1;
  int quiet = 0;
  do {
    const double previous = method.ChiSquare();
    if (CalcError code = method.Step()) return {code, counter};
    const double current = method.ChiSquare();
    // A step that still improves the fit starts the count again, so that steps taken on
    // the way to the minimum are not mistaken for having arrived.
    if (IsQuiet(previous, current)) {
      ++quiet;
    } else {
      quiet = 0;
    }
    ++counter;
  } while (quiet < kQuietStepsToStop && counter < iterationLimit);
  if (counter >= iterationLimit) return {kMaxIterationsExceeded, counter};
  return {method.Finish(), counter};
}

}  // namespace orvella
