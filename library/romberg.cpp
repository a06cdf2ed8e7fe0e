// Romberg's method: each stage halves the trapezoid rule's step, and polynomial
// extrapolation through the last five stages to h = 0 gives the estimate and its error.
#include "library/romberg.h"

#include <array>
#include <cmath>

namespace orvella {
namespace {

constexpr int kPoints = 5;  // points of the extrapolation
constexpr int kStages = 20;

// Neville's algorithm: the value at 0 of the polynomial through (h[i], s[i]), with the last
// correction as its error estimate.
void ExtrapolateToZero(const double* h, const double* s, double& y, double& dy) {
  std::array<double, kPoints> c{};
  std::array<double, kPoints> d{};
  int ns = 0;
  double nearest = std::fabs(h[0]);
  for (int i = 0; i < kPoints; ++i) {
    if (std::fabs(h[i]) < nearest) {
      ns = i;
      nearest = std::fabs(h[i]);
    }
    c[i] = s[i];
    d[i] = s[i];
  }
  y = s[ns--];
  dy = 0.0;
  for (int m = 1; m < kPoints; ++m) {
    for (int i = 0; i < kPoints - m; ++i) {
      // The step sizes of a Romberg table are distinct, so h[i] - h[i + m] is never 0.
      const double w = (c[i + 1] - d[i]) / (h[i] - h[i + m]);
      d[i] = h[i + m] * w;
      c[i] = h[i] * w;
    }
    dy = (2 * (ns + 1) < kPoints - m) ? c[ns + 1] : d[ns--];
    y += dy;
  }
}

bool Converged(double ss, double dss, double eps) {
  return std::fabs(dss) < eps * std::fabs(ss) || (std::fabs(ss) < 1e-15 && std::fabs(dss) < eps);
}

// Stage n of the trapezoid rule, refining s (stage n - 1) with 2^(n-2) new midpoints.
CalcError TrapezoidStage(const RealFunction& f, double a, double b, int n, double& s) {
  if (n == 1) {
    double fa = 0.0;
    double fb = 0.0;
    if (CalcError code = f(a, fa)) return code;
    if (CalcError code = f(b, fb)) return code;
    s = (b - a) * (fa + fb) / 2;
    return kNoError;
  }
  const double count = std::ldexp(1.0, n - 2);
  const double del = (b - a) / count;
  double sum = 0.0;
  // Each point from a, so that rounding does not drift along the stage's 2^(n-2) points.
  for (double j = 0; j < count; ++j) {
    double y = 0.0;
    if (CalcError code = f(a + (j + 0.5) * del, y)) return code;
    sum += y;
  }
  s = (s + (b - a) * sum / count) / 2;
  return kNoError;
}

}  // namespace

CalcError RombergClosed(const RealFunction& f, double a, double b, double eps, double& result) {
  std::array<double, kStages + 1> h{};  // relative squared step size of each stage
  std::array<double, kStages + 1> s{};
  h[0] = 1.0;
  double current = 0.0;
  // One passing test can be a coincidence of the extrapolation: 1/(1+x^2) on [0, 10] passes
  // at stage 6 while 3E-4 off. An estimate is taken only when the next stage passes too
  // and agrees with it to the tolerance; the estimate returned is the first of the two.
  bool haveCandidate = false;
  double candidate = 0.0;
  for (int n = 1; n <= kStages; ++n) {
    if (CalcError code = TrapezoidStage(f, a, b, n, current)) return code;
    s[n - 1] = current;
    if (n >= kPoints) {
      double ss = 0.0;
      double dss = 0.0;
      ExtrapolateToZero(&h[n - kPoints], &s[n - kPoints], ss, dss);
      const bool converged = Converged(ss, dss, eps);
      if (converged && haveCandidate && Converged(candidate, ss - candidate, eps)) {
        result = candidate;
        return kNoError;
      }
      haveCandidate = converged;
      candidate = ss;
    }
    h[n] = h[n - 1] / 4;  // halving the step quarters the trapezoid rule's h^2 error terms
  }
  return kMaxIterationsExceeded;
}

}  // namespace orvella
