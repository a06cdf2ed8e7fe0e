// The bounding box and the three axes of a 3-D surface, with their ticks, tick values and
// letters, placed so that they stay on the side of the box that faces the viewer.
#pragma once

#include <string>

#include "graphing/surface3d.h"
#include "platform/draw_device.h"

namespace orvella {

class CPlot3D;

// A tick value as the axes print it: one decimal, and never "-0.0".
std::string TickText(double value);

// Draws the box faces that look towards the eye (when the plot is boxed) and, unless the
// axis type is None, the axes. The surface must be projected and mapped to its rectangle.
// Recomputes each Axis3D's span, tick length, tick step, start and end.
void DrawSurfaceAxes(CSurface3D& surface, const CPlot3D& plot, platform::DrawDevice& device);

}  // namespace orvella
