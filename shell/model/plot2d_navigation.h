// Moving about the function plot with the mouse: the wheel zooms about the point under the
// pointer, a drag moves the range, and the trace follows a rectangular graph under the
// pointer. Every change of range goes through SetRange, and the range before the first
// change is kept, so "Zoom Original" returns to it as it does after the menu's zooms.
#pragma once

#include <optional>
#include <string>

#include "graphing/plot2d.h"

namespace orvella::shell {

// Each notch of the wheel scales the spans by this, in or out.
inline constexpr double kWheelZoomStep = 1.25;

// The range the plot had before its first zoom, kept unless one is kept already.
void KeepRangeBeforeFirstZoom(CPlot2D& plot);

// Notches > 0 zoom in, < 0 out; the world point under `pixel` stays under it.
void ZoomAtPixel(CPlot2D& plot, PixelPoint pixel, double notches);

// The range `start` moved so that the world follows the pointer by (dx, dy) pixels.
void PanFrom(CPlot2D& plot, const WorldRect& start, int dx, int dy);

struct TracePoint {
  double x = 0.0;
  double y = 0.0;
  PixelPoint pixel;
};

// The point of the rectangular graph at the pointer's x, evaluated with the plot's engine;
// none for another kind of graph, an index out of range or a failing evaluation.
std::optional<TracePoint> TraceAt(CPlot2D& plot, int graphIndex, PixelPoint pointer);

// The status bar's text for a traced point: " x = %.2f, f(x) = %.2f" with the expression
// syntax's argument separator.
std::string TraceText(const TracePoint& point);

}  // namespace orvella::shell
