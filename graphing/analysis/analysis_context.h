// What the three analysis dialogs start from: the function plot with its rectangular
// graphs and x range, the graph selected in it, the last pointer position over the plot
// and the row count the project keeps for the next value table.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/item_limits.h"

namespace orvella {

class CPlot2D;

// Rows of the first value table of a run: x steps of 1 over the default range -10..10.
inline constexpr int kDefaultValueTableSteps = 21;
// A value table is a data table; it holds no more rows than one.
inline constexpr int kMaxValueTableRows = kMaxItemRows;

// The entry of the two-curve dialog's lists that stands for the x axis (the expression 0).
inline constexpr std::string_view kXAxisEntry = "x-axis";

struct AnalysisContext {
  const CPlot2D& plot;
  // Index of the selected graph in the plot; -1 when none is selected.
  int selectedGraph = -1;
  // World x of the last pointer position over the plot.
  double pointerX = 0.0;
  int valueTableSteps = kDefaultValueTableSteps;
  // True when the project holds a data table of that name; may be empty (no tables).
  std::function<bool(std::string_view)> tableExists;
};

// The expressions of the plot's rectangular graphs, in plot order.
std::vector<std::string> RectangularExpressions(const CPlot2D& plot);
// The selected graph's expression when it is rectangular; empty otherwise.
std::string SelectedExpression(const AnalysisContext& context);
// The expression of the graph after the selected one when that graph is rectangular;
// empty otherwise.
std::string FollowingExpression(const AnalysisContext& context);

// x rounded toward zero to one significant digit: 0.37 gives 0.3, -46 gives -40. Zero and
// values that are not finite give 0.
double RoundTowardZeroToOneDigit(double x);

// "Value table %d" with the smallest number from 1 that no table has.
std::string FirstFreeValueTableName(const std::function<bool(std::string_view)>& tableExists);

}  // namespace orvella
