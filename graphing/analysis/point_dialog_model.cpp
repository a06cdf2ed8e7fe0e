/*
 * Holds the point dialog's state. The dialog edits the expression and X, while the plot's x range
 * is captured at construction. That range is passed on unchanged as the request's interval, which
 * Draw Tangent uses as the line's domain.
 */
#include "graphing/analysis/point_dialog_model.h"

#include <cmath>

#include "engine/text_util.h"
#include "graphing/plot2d.h"

namespace orvella {

CPointDialogModel::CPointDialogModel(AnalysisMode mode, const AnalysisContext& context)
    : expression(SelectedExpression(context)),
      x(RoundTowardZeroToOneDigit(context.pointerX)),
      mode_(mode),
      expressions_(RectangularExpressions(context.plot)),
      plotMin_(context.plot.range.xMin),
      plotMax_(context.plot.range.xMax) {}

FieldCheck CPointDialogModel::Confirm(CCalcEngine& engine) const {
  FieldCheck check = CheckCurveExpression(engine, expression, false, AnalysisField::kExpression);
  if (!check.Passed()) return check;
  // Only finiteness is checked, so X need not lie inside the plot range.
  if (!std::isfinite(x)) return Refused(kInvalidParameterMessage, AnalysisField::kX);
  return Passed();
}

AnalysisRequest CPointDialogModel::Request() const {
  AnalysisRequest request;
  request.mode = mode_;
  request.y1 = std::string(Trim(expression));
  request.min = plotMin_;
  request.max = plotMax_;
  request.x = x;
  return request;
}

}  // namespace orvella
