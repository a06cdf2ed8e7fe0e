/*
 * Helpers for the analysis dialogs. They pick the expressions of rectangular graphs out of a plot,
 * round a value to one leading digit, and find a free value-table name. Each lookup goes through
 * RectangularGraph, which turns an index out of range or a graph of another type into null, so
 * callers get an empty string in place of a failure.
 */
#include "graphing/analysis/analysis_context.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "graphing/plot2d.h"

namespace orvella {
namespace {

const CGraph2D* RectangularGraph(const CPlot2D& plot, int index) {
  if (index < 0 || index >= plot.GraphCount()) return nullptr;
  const CGraph2D& graph = plot.Graph(index);
  return graph.Type() == GraphType2D::kRectangular ? &graph : nullptr;
}

}  // namespace

std::vector<std::string> RectangularExpressions(const CPlot2D& plot) {
  std::vector<std::string> expressions;
  for (int i = 0; i < plot.GraphCount(); ++i) {
    if (const CGraph2D* graph = RectangularGraph(plot, i)) expressions.push_back(graph->Expr1());
  }
  return expressions;
}

std::string SelectedExpression(const AnalysisContext& context) {
  const CGraph2D* graph = RectangularGraph(context.plot, context.selectedGraph);
  return graph != nullptr ? graph->Expr1() : std::string();
}

std::string FollowingExpression(const AnalysisContext& context) {
  // Without this test, -1 plus 1 would pick graph 0.
  if (context.selectedGraph < 0) return {};
  const CGraph2D* graph = RectangularGraph(context.plot, context.selectedGraph + 1);
  return graph != nullptr ? graph->Expr1() : std::string();
}

double RoundTowardZeroToOneDigit(double x) {
  if (x == 0.0 || !std::isfinite(x)) return 0.0;
  // The digits as printed, not log10 and division: 0.3 / 0.1 is 2.9999999999999996, which
  // would round 0.3 down to 0.2.
  char text[32];
  // For 0.37 the text is "3.70000000000000e-01": digit 3, exponent -1. Taking only the first digit
  // truncates toward zero.
  std::snprintf(text, sizeof text, "%.14e", std::fabs(x));
  const int digit = text[0] - '0';
  const int exponent = std::atoi(std::strchr(text, 'e') + 1);
  const double scale = std::pow(10.0, std::abs(exponent));
  // The exponent's size is used as a divisor when it is negative, so 3 / 10 gives 0.3 and -46
  // gives -4 * 10 = -40 after copysign.
  const double magnitude = exponent < 0 ? digit / scale : digit * scale;
  return std::copysign(magnitude, x);
}

std::string FirstFreeValueTableName(const std::function<bool(std::string_view)>& tableExists) {
  for (int number = 1;; ++number) {
    std::string name = "Value table " + std::to_string(number);
    // With no callback the first name, "Value table 1", is returned at once. Otherwise the loop
    // ends only at a name no table has.
    if (!tableExists || !tableExists(name)) return name;
  }
}

}  // namespace orvella
