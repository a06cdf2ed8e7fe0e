// Sampling a graph's expressions through the plot's engine, and mapping the samples to
// the plot's pixels. Samples are kept until the expressions, domain or steps change.
#include <cmath>

#include "engine/bound_variables.h"
#include "engine/calc_engine.h"
#include "graphing/graph2d.h"
#include "graphing/plot2d.h"

namespace orvella {
namespace {

// Bounds that any valid sample replaces.
constexpr double kNoBound = 1e300;

// One value of the parsed expression with the bound variable set to `at`; nothing when the
// evaluation fails or its result is no number.
bool EvaluateAt(CCalcEngine& engine, int variable, double at, double& value) {
  BoundVariables()[variable].value = at;
  value = engine.Evaluate();
  return engine.EvaluationError() == kNoError && std::isfinite(value);
}

void Include(WorldRect& bounds, double x, double y) {
  bounds.xMin = std::min(bounds.xMin, x);
  bounds.xMax = std::max(bounds.xMax, x);
  bounds.yMin = std::min(bounds.yMin, y);
  bounds.yMax = std::max(bounds.yMax, y);
}

}  // namespace

bool CGraph2D::Sample() {
  if (!needResample_) return true;
  CCalcEngine* engine = plot_ != nullptr ? plot_->Engine() : nullptr;
  if (engine == nullptr) return false;
  const int n = std::max(0, plot_->steps);
  // A single sample has no spacing; it lies at the domain's start.
  const double step = n > 1 ? (domainMax_ - domainMin_) / (n - 1) : 0.0;
  samples.assign(static_cast<std::size_t>(n), GraphPoint{});
  bounds = {kNoBound, -kNoBound, kNoBound, -kNoBound};
  const auto parameter = [&](int i) { return domainMin_ + i * step; };

  // A formula that does not parse leaves no curve behind, not one of stale points.
  const auto parses = [&](const std::string& formula) {
    engine->SetExpression(formula);
    if (engine->Parse() == kNoError) return true;
    samples.clear();
    return false;
  };
  if (!parses(expr1_)) return false;
  const int variable = type_ == GraphType2D::kRectangular ? kBoundX : kBoundT;
  for (int i = 0; i < n; ++i) {
    GraphPoint& point = samples[static_cast<std::size_t>(i)];
    const double p = parameter(i);
    double value = 0.0;
    point.invalid = EvaluateAt(*engine, variable, p, value) ? 0 : 1;
    switch (type_) {
      case GraphType2D::kRectangular:
        point.x = p;
        point.y = value;
        break;
      case GraphType2D::kPolar:
        // The parameter is an angle in radians whatever the engine's angle mode.
        point.x = value * std::cos(p);
        point.y = value * std::sin(p);
        break;
      case GraphType2D::kParametric:
        point.x = value;
        break;
    }
  }
  if (type_ == GraphType2D::kParametric) {
    if (!parses(expr2_)) return false;
    for (int i = 0; i < n; ++i) {
      GraphPoint& point = samples[static_cast<std::size_t>(i)];
      double value = 0.0;
      if (!EvaluateAt(*engine, kBoundT, parameter(i), value)) point.invalid = 1;
      point.y = value;
    }
  }
  for (const GraphPoint& point : samples) {
    if (point.invalid == 0) Include(bounds, point.x, point.y);
  }
  if (type_ == GraphType2D::kRectangular) {
    bounds.xMin = domainMin_;
    bounds.xMax = domainMax_;
  }
  needResample_ = false;
  needRemap_ = true;
  return true;
}

void CGraph2D::Map() {
  if (plot_ == nullptr || (!needResample_ && !needRemap_)) return;
  for (auto* points : {&samples, &extraSamples}) {
    for (GraphPoint& point : *points) {
      if (point.invalid != 0) continue;
      const PixelPoint pixel = plot_->WorldToScreen(point.x, point.y);
      point.sx = pixel.x;
      point.sy = pixel.y;
    }
  }
  needRemap_ = false;
}

}  // namespace orvella
