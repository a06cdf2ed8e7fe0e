// The graph-analysis commands that search for roots: Find Zeros, Find Extrema, Analyze
// (both blocks) and Find Intersections.
#pragma once

#include "graphing/analysis/analysis_outcome.h"
#include "graphing/analysis/analysis_request.h"

namespace orvella {

class CCalcEngine;

// Zeros, extrema and the analysis never fail: a search that fails reports "None".
CalcError RunZeros(CCalcEngine& engine, const AnalysisRequest& request, AnalysisOutcome& outcome);
CalcError RunExtrema(CCalcEngine& engine, const AnalysisRequest& request, AnalysisOutcome& outcome);
CalcError RunAnalyze(CCalcEngine& engine, const AnalysisRequest& request, AnalysisOutcome& outcome);

// The points where y1 meets y2; the search's failure, 36 when there are none, is returned
// and nothing is reported.
CalcError RunIntersections(CCalcEngine& engine, const AnalysisRequest& request,
                           AnalysisOutcome& outcome);

}  // namespace orvella
