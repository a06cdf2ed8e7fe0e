/*
 * Holds the one-curve dialog's editable state and turns it into an AnalysisRequest. Confirm checks
 * the expression, then the interval fields, then the value-table name and rows. Only when all of
 * them pass does it store steps and accuracy in the engine. Request copies the trimmed entries,
 * and for Value Table converts steps to rows with the same RowsOf rule that Confirm checked.
 */
#include "graphing/analysis/one_curve_dialog_model.h"

#include "engine/calc_engine.h"
#include "engine/text_util.h"
#include "graphing/plot2d.h"

namespace orvella {
namespace {

// The steps are a number the user typed; the rows are whole.
int RowsOf(double steps) {
  // The negated range also rejects NaN. For example, 10.7 gives 10 rows, while 0.5 and anything
  // from kMaxValueTableRows + 1 up give 0, which Confirm refuses.
  if (!(steps >= 1.0 && steps < kMaxValueTableRows + 1.0)) return 0;
  return static_cast<int>(steps);
}

}  // namespace

COneCurveDialogModel::COneCurveDialogModel(AnalysisMode mode, const AnalysisContext& context,
                                           const CCalcEngine& engine)
    : expression(SelectedExpression(context)),
      fields(InitialIntervalFields(context.plot.range.xMin, context.plot.range.xMax, engine)),
      mode_(mode),
      expressions_(RectangularExpressions(context.plot)) {
  // For Value Table the engine-based steps are replaced by the project's value-table steps after
  // the fields are initialised.
  if (IsValueTable()) {
    fields.steps = context.valueTableSteps;
    tableName = FirstFreeValueTableName(context.tableExists);
  }
}

void COneCurveDialogModel::SelectExpression(std::string_view chosen) {
  expression = std::string(chosen);
  // Only a list choice renames the table. Typing into the expression leaves tableName as it was.
  if (IsValueTable()) tableName = "Value table of y = " + expression;
}

FieldCheck COneCurveDialogModel::Confirm(CCalcEngine& engine) const {
  FieldCheck check = CheckCurveExpression(engine, expression, false, AnalysisField::kExpression);
  // The interval check runs only when the expression passes, so the earliest failing box is the
  // one reported.
  if (check.Passed()) check = CheckIntervalFields(fields);
  if (!check.Passed()) return check;
  if (IsValueTable()) {
    if (Trim(tableName).empty()) return Refused(kRequiredFieldMessage, AnalysisField::kTableName);
    if (RowsOf(fields.steps) == 0) return Refused(kValueTableRowsMessage, AnalysisField::kSteps);
  }
  // Reached only when every check passed. Although the method is const, it writes to the engine it
  // is given.
  StoreSolverSettings(fields, engine);
  return Passed();
}

AnalysisRequest COneCurveDialogModel::Request() const {
  AnalysisRequest request;
  request.mode = mode_;
  request.y1 = std::string(Trim(expression));
  request.min = fields.min;
  request.max = fields.max;
  if (IsValueTable()) {
    request.tableName = std::string(Trim(tableName));
    request.rows = RowsOf(fields.steps);
  }
  return request;
}

}  // namespace orvella
