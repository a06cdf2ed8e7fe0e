#include "graphing/analysis/value_table.h"

#include <cmath>
#include <memory>

#include "engine/calc_engine.h"
#include "engine/evaluation_budget.h"
#include "graphing/analysis/curve_evaluation.h"

namespace orvella {

CalcError RunValueTable(CCalcEngine& engine, const AnalysisRequest& request,
                        AnalysisOutcome& outcome) {
  if (CalcError code = ParseCurve(engine, request.y1)) return code;
  auto table = std::make_unique<CDataTable>();
  if (request.rows < 1 || !table->SetUpColumns(TableLayout::kXY, 2, request.rows)) {
    return kBadArgument;
  }
  table->SetName(request.tableName);
  // One row has no spacing: it sits at min.
  const double last = request.rows > 1 ? request.rows - 1.0 : 1.0;
  EvaluationBudgetScope budget;
  CalcError firstFailure = kNoError;
  bool anyValue = false;
  for (int i = 0; i < request.rows; ++i) {
    // Evenly spaced from min to max, both met exactly; lerp does not overflow where
    // max - min would, for an interval such as [-1e308, 1e308].
    const double x = std::lerp(request.min, request.max, i / last);
    double y = 0.0;
    const CalcError code = CurveValue(engine, x, y);
    if (code == kNoError) {
      table->SetCell(0, i, x);
      table->SetCell(1, i, y);
      anyValue = true;
    } else if (firstFailure == kNoError) {
      firstFailure = code;
    }
  }
  if (EvaluationBudgetSpent()) return kMaxIterationsExceeded;
  // A table of nothing but zeros would hide that the curve has no value on the interval.
  if (!anyValue) return firstFailure;
  outcome.table = std::move(table);
  return kNoError;
}

}  // namespace orvella
