// What an analysis dialog hands to its command once OK has passed.
#pragma once

#include <string>

#include "graphing/analysis/analysis_modes.h"

namespace orvella {

struct AnalysisRequest {
  AnalysisMode mode = AnalysisMode::kAnalyze;
  // The analysed expression, or y1 of the two-curve commands; trimmed.
  std::string y1;
  // y2 of the two-curve commands; the x axis is the expression "0".
  std::string y2;
  // The interval; for the point commands the function plot's x range, which a tangent
  // takes as its domain.
  double min = 0.0;
  double max = 0.0;
  // The point of Differentiate and Draw Tangent.
  double x = 0.0;
  // The value table's name and row count.
  std::string tableName;
  int rows = 0;
};

}  // namespace orvella
