// The two ways a nonlinear fit may search for its minimum: the classic Levenberg-Marquardt
// loop with its own stopping rule (the default), and a trust-region Levenberg-Marquardt
// that converges on harder problems. Each counts its iterations differently, so each has
// an iteration limit of its own.
#pragma once

#include <array>
#include <string_view>

namespace orvella {

enum class FitMethod { kLevenbergMarquardt, kTrustRegion };
inline constexpr int kFitMethodCount = 2;

// 0 .. kFitMethodCount - 1, for what is kept per method.
inline constexpr int FitMethodIndex(FitMethod method) { return static_cast<int>(method); }

inline constexpr int kDefaultFitIterationLimit = 100;
inline constexpr int kDefaultTrustRegionIterationLimit = 1000;

// What the dialog's choice and the report call a method.
struct FitMethodName {
  FitMethod method;
  std::string_view label;
};

// In the order of the dialog's choice; the first is the default.
inline constexpr std::array<FitMethodName, kFitMethodCount> kFitMethodNames{{
    {FitMethod::kLevenbergMarquardt, "Levenberg-Marquardt"},
    {FitMethod::kTrustRegion, "Trust region"},
}};

inline constexpr int DefaultIterationLimit(FitMethod method) {
  return method == FitMethod::kTrustRegion ? kDefaultTrustRegionIterationLimit
                                           : kDefaultFitIterationLimit;
}

inline constexpr std::string_view FitMethodLabel(FitMethod method) {
  for (const FitMethodName& name : kFitMethodNames) {
    if (name.method == method) return name.label;
  }
  return {};
}

}  // namespace orvella
