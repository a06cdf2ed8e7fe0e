// PLOT(equation [, min, max]): a worksheet line that adds a 2-D graph to the project.
#pragma once

#include <string>
#include <vector>

#include "engine/calc_error.h"

namespace orvella {

class CMyDocument;

// The equation is y = f(x), r = f(t), or x = f(t) and y = g(t) joined by ';' (by ':' while
// ';' separates arguments). Codes: 5 for other than 1 or 3 arguments, 28 for an equation
// that cannot be split, a formula's parse error. The range arguments never fail: what
// does not read or evaluate is 0.
CalcError ExecutePlot(CMyDocument& document, const std::vector<std::string>& arguments);

}  // namespace orvella
