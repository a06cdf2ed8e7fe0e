// The test a graph's equation must pass before a graph is made of it: it is parsed with
// only the graph's own bound variables switched on, so that a rectangular graph cannot
// name t and a polar one cannot name x.
#pragma once

#include <string_view>

#include "engine/calc_error.h"

namespace orvella {

class CCalcEngine;

enum class GraphVariables {
  kX,   // rectangular graphs
  kT,   // polar and parametric graphs
  kXY,  // 3-D surfaces
};

// ParseGraphExpression (engine/graph_expression.h) for a kind of graph: the engine keeps
// the parsed text. Codes: those of Parse, for example 7 for a name the graph may not use.
CalcError CheckGraphExpression(CCalcEngine& engine, std::string_view text,
                               GraphVariables variables);

}  // namespace orvella
