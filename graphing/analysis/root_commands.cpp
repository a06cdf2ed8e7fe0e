/*
 * Runs the root-based commands. Zeros come from CurveRoots on the expression, extrema from
 * CurveRoots on its symbolic derivative plus a left-neighbour test, and intersections from the
 * roots of y1-(y2). Zeros, extrema and Analyze turn search failures into empty lists and return
 * kNoError, while intersections return the failure. Each path leaves y1 parsed in the engine
 * before AddPointRows, which is given the engine.
 */
#include "graphing/analysis/root_commands.h"

#include <string>
#include <vector>

#include "engine/calc_engine.h"
#include "graphing/analysis/analysis_report.h"
#include "graphing/analysis/curve_evaluation.h"
#include "graphing/analysis/pattern_text.h"

namespace orvella {
namespace {

// The left neighbour of a stationary point decides its kind.
constexpr double kNeighbourOffset = 0.01;

struct Extrema {
  std::vector<double> maxima;
  std::vector<double> minima;
};

// Any error, including a budget run-out, discards the roots found so far, so a partial search
// shows as no roots.
std::vector<double> RootsOrNone(CCalcEngine& engine, const std::string& expression, double a,
                                double b) {
  std::vector<double> roots;
  if (CurveRoots(engine, expression, a, b, roots) != kNoError) roots.clear();
  return roots;
}

// A failing evaluation at either point cannot show a rise: the point counts as a minimum.
bool IsMaximum(CCalcEngine& engine, double x) {
  double here = 0.0;
  double left = 0.0;
  if (CurveValue(engine, x, here) != kNoError) return false;
  // For y = -x^2 at x = 0, here is 0 and left is -0.0001, so it is a maximum. Where both values
  // are equal, the point counts as a minimum.
  if (CurveValue(engine, x - kNeighbourOffset, left) != kNoError) return false;
  return here > left;
}

// The roots of the symbolic derivative, sorted by the left-neighbour test. Leaves the
// expression parsed in the engine.
Extrema FindExtrema(CCalcEngine& engine, const AnalysisRequest& request) {
  Extrema extrema;
  std::string derivative;
  std::vector<double> stationary;
  // If differentiation fails, `stationary` stays empty and no extrema are reported.
  if (SymbolicDerivative(request.y1, derivative) == kNoError) {
    stationary = RootsOrNone(engine, derivative, request.min, request.max);
  }
  // y1 must be parsed again because RootsOrNone left the derivative in the engine. If y1 fails to
  // parse, the found points are dropped.
  if (ParseCurve(engine, request.y1) != kNoError) return extrema;
  for (double x : stationary) (IsMaximum(engine, x) ? extrema.maxima : extrema.minima).push_back(x);
  return extrema;
}

void AddZerosBlock(CCalcEngine& engine, const AnalysisRequest& request, CResultReport& report) {
  const std::vector<double> zeros = RootsOrNone(engine, request.y1, request.min, request.max);
  AddCountRow(report, "Zeros found: ", zeros.size());
  AddPointRows(report, engine, zeros);
}

void AddExtremaBlocks(CCalcEngine& engine, const AnalysisRequest& request, CResultReport& report) {
  const Extrema extrema = FindExtrema(engine, request);
  AddCountRow(report, "Maxima found: ", extrema.maxima.size());
  AddPointRows(report, engine, extrema.maxima);
  AddCountRow(report, "Minima found: ", extrema.minima.size());
  AddPointRows(report, engine, extrema.minima);
}

CResultReport& StartReport(AnalysisOutcome& outcome, const char* title,
                           const AnalysisRequest& request) {
  CResultReport& report = outcome.report;
  report.title = title;
  AddCurveRows(report, request.y1, request.min, request.max);
  return report;
}

}  // namespace

CalcError RunZeros(CCalcEngine& engine, const AnalysisRequest& request, AnalysisOutcome& outcome) {
  // StartReport writes the title and curve rows first, and the zero rows follow them.
  AddZerosBlock(engine, request, StartReport(outcome, "Zeros of function", request));
  return kNoError;
}

CalcError RunExtrema(CCalcEngine& engine, const AnalysisRequest& request,
                     AnalysisOutcome& outcome) {
  AddExtremaBlocks(engine, request, StartReport(outcome, "Extrema of function", request));
  return kNoError;
}

CalcError RunAnalyze(CCalcEngine& engine, const AnalysisRequest& request,
                     AnalysisOutcome& outcome) {
  // Each block searches and then leaves y1 parsed, so both blocks' point rows are taken against
  // y1.
  CResultReport& report = StartReport(outcome, "Graph Analysis: ", request);
  AddZerosBlock(engine, request, report);
  AddExtremaBlocks(engine, request, report);
  return kNoError;
}

CalcError RunIntersections(CCalcEngine& engine, const AnalysisRequest& request,
                           AnalysisOutcome& outcome) {
  std::vector<double> roots;
  const std::string difference = FillPattern("%s-(%s)", {request.y1, request.y2});
  // Unlike Find Zeros, a failed search here ends the command with its code and no report.
  if (CalcError code = CurveRoots(engine, difference, request.min, request.max, roots)) {
    return code;
  }
  // The engine holds the difference after the search, so y1 is parsed again for the point rows
  // that follow.
  if (CalcError code = ParseCurve(engine, request.y1)) return code;
  CResultReport& report = outcome.report;
  report.title = "Intersections between curves: ";
  AddTwoCurveRows(report, request.y1, request.y2, request.min, request.max);
  AddCountRow(report, "Intersections found: ", roots.size());
  AddPointRows(report, engine, roots);
  return kNoError;
}

}  // namespace orvella
