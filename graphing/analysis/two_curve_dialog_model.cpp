/*
 * Holds the two-curve dialog's state and turns it into an analysis request. The caller edits y1,
 * y2 and the interval fields directly. Confirm validates them and stores the steps and accuracy in
 * the engine, and Request then builds the request. The x-axis entry is offered in both choice
 * lists and reaches the runners as the expression 0.
 */
#include "graphing/analysis/two_curve_dialog_model.h"

#include "engine/calc_engine.h"
#include "engine/text_util.h"
#include "graphing/plot2d.h"

namespace orvella {
namespace {

// The runners get a plain expression: the x-axis entry becomes the constant 0, and anything else
// is trimmed.
std::string CurveExpression(std::string_view entry) {
  return IsXAxisEntry(entry) ? std::string("0") : std::string(Trim(entry));
}

// Only Find Intersections proposes the following graph as y2. Otherwise, or when no graph follows
// the selected one, y2 starts as the x axis.
std::string InitialY2(AnalysisMode mode, const AnalysisContext& context) {
  if (mode == AnalysisMode::kIntersections) {
    std::string following = FollowingExpression(context);
    if (!following.empty()) return following;
  }
  return std::string(kXAxisEntry);
}

}  // namespace

CTwoCurveDialogModel::CTwoCurveDialogModel(AnalysisMode mode, const AnalysisContext& context,
                                           const CCalcEngine& engine)
    : y1(SelectedExpression(context)),
      y2(InitialY2(mode, context)),
      fields(InitialIntervalFields(context.plot.range.xMin, context.plot.range.xMax, engine)),
      mode_(mode),
      choices_(RectangularExpressions(context.plot)) {
  // Appended after the rectangular expressions, so the x axis is always the last choice.
  choices_.emplace_back(kXAxisEntry);
}

FieldCheck CTwoCurveDialogModel::Confirm(CCalcEngine& engine) const {
  FieldCheck check = CheckCurveExpression(engine, y1, true, AnalysisField::kY1);
  if (check.Passed()) check = CheckCurveExpression(engine, y2, true, AnalysisField::kY2);
  if (!check.Passed()) return check;
  // Compared after trimming and without regard to case, so " x^2" and "X^2" are refused as the
  // same curve.
  if (EqualsNoCase(Trim(y1), Trim(y2))) return Refused(kSameEquationsMessage, AnalysisField::kY2);
  check = CheckIntervalFields(fields);
  if (!check.Passed()) return check;
  // Reached only when every check has passed, so a refused dialog leaves the engine's settings
  // untouched.
  StoreSolverSettings(fields, engine);
  return Passed();
}

AnalysisRequest CTwoCurveDialogModel::Request() const {
  AnalysisRequest request;
  request.mode = mode_;
  request.y1 = CurveExpression(y1);
  request.y2 = CurveExpression(y2);
  request.min = fields.min;
  request.max = fields.max;
  return request;
}

}  // namespace orvella
