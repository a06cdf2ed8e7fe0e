// The "Add 2D Graph" dialog, also shown as "Graph Properties" for a 2-D graph or a data
// graph: its fields, the checks of OK and "Set As Default" in their order with the box each
// failure focuses, and what OK does to a graph. The widgets only show these fields.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "graphing/graph2d.h"

namespace orvella {
class CCalcEngine;
namespace platform {
class SettingsStore;
}
}  // namespace orvella

namespace orvella::shell {

inline constexpr std::string_view kExpressionOfXMessage = "Please enter an expression of x";
inline constexpr std::string_view kExpressionOfTMessage = "Please enter an expression of t";
inline constexpr std::string_view kInvalidDomainMessage = "The domain you've entered is invalid";
inline constexpr std::string_view kAddGraphHelpTopic = "Add2DGraph.htm";

// The boxes a failed check focuses.
enum class Graph2DBox { Expression, XOfT, YOfT, DomainMin };

struct Graph2DProblem {
  std::string message;
  Graph2DBox focus = Graph2DBox::Expression;
};

struct Graph2DFields {
  GraphType2D type = GraphType2D::kRectangular;
  std::string expression;  // y = (rectangular) or r(t) = (polar)
  std::string xOfT;        // parametric
  std::string yOfT;
  double domainMin = -10.0;
  double domainMax = 10.0;
  std::int32_t colour = -1;  // -1: automatic
  std::int32_t style = -1;
  std::int32_t width = -1;
  // Only the look of a fitted curve may change: its equation and domain are the fit's.
  bool equationEditable = true;
  // A data graph may be markers alone; a function graph needs its curve.
  bool curveRequired = true;
};

// The label the expression box carries for the type: "y = ", "r(t) = ".
std::string_view ExpressionCaption(GraphType2D type);

// Add: the template's type, domain and look, with empty expressions.
Graph2DFields FieldsForNewGraph(const CGraph2D& graphTemplate);
// Graph Properties: the graph's own values.
Graph2DFields FieldsOfGraph(const CGraph2D& graph, bool isDataGraph);

// OK, in order: expressions trimmed and required, each through the engine's graph test
// (x for rectangular, t otherwise; the engine's message), then the domain.
std::optional<Graph2DProblem> CheckGraph2DFields(Graph2DFields& fields, CCalcEngine& engine);

// Equation, domain and look through the graph's setters; automatic stays -1.
void ApplyGraph2DFields(const Graph2DFields& fields, CGraph2D& graph);
// A new graph with the fields applied.
std::unique_ptr<CGraph2D> MakeGraph2D(const Graph2DFields& fields);

// "Set As Default": the domain must be increasing; then the fields go to the template and
// the template to its section (Graph2DDef or DataGraphDef).
std::optional<Graph2DProblem> SetGraph2DDefault(const Graph2DFields& fields,
                                                CGraph2D& graphTemplate,
                                                platform::SettingsStore& store,
                                                std::string_view section);

}  // namespace orvella::shell
