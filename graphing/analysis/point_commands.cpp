/*
 * Runs the point commands on one expression at request.x. Differentiate reports the numerical
 * derivative. Draw Tangent evaluates the curve at x and takes the slope there. It then builds the
 * line y = slope·x + (y0 − x·slope) as a new graph over the request's interval.
 */
#include "graphing/analysis/point_commands.h"

#include <cmath>
#include <string>

#include "engine/calc_engine.h"
#include "graphing/analysis/curve_evaluation.h"
#include "graphing/analysis/derived_graphs.h"

namespace orvella {

CalcError RunDifferentiate(CCalcEngine& engine, const AnalysisRequest& request,
                           AnalysisOutcome& outcome) {
  double derivative = 0.0;
  if (CalcError code = NumericDerivative(engine, request.y1, request.x, derivative)) return code;
  CResultReport& report = outcome.report;
  report.title = "Differentiate function";
  report.AddText("y = ", request.y1);
  report.AddNumber("at x = ", request.x);
  report.AddNumber("Result = ", derivative);
  return kNoError;
}

CalcError RunTangent(CCalcEngine& engine, const AnalysisRequest& request,
                     AnalysisOutcome& outcome) {
  double y0 = 0.0;
  double slope = 0.0;
  // Parsed here so that CurveValue has the expression. NumericDerivative parses it again itself.
  if (CalcError code = ParseCurve(engine, request.y1)) return code;
  if (CalcError code = CurveValue(engine, request.x, y0)) return code;
  if (CalcError code = NumericDerivative(engine, request.y1, request.x, slope)) return code;
  // For y = x^2 at x = 3: y0 = 9, the slope is about 6, and the intercept is 9 − 18 = −9, giving
  // roughly "6*x-9".
  const double intercept = y0 - request.x * slope;
  // A non-finite intercept, for example from an overflowing x·slope, ends the command before any
  // graph is built.
  if (!std::isfinite(intercept)) return kNumberOutOfRange;
  outcome.graph = MakeTangentGraph(slope, intercept, request.min, request.max);
  return kNoError;
}

}  // namespace orvella
