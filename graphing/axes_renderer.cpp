/*
 * Draws a 2-D plot's axes through a short-lived painter that reads the plot's range, axes settings
 * and layout, and writes results back into them. It writes the spans, the crossing point, the
 * automatic tick intervals and the rectangles of the axis names. Draw places the axes at zero, or
 * at the lower end for a frame or a range that excludes zero, then draws box, lines, arrows,
 * names, ticks and grid in turn. TicksOver supplies the tick positions. XLabel and YLabel keep
 * labels inside the plot and drop any that would cover an axis name, which is why names are drawn
 * before ticks.
 */
#include "graphing/axes_renderer.h"

#include <charconv>
#include <cmath>
#include <string>

#include "graphing/graph_pen.h"
#include "graphing/nice_step.h"
#include "graphing/plot2d.h"

namespace orvella {
namespace {

// Automatic intervals give about eight ticks over the span.
constexpr double kAutoTickShare = 0.125;
// Ticks this close to the positive end would sit on the arrow.
constexpr double kEndTickShare = 0.005;
// The axis names stand a little inside the positive ends.
constexpr double kNameInset = 0.01;
// Values this small against the span are rounding noise of zero.
constexpr double kZeroShare = 1e-15;
constexpr std::int32_t kLabelGap = 2;
constexpr std::int32_t kLabelInset = 4;
constexpr std::int32_t kGridColour = 0xe6e6e6;

// Example: with a span of 10, a tick computed as 5.5e-17 has a ratio of 5.5e-18 and becomes
// exactly 0, so it is labelled "0".
double ZeroIfNoise(double value, double span) {
  return std::abs(value / span) < kZeroShare ? 0.0 : value;
}

// Strict comparisons, so rectangles that only touch along an edge do not count as intersecting.
bool Intersects(const PixelRect& a, const PixelRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The tick values from the first tick to the range's end. A count beyond the plot's pixels
// (an interval far too small for the range) draws none rather than run for ages.
struct TickRun {
  double first = 0.0;
  double interval = 0.0;
  long count = 0;

  // Computed from the index, not by repeated addition, so rounding error does not build up along
  // the run.
  double At(long k) const { return first + static_cast<double>(k) * interval; }
};

// Example: lo -3.2, hi 7.9, interval 2 gives first = trunc(-1.6) * 2 = -2 and count = floor(9.9 /
// 2) + 1 = 5, that is -2, 0, 2, 4, 6.
TickRun TicksOver(double lo, double hi, double interval, std::int32_t pixels) {
  // Zero, negative, NaN and infinite intervals all give an empty run.
  if (!(interval > 0.0) || !std::isfinite(interval)) return {};
  // Truncation toward zero: [0.5, 10.5] with interval 1 starts at 0, left of the plot.
  const double first = std::trunc(lo / interval) * interval;
  const double count = std::floor((hi - first) / interval) + 1.0;
  // The negated test also rejects a NaN count; at most one tick per pixel, plus one, is allowed.
  if (!(count >= 1.0) || count > std::max(pixels, 1) + 1.0) return {};
  TickRun run{first, interval, static_cast<long>(count)};
  // The last one may still round beyond the end.
  while (run.count > 0 && run.At(run.count - 1) > hi) --run.count;
  return run;
}

// origin_ is set by Draw and read by the tick, grid and label methods, so those are valid only
// after Draw has placed the crossing.
class AxesPainter {
 public:
  AxesPainter(CPlot2D& plot, platform::DrawDevice& device)
      : plot_(plot), axes_(plot.axes), layout_(plot.layout), device_(device) {}

  void Draw();

 private:
  void DrawBox();
  void DrawAxisLines();
  void DrawArrows();
  void DrawNames();
  void DrawTicks(const TickRun& xs, const TickRun& ys);
  void DrawGrid(const TickRun& xs, const TickRun& ys);
  void XLabel(double x, std::string text = {});
  void YLabel(double y, std::string text = {});
  // Within half a percent of the span from the positive end, where the tick would sit on the
  // arrow; it relies on the spans Draw has just updated.
  bool NearXEnd(double x) const { return std::abs(x - plot_.range.xMax) < kEndTickShare * layout_.xSpan; }
  bool NearYEnd(double y) const { return std::abs(y - plot_.range.yMax) < kEndTickShare * layout_.ySpan; }
  PixelPoint Screen(double x, double y) const { return plot_.WorldToScreen(x, y); }

  CPlot2D& plot_;
  CPlotAxes& axes_;
  PlotLayout& layout_;
  platform::DrawDevice& device_;
  PixelPoint origin_;
};

void AxesPainter::Draw() {
  device_.SetPen(PenOf(axes_.axisPen));
  // A negative label colour is clamped to 0.
  device_.SetTextColour(std::max(0, axes_.tickLabel.textColour));
  const WorldRect& range = plot_.range;
  layout_.xSpan = range.xMax - range.xMin;
  layout_.ySpan = range.yMax - range.yMin;
  // Cleared on each draw so that labels are not dropped for a name drawn on an earlier pass.
  layout_.xNameRect = {};
  layout_.yNameRect = {};
  if (axes_.boxed) DrawBox();
  // With kNone only the box is drawn, and the crossing and tick intervals keep their previous
  // values.
  if (axes_.axisType == AxisType::kNone) return;

  const bool frame = axes_.axisType == AxisType::kFrame;
  // Example: for x from 2 to 10 zero is outside, so the y axis stands at x = 2; for -5 to 5 it
  // stands at 0; a frame always uses the lower ends.
  const auto crossing = [frame](double lo, double hi) {
    return frame || 0.0 < lo || 0.0 > hi ? lo : 0.0;
  };
  axes_.crossing = {crossing(range.xMin, range.xMax), crossing(range.yMin, range.yMax)};
  origin_ = Screen(axes_.crossing.x, axes_.crossing.y);
  layout_.crossingSx = origin_.x;
  layout_.crossingSy = origin_.y;

  DrawAxisLines();
  if (axes_.showArrows) DrawArrows();
  device_.SetFont(axes_.tickLabel.font);
  if (axes_.showAxisNames) DrawNames();
  if (axes_.autoTicks) {
    // The raw step is an eighth of the span, such as 1.25 for a span of 10, before NiceStep turns
    // it into the interval.
    axes_.xTickInterval = NiceStep(layout_.xSpan * kAutoTickShare);
    axes_.yTickInterval = NiceStep(layout_.ySpan * kAutoTickShare);
  }
  const TickRun xs = TicksOver(range.xMin, range.xMax, axes_.xTickInterval, layout_.plot.Width());
  const TickRun ys = TicksOver(range.yMin, range.yMax, axes_.yTickInterval, layout_.plot.Height());
  // The runs are computed even with ticks hidden because the grid uses them as well.
  if (axes_.showTicks) DrawTicks(xs, ys);
  if (axes_.showGrid) DrawGrid(xs, ys);
}

void AxesPainter::DrawBox() {
  const WorldRect& r = plot_.range;
  // The first corner is repeated so one polyline closes the rectangle.
  const PixelPoint corners[] = {Screen(r.xMin, r.yMin), Screen(r.xMax, r.yMin),
                                Screen(r.xMax, r.yMax), Screen(r.xMin, r.yMax),
                                Screen(r.xMin, r.yMin)};
  device_.Polyline(corners);
}

void AxesPainter::DrawAxisLines() {
  const WorldRect& r = plot_.range;
  const WorldPoint& c = axes_.crossing;
  device_.Line(Screen(r.xMin, c.y), Screen(r.xMax, c.y));
  device_.Line(Screen(c.x, r.yMin), Screen(c.x, r.yMax));
}

void AxesPainter::DrawArrows() {
  const PixelPoint xEnd = Screen(plot_.range.xMax, axes_.crossing.y);
  const ArrowSize& ax = axes_.arrowX;
  // Each stroke goes back from the tip by length and out to either side by halfWidth, in pixels.
  device_.Line(xEnd, {xEnd.x - ax.length, xEnd.y - ax.halfWidth});
  device_.Line(xEnd, {xEnd.x - ax.length, xEnd.y + ax.halfWidth});
  const PixelPoint yEnd = Screen(axes_.crossing.x, plot_.range.yMax);
  const ArrowSize& ay = axes_.arrowY;
  // From the tip at yMax the strokes run toward larger screen y, back into the plot.
  device_.Line(yEnd, {yEnd.x - ay.halfWidth, yEnd.y + ay.length});
  device_.Line(yEnd, {yEnd.x + ay.halfWidth, yEnd.y + ay.length});
}

void AxesPainter::DrawNames() {
  // Placed one percent of the span inside the positive ends; the label placement records their
  // rectangles.
  XLabel(plot_.range.xMax - kNameInset * layout_.xSpan, "x");
  YLabel(plot_.range.yMax - kNameInset * layout_.ySpan, "y");
}

void AxesPainter::DrawTicks(const TickRun& xs, const TickRun& ys) {
  for (long k = 0; k < xs.count; ++k) {
    const double x = xs.At(k);
    if (NearXEnd(x)) continue;
    // Only the screen x is used; the tick crosses the x axis at origin_.y.
    const std::int32_t sx = Screen(x, 0.0).x;
    device_.Line({sx, origin_.y - axes_.xTickHalfLength}, {sx, origin_.y + axes_.xTickHalfLength});
    if (axes_.showLabels) XLabel(x);
  }
  for (long k = 0; k < ys.count; ++k) {
    const double y = ys.At(k);
    if (NearYEnd(y)) continue;
    const std::int32_t sy = Screen(0.0, y).y;
    device_.Line({origin_.x - axes_.yTickHalfLength, sy}, {origin_.x + axes_.yTickHalfLength, sy});
    if (axes_.showLabels) YLabel(y);
  }
}

void AxesPainter::DrawGrid(const TickRun& xs, const TickRun& ys) {
  device_.SetPen(PenOf(axes_.gridPen, kGridColour));
  const PixelRect& plot = layout_.plot;
  const WorldRect& r = plot_.range;
  // Inside a box the lines on its edges would hide it; a plot that fills its window has
  // no box edge to keep.
  const bool openEdges = !axes_.boxed && layout_.marginX != 0;
  for (long k = 0; k < xs.count; ++k) {
    const double x = xs.At(k);
    const std::int32_t sx = Screen(x, 0.0).x;
    // No grid line is drawn over the axis itself.
    if (std::abs(sx - origin_.x) < 1) continue;
    if (!openEdges && (std::abs(sx - plot.left) < 1 || std::abs(sx - plot.right) < 1)) continue;
    device_.Line(Screen(x, r.yMax), Screen(x, r.yMin));
    // The grid labels its own lines, so labels still appear with ticks hidden.
    if (!NearXEnd(x) && axes_.showLabels) XLabel(x);
  }
  const bool openRows = !axes_.boxed && layout_.marginY != 0;
  for (long k = 0; k < ys.count; ++k) {
    const double y = ys.At(k);
    const std::int32_t sy = Screen(0.0, y).y;
    if (std::abs(sy - origin_.y) < 1) continue;
    if (!openRows && (std::abs(sy - plot.top) < 1 || std::abs(sy - plot.bottom) < 1)) continue;
    device_.Line(Screen(r.xMin, y), Screen(r.xMax, y));
    if (!NearYEnd(y) && axes_.showLabels) YLabel(y);
  }
}

void AxesPainter::XLabel(double x, std::string text) {
  // Noise is zeroed first, so the text and the x == 0 test below agree.
  x = ZeroIfNoise(x, layout_.xSpan);
  if (text.empty()) text = TickText(x, layout_.xSpan);
  const PixelSize size = device_.TextExtent(text);
  const PixelRect& plot = layout_.plot;
  std::int32_t top = origin_.y + axes_.xTickHalfLength + kLabelGap;
  // A label that would run past the plot's bottom moves above the axis, except on a frame.
  if (axes_.axisType != AxisType::kFrame && top + size.height > plot.bottom) {
    top = origin_.y - axes_.xTickHalfLength - size.height;
  }
  // Centred on the tick, then pulled inside the plot by kLabelInset on either side.
  std::int32_t left = Screen(x, 0.0).x - size.width / 2;
  if (left < plot.left + kLabelInset) {
    left = plot.left + kLabelInset;
  } else if (left + size.width > plot.right - kLabelInset) {
    left = plot.right - size.width - kLabelInset;
  }
  // Zero stands clear of the y axis.
  if (x == 0.0) left += size.width / 2 + kLabelInset;
  const PixelRect rect{left, top, left + size.width, top + size.height};
  // The name records where it went; a later label overlapping that rectangle is dropped so the
  // name stays readable.
  if (text == "x") {
    layout_.xNameRect = rect;
  } else if (Intersects(rect, layout_.xNameRect)) {
    return;
  }
  device_.Text({left, top}, text);
}

void AxesPainter::YLabel(double y, std::string text) {
  y = ZeroIfNoise(y, layout_.ySpan);
  const std::int32_t sy = Screen(0.0, y).y;
  // The label at the x axis would sit on the x labels.
  if (std::abs(sy - origin_.y) <= 1) return;
  if (text.empty()) text = TickText(y, layout_.ySpan);
  const PixelSize size = device_.TextExtent(text);
  const PixelRect& plot = layout_.plot;
  // Left of the y axis by default; if that leaves the plot, it goes to the right, except on a
  // frame.
  std::int32_t left = origin_.x - axes_.yTickHalfLength - size.width - kLabelGap;
  if (axes_.axisType != AxisType::kFrame && left < plot.left) {
    left = origin_.x + axes_.yTickHalfLength + kLabelGap;
  }
  // Centred on the tick, then clamped so the text stays between the plot's top and bottom.
  const std::int32_t top =
      std::max(plot.top, std::min(sy - size.height / 2, plot.bottom - size.height));
  const PixelRect rect{left, top, left + size.width, top + size.height};
  if (text == "y") {
    layout_.yNameRect = rect;
  } else if (Intersects(rect, layout_.yNameRect)) {
    return;
  }
  device_.Text({left, top}, text);
}

}  // namespace

std::string TickText(double value, double span) {
  // "%g": six significant digits, the shorter of the fixed and exponent forms.
  char text[32];
  // Precision 6 in general format follows %g without the locale, so 1e-7 gives "1e-07"; 32 chars
  // hold any double in this form.
  const auto result = std::to_chars(text, text + sizeof text, ZeroIfNoise(value, span),
                                    std::chars_format::general, 6);
  return std::string(text, result.ptr);
}

// A new painter for each call, so nothing survives between draws except what it writes into the
// plot.
void DrawAxes(CPlot2D& plot, platform::DrawDevice& device) { AxesPainter(plot, device).Draw(); }

}  // namespace orvella
