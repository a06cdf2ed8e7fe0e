// The Levenberg-Marquardt method for weighted nonlinear least squares, after Numerical
// Recipes' mrqmin: the curvature matrix alpha and the gradient beta come from the model's
// analytic first derivatives, and lambda moves each step between Gauss-Newton and a short
// steepest-descent step. Parameters may be held at their starting values.
//
// The steps are exposed (Start, Step, Finish) so that the caller owns the loop;
// RunLevenbergMarquardt is the loop the nonlinear fit uses.
#pragma once

#include <span>
#include <vector>

#include "analysis/fit_problem.h"
#include "analysis/matrix_kernels.h"
#include "engine/calc_error.h"

namespace orvella {

class LevenbergMarquardt {
 public:
  // fitted[k] nonzero: parameter k is fitted; zero: it is held at its starting value.
  // The model, the points and the flags must outlive the method.
  LevenbergMarquardt(FitModel& model, FitPoints points, std::span<const int> fitted);

  // lambda = 0.001 and alpha, beta and chi-square at `start`. Codes: the model's.
  CalcError Start(std::span<const double> start);
  // Where another method ended with chi-square and alpha (fitted x fitted) in hand: the
  // state Finish needs, without a sweep over the points.
  void StandAt(std::span<const double> parameters, double chiSquare, DenseMatrix alpha);
  // One trial step: accepted (lambda / 10) when it lowers chi-square, else rejected
  // (lambda * 10). A trial whose chi-square or curvature is not finite is rejected too:
  // accepted, it would leave nothing finite to step from. Codes: kSingularMatrix, the
  // model's at the trial parameters.
  CalcError Step();
  // The covariance at the accepted parameters, inverse of alpha, spread over all
  // parameters with zero rows and columns for held ones. Codes: kSingularMatrix.
  CalcError Finish();

  const std::vector<double>& Parameters() const { return parameters_; }
  double ChiSquare() const { return chiSquare_; }
  double Lambda() const { return lambda_; }
  // Parameter order, 1-based, after Finish.
  const DenseMatrix& Covariance() const { return covariance_; }
  // Over the fitted parameters only, 1-based in their order.
  const DenseMatrix& Curvature() const { return alpha_; }

 private:
  // alpha with its diagonal scaled by (1 + lambda), solved against beta.
  CalcError SolveDamped(double lambda, DenseMatrix& inverse, DenseMatrix& delta) const;

  // Whether the trial that Values just evaluated is a better place to stand: then its
  // curvature is in trialAlpha_ and trialBeta_.
  CalcError AcceptsTrial(double trialChiSquare, bool& accepted);

  FitProblem problem_;
  std::vector<double> parameters_;
  std::vector<double> trial_;
  std::vector<double> values_;  // the model at every point, for the last parameters tried
  DenseMatrix alpha_;
  DenseMatrix beta_;
  DenseMatrix covariance_;
  DenseMatrix trialAlpha_;
  DenseMatrix trialBeta_;
  double lambda_ = 0.001;
  double chiSquare_ = 0.0;
  double bestChiSquare_ = 0.0;  // Numerical Recipes' ochisq
};

struct FitLoopResult {
  CalcError code = kNoError;
  int iterations = 0;
};

// Start, then steps until ten of them changed chi-square by less than 0.1 (a rejected step
// changes nothing and counts) or the step counter, 1 before the first step, reaches the
// iteration limit, which is kMaxIterationsExceeded (35) even when the tenth quiet step
// came at the same time; then Finish. iterations is the counter when the steps stopped.
FitLoopResult RunLevenbergMarquardt(LevenbergMarquardt& method, std::span<const double> start,
                                    int iterationLimit);

}  // namespace orvella
