/*
 * Switches off every bound variable not listed in enabled, parses, then writes back all the saved
 * names whatever the parse returned, so a failed parse restores them too.
 */
#include "engine/graph_expression.h"

#include <algorithm>
#include <array>
#include <string>

namespace orvella {

CalcError ParseGraphExpression(CCalcEngine& engine, std::string_view text,
                               std::initializer_list<int> enabled) {
  auto& bound = BoundVariables();
  std::array<std::string, kBoundVariableCount> names;
  for (int i = 0; i < kBoundVariableCount; ++i) {
    names[i] = bound[i].name;
    if (std::find(enabled.begin(), enabled.end(), i) == enabled.end()) SwitchOffBoundVariable(i);
  }
  engine.SetExpression(text);
  const CalcError code = engine.Parse();
  for (int i = 0; i < kBoundVariableCount; ++i) bound[i].name = names[i];
  return code;
}

}  // namespace orvella
