// The annuity formulas behind PV, FV, PMT, NPER and RATE, for callers outside the evaluator
// (the finance box computes with the very same ones). rate is the rate per period, periods
// the number of periods, type the payment timing (0 end of period, 1 beginning).
#pragma once

#include "engine/calc_error.h"

namespace orvella::annuity {

struct Terms {
  double rate = 0.0;
  double periods = 0.0;
  double payment = 0.0;
  double presentValue = 0.0;
  double futureValue = 0.0;
  int type = 0;
};

// Each computes one term from the others (the term itself is not read). Codes: 45 when the
// result is not a number (a zero rate with nothing to pay, a negative ratio's logarithm).
// An infinite result is returned as it is, with no code: the caller decides what it means.
CalcError PresentValue(const Terms& terms, double& result);
CalcError FutureValue(const Terms& terms, double& result);
CalcError Payment(const Terms& terms, double& result);
CalcError Periods(const Terms& terms, double& result);

// The rate per period by secant iteration from `guess` (0: 0.01), at most 20 steps. Codes:
// 35 when the iteration does not converge or the function is flat.
CalcError Rate(const Terms& terms, double guess, double& result);

}  // namespace orvella::annuity
