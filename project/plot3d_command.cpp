/*
 * Executes the PLOT3D worksheet command. The formula is checked with only x and y bound, and a new
 * 3-D graph is copied from the document's template. Range arguments override the template only
 * where they differ from it, and the graph is then handed to the document. AddGraph3D's result is
 * not looked at, so once the formula parses the command returns kNoError.
 */
#include "project/plot3d_command.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/graph_expression.h"
#include "engine/text_util.h"
#include "project/my_document.h"

namespace orvella {

namespace {

// Range ends closer than 1e-8 to the template's ends count as unchanged.
constexpr double kRangeTolerance = 1e-8;

// A range end: a number or an expression of the workspace engine; a failure reads as 0.
double ReadRangeEnd(CCalcEngine& engine, const std::string& text) {
  // Uses the document's engine, replacing whatever expression it held.
  engine.SetExpression(Trim(text));
  if (engine.Parse() != kNoError) return 0.0;
  const double value = engine.Evaluate();
  return engine.EvaluationError() == kNoError && std::isfinite(value) ? value : 0.0;
}

// Reversed ends are swapped; equal ends are widened to (max - 1, max).
std::pair<double, double> ReadRange(CCalcEngine& engine, const std::string& minText,
                                    const std::string& maxText) {
  // E.g. "5" and "2" give (2, 5), and "3" and "3" give (2, 3). Two unreadable ends give (0, 0),
  // which widens to (-1, 0).
  double min = ReadRangeEnd(engine, minText);
  double max = ReadRangeEnd(engine, maxText);
  if (max < min) std::swap(min, max);
  if (min == max) min = max - 1.0;
  return {min, max};
}

bool Differs(std::pair<double, double> range, double min, double max) {
  return std::fabs(range.first - min) >= kRangeTolerance ||
         std::fabs(range.second - max) >= kRangeTolerance;
}

}  // namespace

CalcError ExecutePlot3D(CMyDocument& document, const std::vector<std::string>& arguments) {
  const std::size_t count = arguments.size();
  if (count != 1 && count != 5 && count != 7) return kWrongArgumentCount;
  CCalcEngine& engine = document.Engine();
  const std::string formula(Trim(arguments[0]));
  if (CalcError code = ParseGraphExpression(engine, formula, {kBoundX, kBoundY})) return code;

  const CGraph3D& defaults = document.Graph3DTemplate();
  auto graph = std::make_unique<CGraph3D>();
  graph->CopyFrom(defaults);
  graph->SetExpression(formula);
  if (count >= 5) {
    const auto x = ReadRange(engine, arguments[1], arguments[2]);
    const auto y = ReadRange(engine, arguments[3], arguments[4]);
    if (Differs(x, defaults.XMin(), defaults.XMax())) graph->SetXRange(x.first, x.second);
    if (Differs(y, defaults.YMin(), defaults.YMax())) graph->SetYRange(y.first, y.second);
  }
  if (count == 7) {
    const auto z = ReadRange(engine, arguments[5], arguments[6]);
    if (Differs(z, defaults.ZMin(), defaults.ZMax())) graph->SetZRange(z.first, z.second);
    // A z range also turns automatic sizing off; with 5 arguments it stays as the template had it.
    graph->SetAutoSize(false);
  }
  document.AddGraph3D(std::move(graph));
  return kNoError;
}

}  // namespace orvella
