// The last digits of a fit. Levenberg-Marquardt methods stop when their steps become small,
// and on badly scaled problems (periodic terms, rational functions) that happens while the
// gradient is not yet small: a few digits short of the minimum that one undamped
// Gauss-Newton step from there reaches.
#pragma once

#include <vector>

#include "analysis/fit_problem.h"

namespace orvella {

struct PolishResult {
  int steps = 0;  // the number of the step kept, 0 when nothing changed
  // The Jacobian where polishing began has not full rank: some parameter no longer
  // changes the curve there (an exponential that has decayed to nothing), so the point
  // is no minimum but a plateau.
  bool rankDeficient = false;
};

// Gauss-Newton converges only linearly where the residuals are large (ENSO's steps halve
// the error each time), so it may take a few dozen steps.
inline constexpr int kMaxPolishSteps = 40;

// Gauss-Newton steps from `parameters` for as long as chi-square falls (or stays within
// its rounding error) and the steps are not yet negligible, at most kMaxPolishSteps. Each
// step solves the weighted least-squares problem of the Jacobian by QR with column
// pivoting, never through the normal equations' worse condition. A Jacobian without full
// rank or an evaluation that fails or is not finite ends the polishing. `parameters` and
// `chiSquare` become those of the last step whose chi-square is not above the starting
// one, so polishing never reports a worse fit.
//
// A method that ends with the weighted residuals and Jacobian at `parameters` in hand (as
// problem.WeightedResiduals and WeightedJacobian give them) may pass them as `seed`, which
// saves the first step their evaluation.
struct PolishSeed {
  const gsl_vector* residuals = nullptr;
  const gsl_matrix* jacobian = nullptr;
};
PolishResult PolishWithGaussNewton(FitProblem& problem, std::vector<double>& parameters,
                                   double& chiSquare, PolishSeed seed = {});

}  // namespace orvella
