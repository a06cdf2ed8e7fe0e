/*
 * Shared checks and engine storage for the analysis dialogs. Each check returns at the first
 * failing field with its message, so a dialog focuses one box at a time. StoreSolverSettings is
 * the only code here that writes to the engine. It clamps the user's doubles into int ranges
 * before converting them.
 */
#include "graphing/analysis/dialog_fields.h"

#include <cmath>

#include "engine/calc_engine.h"
#include "engine/text_util.h"
#include "graphing/analysis/analysis_context.h"
#include "graphing/graph_expression_check.h"

namespace orvella {
namespace {

constexpr double kMaxSteps = 1e30;
constexpr int kMaxSolverPlaces = 16;
constexpr int kFallbackSolverPlaces = 2;

// The engine clamps as well; converting a huge double to int first would not be defined.
int ClampedSteps(double steps) {
  // The negated test also sends NaN to 1. For example, 0.5 gives 1, 42.9 truncates to 42, and
  // 12345.6 gives 10000.
  if (!(steps >= 1.0)) return 1;
  return steps >= 10000.0 ? 10000 : static_cast<int>(steps);
}

int SolverPlaces(double accuracy) {
  // NaN, negatives and values from 17 up fall back to 2 places. For example, 16.9 truncates to 16,
  // while 17 gives 2.
  if (!(accuracy >= 0.0 && accuracy < kMaxSolverPlaces + 1.0)) return kFallbackSolverPlaces;
  return static_cast<int>(accuracy);
}

}  // namespace

bool IsXAxisEntry(std::string_view text) { return EqualsNoCase(Trim(text), kXAxisEntry); }

FieldCheck CheckCurveExpression(CCalcEngine& engine, std::string_view expression, bool xAxisAllowed,
                                AnalysisField field) {
  const std::string_view trimmed = Trim(expression);
  if (trimmed.empty()) return Refused(kExpressionMissingMessage, field);
  // The x-axis entry is matched on the trimmed text and skips the graph-expression test entirely.
  if (xAxisAllowed && IsXAxisEntry(trimmed)) return Passed();
  if (CalcError code = CheckGraphExpression(engine, trimmed, GraphVariables::kX)) {
    return Refused(CCalcEngine::ErrorText(code), field);
  }
  return Passed();
}

IntervalFields InitialIntervalFields(double xMin, double xMax, const CCalcEngine& engine) {
  return {xMin, xMax, static_cast<double>(engine.SolverSteps()),
          static_cast<double>(engine.SolverDecimalPlaces())};
}

FieldCheck CheckIntervalFields(const IntervalFields& fields) {
  if (!std::isfinite(fields.min)) return Refused(kInvalidParameterMessage, AnalysisField::kMin);
  if (!std::isfinite(fields.max)) return Refused(kInvalidParameterMessage, AnalysisField::kMax);
  // The negated range also refuses NaN. Zero is refused, but 0.5 passes here and is clamped to 1
  // when stored.
  if (!(fields.steps > 0.0 && fields.steps <= kMaxSteps)) {
    return Refused(kInvalidParameterMessage, AnalysisField::kSteps);
  }
  // Only a lower bound is checked. Larger accuracies pass and are reduced by SolverPlaces when
  // stored.
  if (!(fields.accuracy >= 0.0)) return Refused(kInvalidParameterMessage, AnalysisField::kAccuracy);
  return Passed();
}

void StoreSolverSettings(const IntervalFields& fields, CCalcEngine& engine) {
  engine.SetSolverSteps(ClampedSteps(fields.steps));
  engine.SetSolverDecimalPlaces(SolverPlaces(fields.accuracy));
}

}  // namespace orvella
