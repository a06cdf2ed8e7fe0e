// The graph-analysis commands behind the three dialogs, run from a confirmed request.
#pragma once

#include "graphing/analysis/analysis_outcome.h"
#include "graphing/analysis/analysis_request.h"

namespace orvella {

class CCalcEngine;

// Runs the request's command with the project engine. The whole command shares one
// evaluation budget, and the bound variable x is left as it was found.
AnalysisOutcome RunAnalysis(CCalcEngine& engine, const AnalysisRequest& request);

// Whether a failure of the command is shown to the user: Find Zeros, Find Extrema and
// Analyze report "None" instead, and never fail.
bool ReportsFailures(AnalysisMode mode);

}  // namespace orvella
