// The axes of a 2-D plot: box, axis lines, arrows, axis names, ticks with their labels and
// the grid, drawn in that order on the plot's current layout.
#pragma once

#include <string>

namespace orvella {

class CPlot2D;
namespace platform {
class DrawDevice;
}

// Also recomputes the spans, the crossing point and, with automatic ticks, both tick
// intervals; remembers where the axis names went.
void DrawAxes(CPlot2D& plot, platform::DrawDevice& device);

// A tick label's text: the value as "%g", independent of the locale, and 0 for a value
// that is rounding noise against the axis span.
std::string TickText(double value, double span);

}  // namespace orvella
