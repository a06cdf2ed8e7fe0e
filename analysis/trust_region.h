// The trust-region Levenberg-Marquardt method of GSL's nonlinear least-squares solver
// (gsl_multifit_nlinear) on a fit problem: the model's analytic Jacobian, Moré's scaling
// of the parameters and the caller's iteration limit; then the Gauss-Newton polish from
// GSL's last residuals and Jacobian.
#pragma once

#include <vector>

#include "analysis/fit_problem.h"
#include "analysis/matrix_kernels.h"
#include "engine/calc_error.h"

namespace orvella {

struct TrustRegionResult {
  CalcError code = kNoError;
  int iterations = 0;
  // alpha = J^T J of the weighted Jacobian at the solution when it is at hand (the polish
  // kept GSL's point); empty otherwise.
  DenseMatrix curvature;
};

// From `parameters` (all of them; the held ones stay as they are) to the minimum, which
// is left in `parameters` with its chi-square. A trial point where the model fails or
// overflows is a bad step: the region shrinks and the method goes on from where it stood.
// Codes: the model's at the start or where the Jacobian is evaluated; kNumberOutOfRange
// for a Jacobian that is not finite; kMaxIterationsExceeded when the limit comes first;
// kSingularMatrix where the Jacobian has not full rank: GSL's convergence test also stops
// on a plateau where a parameter no longer matters (an exponential decayed to nothing),
// where the classic method finds its curvature singular.
TrustRegionResult RunTrustRegion(FitProblem& problem, std::vector<double>& parameters,
                                 double& chiSquare, int iterationLimit);

}  // namespace orvella
