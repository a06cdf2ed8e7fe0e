#include "graphing/nice_step.h"

#include <cmath>

namespace orvella {

double NiceStep(double v) {
  if (v == 0.0 || !std::isfinite(v)) return v;
  double magnitude = std::abs(v);
  double power = std::pow(10.0, std::floor(std::log10(magnitude)));
  double mantissa = magnitude / power;
  // log10 may land one decade off next to a power of ten.
  if (mantissa >= 10.0) {
    power *= 10.0;
    mantissa /= 10.0;
  } else if (mantissa < 1.0) {
    power /= 10.0;
    mantissa *= 10.0;
  }
  const double nice = mantissa < 1.5 ? 1.0 : mantissa < 3.5 ? 2.0 : 5.0;
  return std::copysign(nice * power, v);
}

}  // namespace orvella
