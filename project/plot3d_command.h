// PLOT3D(f(x,y) [, xmin, xmax, ymin, ymax [, zmin, zmax]]): a worksheet line that adds a
// 3-D graph of the formula to the project, made from the 3-D graph template.
#pragma once

#include <string>
#include <vector>

#include "engine/calc_error.h"

namespace orvella {

class CMyDocument;

// Returns kWrongArgumentCount unless there are 1, 5 or 7 arguments, the parse error of a
// formula that does not parse with only x and y on, else kNoError (also when the user
// declines to replace a graph of the same label). Range arguments never fail: one that
// cannot be evaluated reads as 0.
CalcError ExecutePlot3D(CMyDocument& document, const std::vector<std::string>& arguments);

}  // namespace orvella
