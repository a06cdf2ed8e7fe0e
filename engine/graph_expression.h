// The test every graph formula passes before it becomes a graph: it must parse while only
// its own bound variables are on, so that z = x*t is refused as a surface and a typing
// slip is reported where it was made.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/calc_engine.h"

namespace orvella {

// Parses `text` in `engine` with only the bound variables `enabled` (kBoundX .. kBoundT)
// switched on, then gives the four their names back (their values are untouched). The parse error,
// or kNoError; the engine keeps the parsed expression.
CalcError ParseGraphExpression(CCalcEngine& engine, std::string_view text,
                               std::initializer_list<int> enabled);

}  // namespace orvella
