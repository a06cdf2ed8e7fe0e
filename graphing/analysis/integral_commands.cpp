/*
 * Runs the integral commands by turning the request's curves into one integrand text and
 * integrating it over [min, max] with IntegrateCurve. The pattern and report labels come from
 * kIntegrals, looked up by mode, while center of mass uses three fixed patterns. Any failing step
 * returns its code before the report is written. On success, the title, curve rows and result are
 * added to the outcome's report.
 */
#include "graphing/analysis/integral_commands.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/calc_engine.h"
#include "graphing/analysis/analysis_report.h"
#include "graphing/analysis/curve_evaluation.h"
#include "graphing/analysis/pattern_text.h"

namespace orvella {
namespace {

// An integrand made of the request's curves, and how its integral is reported.
struct IntegralRow {
  AnalysisMode mode;
  // Filled by FillPattern in order: y1 then y2, or f then its derivative.
  std::string_view integrand;
  std::string_view title;
  std::string_view resultLabel;
};

// Two-curve integrands take y1 and y2; the others the curve f and its derivative d, the
// arc length d alone. The volume is the washer's, about the x axis.
constexpr std::array<IntegralRow, 5> kIntegrals{{
    {AnalysisMode::kIntegrate, "%s-(%s)", "Integrate between two curves", "Integral = "},
    {AnalysisMode::kArea, "abs(%s-(%s))", "Area between two curves", "Area = "},
    {AnalysisMode::kVolume, "pi*abs((%s)^2-(%s)^2)", "Volume of revolution between two curves",
     "Volume = "},
    {AnalysisMode::kArcLength, "sqrt(1+(%s)^2)", "Find arc length of function", "Arc Length = "},
    {AnalysisMode::kSurface, "2*pi*(%s)*sqrt(1+(%s)^2)",
     "Area of surface of revolution of function", "Area = "},
}};

// Linear search over the table. A mode missing from it falls back to the first row, kIntegrate,
// rather than failing.
const IntegralRow& RowOf(AnalysisMode mode) {
  for (const IntegralRow& row : kIntegrals) {
    if (row.mode == mode) return row;
  }
  return kIntegrals.front();
}

CalcError IntegrateBetween(CCalcEngine& engine, const AnalysisRequest& request,
                           std::string_view pattern, double& result) {
  // y1 fills the first %s and y2 the second, so Find Area integrates abs(y1-(y2)). The parentheses
  // make a y2 such as a+b subtract as a whole.
  return IntegrateCurve(engine, FillPattern(pattern, {request.y1, request.y2}), request.min,
                        request.max, result);
}

}  // namespace

CalcError RunTwoCurveIntegral(CCalcEngine& engine, const AnalysisRequest& request,
                              AnalysisOutcome& outcome) {
  const IntegralRow& row = RowOf(request.mode);
  double result = 0.0;
  if (CalcError code = IntegrateBetween(engine, request, row.integrand, result)) return code;
  CResultReport& report = outcome.report;
  report.title = std::string(row.title);
  AddTwoCurveRows(report, request.y1, request.y2, request.min, request.max);
  report.AddNumber(std::string(row.resultLabel), result);
  return kNoError;
}

CalcError RunCenterOfMass(CCalcEngine& engine, const AnalysisRequest& request,
                          AnalysisOutcome& outcome) {
  double area = 0.0;
  double momentX = 0.0;
  double momentY = 0.0;
  // Each integral parses its own integrand into the engine, so the first failing integral's code
  // is the one returned.
  if (CalcError code = IntegrateBetween(engine, request, "%s-(%s)", area)) return code;
  if (CalcError code = IntegrateBetween(engine, request, "x*(%s-(%s))", momentX)) return code;
  // This is the integral of y1² − y2². Half of it divided by the area gives the centroid's y
  // below.
  if (CalcError code = IntegrateBetween(engine, request, "(%s)^2-(%s)^2", momentY)) return code;
  // Curves that cross so that the signed areas cancel have no centre to show.
  if (area == 0.0) return kDivisionByZero;
  CResultReport& report = outcome.report;
  report.title = "Center of mass of bounded area";
  AddTwoCurveRows(report, request.y1, request.y2, request.min, request.max);
  report.AddText("Center of mass: ",
                 FormatPoint(engine.ResultFormat(), momentX / area, momentY * 0.5 / area));
  return kNoError;
}

CalcError RunDerivativeIntegral(CCalcEngine& engine, const AnalysisRequest& request,
                                AnalysisOutcome& outcome) {
  const IntegralRow& row = RowOf(request.mode);
  std::string derivative;
  // The derivative comes from a separate engine, so y1 is never parsed on its own here.
  // IntegrateCurve parses only the combined integrand.
  if (CalcError code = SymbolicDerivative(request.y1, derivative)) return code;
  // Arc length fills its single %s with the derivative text. Surface area fills f first and the
  // derivative second.
  const std::string integrand = request.mode == AnalysisMode::kArcLength
                                    ? FillPattern(row.integrand, {derivative})
                                    : FillPattern(row.integrand, {request.y1, derivative});
  double result = 0.0;
  if (CalcError code = IntegrateCurve(engine, integrand, request.min, request.max, result)) {
    return code;
  }
  CResultReport& report = outcome.report;
  report.title = std::string(row.title);
  AddCurveRows(report, request.y1, request.min, request.max);
  report.AddNumber(std::string(row.resultLabel), result);
  return kNoError;
}

}  // namespace orvella
