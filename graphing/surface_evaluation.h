// Sampling z = f(x, y) of a 3-D graph on its square mesh through the expression engine.
#pragma once

#include "engine/calc_engine.h"
#include "graphing/graph3d.h"

namespace orvella {

// Stage Evaluate (only when needMesh is set). Parses the graph's expression in `engine`
// and samples it row by row (rows along x, columns along y), the coordinates accumulated
// step by step. A sample where the engine fails is marked invalid. With autoSize on, the
// z range becomes that of the valid samples; when none is valid the graph keeps its z
// range. Every sample is then made relative to the centre of the box.
// Returns the parse error (needMesh then stays set, so the next drawing tries again), else
// kNoError.
CalcError EvaluateSurface(CGraph3D& graph, CCalcEngine& engine);

}  // namespace orvella
