// The point dialog of Differentiate and Draw Tangent: an expression of x and the point X.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "graphing/analysis/analysis_context.h"
#include "graphing/analysis/analysis_request.h"
#include "graphing/analysis/dialog_fields.h"

namespace orvella {

class CCalcEngine;

class CPointDialogModel {
 public:
  // The expression starts as the selected graph's (when rectangular), X as the last
  // pointer x rounded toward zero to one significant digit.
  CPointDialogModel(AnalysisMode mode, const AnalysisContext& context);

  std::string_view Title() const { return ModeInfo(mode_).title; }
  std::string_view HelpTopic() const { return kGraphAnalysisHelpTopic; }
  // The "Equation" list: the rectangular graphs' expressions.
  const std::vector<std::string>& Expressions() const { return expressions_; }

  std::string expression;
  double x = 0.0;

  // OK: the expression must be given and pass the graph-expression test (which parses
  // it with `engine`), X must be a number.
  FieldCheck Confirm(CCalcEngine& engine) const;
  // After a passing Confirm.
  AnalysisRequest Request() const;

 private:
  AnalysisMode mode_;
  std::vector<std::string> expressions_;
  double plotMin_;
  double plotMax_;
};

}  // namespace orvella
