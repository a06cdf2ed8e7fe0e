// Value Table: an X-Y data table of the curve's values at evenly spaced x.
#pragma once

#include "graphing/analysis/analysis_outcome.h"
#include "graphing/analysis/analysis_request.h"

namespace orvella {

class CCalcEngine;

// request.rows rows from x = min to x = max (one row at min); a row whose evaluation
// fails reads (0, 0). Codes: those of the parse; the first row's failure when no row has a
// value; 13 for a row count a table cannot hold; 35 when the evaluation budget ran out
// before the last row.
CalcError RunValueTable(CCalcEngine& engine, const AnalysisRequest& request,
                        AnalysisOutcome& outcome);

}  // namespace orvella
