// The two-curve dialog of Integrate, Find Area, Find Intersections, Find Volume of
// Revolution and Find Center of Mass: y1 and y2 (either may be the x axis) over an
// interval, with the engine's steps and accuracy.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "graphing/analysis/analysis_context.h"
#include "graphing/analysis/analysis_request.h"
#include "graphing/analysis/dialog_fields.h"

namespace orvella {

class CCalcEngine;

class CTwoCurveDialogModel {
 public:
  // y1 starts as the selected graph's expression (when rectangular); y2 as "x-axis", or
  // for Find Intersections as the expression of the graph after the selected one when
  // there is one. The interval is the plot's x range; steps and accuracy are the engine's.
  CTwoCurveDialogModel(AnalysisMode mode, const AnalysisContext& context,
                       const CCalcEngine& engine);

  std::string_view Title() const { return ModeInfo(mode_).title; }
  std::string_view HelpTopic() const { return kGraphAnalysisHelpTopic; }
  // Each of the two lists: the rectangular graphs' expressions, then "x-axis".
  const std::vector<std::string>& Choices() const { return choices_; }

  std::string y1;
  std::string y2;
  IntervalFields fields;

  // OK, in order: y1, then y2, given and passing the graph-expression test unless they
  // are "x-axis"; the two different without regard to case; steps and accuracy. When all
  // pass, steps and accuracy become the engine's.
  FieldCheck Confirm(CCalcEngine& engine) const;
  // After a passing Confirm: trimmed expressions, "x-axis" as the expression 0.
  AnalysisRequest Request() const;

 private:
  AnalysisMode mode_;
  std::vector<std::string> choices_;
};

}  // namespace orvella
