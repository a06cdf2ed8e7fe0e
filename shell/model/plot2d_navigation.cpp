/*
 * Moves and reads a 2-D plot under the mouse. ZoomAtPixel and PanFrom change the plot's world
 * range, and each first saves the range once through KeepRangeBeforeFirstZoom. TraceAt finds the
 * point of a rectangular graph under the pointer, and TraceText prints it. A saved range whose x
 * bounds are both 0 counts as nothing saved.
 */
#include "shell/model/plot2d_navigation.h"

#include <charconv>
#include <cmath>

#include "engine/locale_chars.h"
#include "graphing/analysis/curve_evaluation.h"

namespace orvella::shell {
namespace {

bool HasSavedRange(const CPlot2D& plot) {
  return plot.savedRange.xMin != 0.0 || plot.savedRange.xMax != 0.0;
}

// "%.2f", whatever the process's locale.
std::string TwoDecimals(double value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  return result.ec == std::errc() ? std::string(text, result.ptr) : std::string("?");
}

}  // namespace

void KeepRangeBeforeFirstZoom(CPlot2D& plot) {
  if (!HasSavedRange(plot)) plot.savedRange = plot.range;
}

void ZoomAtPixel(CPlot2D& plot, PixelPoint pixel, double notches) {
  // A plot with no positive scale cannot map pixels to world coordinates, so nothing changes.
  if (notches == 0.0 || plot.layout.xScale <= 0.0 || plot.layout.yScale <= 0.0) return;
  const WorldPoint anchor = plot.ScreenToWorld(pixel);
  // Each notch divides the range by kWheelZoomStep. The anchor's distance to each edge is scaled
  // by the same factor, so the world point under the pixel stays under it.
  const double scale = std::pow(kWheelZoomStep, -notches);
  const WorldRect& r = plot.range;
  KeepRangeBeforeFirstZoom(plot);
  plot.SetRange(anchor.x - (anchor.x - r.xMin) * scale, anchor.x + (r.xMax - anchor.x) * scale,
                anchor.y - (anchor.y - r.yMin) * scale, anchor.y + (r.yMax - anchor.y) * scale);
}

void PanFrom(CPlot2D& plot, const WorldRect& start, int dx, int dy) {
  if (plot.layout.xScale <= 0.0 || plot.layout.yScale <= 0.0) return;
  // Pixels become world units through the layout's scales. For example, dx 50 at an xScale of 25
  // moves the range by 2 in x.
  const double wx = dx / plot.layout.xScale;
  const double wy = dy / plot.layout.yScale;
  KeepRangeBeforeFirstZoom(plot);
  // Screen y grows downwards, world y upwards.
  plot.SetRange(start.xMin - wx, start.xMax - wx, start.yMin + wy, start.yMax + wy);
}

std::optional<TracePoint> TraceAt(CPlot2D& plot, int graphIndex, PixelPoint pointer) {
  if (graphIndex < 0 || graphIndex >= plot.GraphCount() || plot.Engine() == nullptr) {
    return std::nullopt;
  }
  const CGraph2D& graph = plot.Graph(graphIndex);
  if (graph.Type() != GraphType2D::kRectangular || graph.Expr1().empty()) return std::nullopt;
  const double x = plot.ScreenToWorld(pointer).x;
  CCalcEngine& engine = *plot.Engine();
  double y = 0.0;
  // The graph's expression is parsed before CurveValue is asked for y. A failure in either step,
  // or a non-finite y, gives no trace point.
  if (ParseCurve(engine, graph.Expr1()) != kNoError) return std::nullopt;
  if (CurveValue(engine, x, y) != kNoError || !std::isfinite(y)) return std::nullopt;
  return TracePoint{x, y, plot.WorldToScreen(x, y)};
}

std::string TraceText(const TracePoint& point) {
  // The separator comes from the engine's locale characters, while to_chars always writes the
  // numbers with a point.
  return " x = " + TwoDecimals(point.x) + ExpressionChars().argumentSeparator +
         " f(x) = " + TwoDecimals(point.y);
}

}  // namespace orvella::shell
