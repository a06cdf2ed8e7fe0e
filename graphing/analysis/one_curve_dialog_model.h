// The one-curve dialog of Find Zeros, Find Extrema, Value Table, Find Arc Length, Find
// Surface Area and Analyze: one expression over an interval. For Value Table the steps are
// the table's rows and a table name takes the place of the accuracy.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "graphing/analysis/analysis_context.h"
#include "graphing/analysis/analysis_request.h"
#include "graphing/analysis/dialog_fields.h"

namespace orvella {

class CCalcEngine;

class COneCurveDialogModel {
 public:
  // The expression starts as the selected graph's (when rectangular), the interval as the
  // plot's x range, steps and accuracy as the engine's. For Value Table the steps are the
  // project's value-table steps and the name is the first free "Value table %d".
  COneCurveDialogModel(AnalysisMode mode, const AnalysisContext& context,
                       const CCalcEngine& engine);

  std::string_view Title() const { return ModeInfo(mode_).title; }
  std::string_view HelpTopic() const { return kGraphAnalysisHelpTopic; }
  const std::vector<std::string>& Expressions() const { return expressions_; }
  bool IsValueTable() const { return mode_ == AnalysisMode::kValueTable; }
  // The value table shows "Table Name:" where the others show "Accuracy:".
  bool ShowsAccuracy() const { return !IsValueTable(); }
  bool ShowsTableName() const { return IsValueTable(); }

  // A choice from the "Equation" list; for Value Table the name becomes
  // "Value table of y = " followed by the expression. Typing sets `expression` alone.
  void SelectExpression(std::string_view chosen);

  std::string expression;
  IntervalFields fields;
  std::string tableName;

  // OK: the expression given and passing the graph-expression test; steps in (0, 1e30];
  // accuracy >= 0; for Value Table a name, and steps that make 1 to kMaxValueTableRows
  // rows. When all pass, steps and accuracy become the engine's.
  FieldCheck Confirm(CCalcEngine& engine) const;
  // After a passing Confirm; for Value Table `rows` is the steps as an integer, which the
  // project keeps as its value-table steps.
  AnalysisRequest Request() const;

 private:
  AnalysisMode mode_;
  std::vector<std::string> expressions_;
};

}  // namespace orvella
