/*
 * Maps each kind of graph to the bound variables its equation may use and parses the text with
 * only those switched on.
 */
#include "graphing/graph_expression_check.h"

#include "engine/bound_variables.h"
#include "engine/graph_expression.h"

namespace orvella {

CalcError CheckGraphExpression(CCalcEngine& engine, std::string_view text,
                               GraphVariables variables) {
  switch (variables) {
    case GraphVariables::kX:
      return ParseGraphExpression(engine, text, {kBoundX});
    case GraphVariables::kT:
      return ParseGraphExpression(engine, text, {kBoundT});
    case GraphVariables::kXY:
      // kXY leaves the switch and is parsed below with x and y.
      break;
  }
  return ParseGraphExpression(engine, text, {kBoundX, kBoundY});
}

}  // namespace orvella
