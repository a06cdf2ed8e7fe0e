#include "graphing/graph_expression_check.h"

#include "engine/bound_variables.h"
#include "engine/calc_engine.h"

namespace orvella {
namespace {

bool Keeps(GraphVariables variables, int index) {
  switch (variables) {
    case GraphVariables::kX:
      return index == kBoundX;
    case GraphVariables::kT:
      return index == kBoundT;
    case GraphVariables::kXY:
      return index == kBoundX || index == kBoundY;
  }
  return false;
}

// The variables come back on however the parse ends.
class ScopedGraphVariables {
 public:
  explicit ScopedGraphVariables(GraphVariables variables) {
    for (int i = 0; i < kBoundVariableCount; ++i) {
      if (!Keeps(variables, i)) SwitchOffBoundVariable(i);
    }
  }
  ~ScopedGraphVariables() { ResetBoundVariables(); }
  ScopedGraphVariables(const ScopedGraphVariables&) = delete;
  ScopedGraphVariables& operator=(const ScopedGraphVariables&) = delete;
};

}  // namespace

CalcError CheckGraphExpression(CCalcEngine& engine, std::string_view text,
                               GraphVariables variables) {
  ScopedGraphVariables only(variables);
  engine.SetExpression(text);
  return engine.Parse();
}

}  // namespace orvella
