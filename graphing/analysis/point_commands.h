// The graph-analysis commands at a point: Differentiate reports the numerical derivative,
// Draw Tangent makes the tangent's graph.
#pragma once

#include "graphing/analysis/analysis_outcome.h"
#include "graphing/analysis/analysis_request.h"

namespace orvella {

class CCalcEngine;

CalcError RunDifferentiate(CCalcEngine& engine, const AnalysisRequest& request,
                           AnalysisOutcome& outcome);

// The tangent at the request's x over the request's interval (the plot's x range).
// Codes: those of the evaluation at x and of the derivative; 46 when the line's intercept
// is out of range.
CalcError RunTangent(CCalcEngine& engine, const AnalysisRequest& request, AnalysisOutcome& outcome);

}  // namespace orvella
