#include "graphing/analysis/value_table.h"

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
  const double step = request.rows > 1 ? (request.max - request.min) / (request.rows - 1) : 0.0;
  EvaluationBudgetScope budget;
  CalcError firstFailure = kNoError;
  bool anyValue = false;
  for (int i = 0; i < request.rows; ++i) {
    const double x = request.min + i * step;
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
