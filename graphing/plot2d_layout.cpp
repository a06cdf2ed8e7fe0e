// Where the plot lies in its window and how world coordinates map to its pixels.
#include <algorithm>
#include <cmath>

#include "graphing/plot2d.h"
#include "platform/draw_device.h"

namespace orvella {
namespace {

// Far beyond any window, yet small enough that differences of two coordinates fit an
// int32 and every drawing device still clips lines reaching this far exactly.
constexpr double kScreenLimit = 1 << 24;

// Room the frame axes' tick labels need beside and below the plot, beyond the text.
constexpr std::int32_t kFrameLabelGap = 5;

std::int32_t ToPixel(double value) {
  if (std::isnan(value)) return 0;
  // Truncation toward zero, as the conversion of the coordinates always was.
  return static_cast<std::int32_t>(std::clamp(value, -kScreenLimit, kScreenLimit));
}

PixelRect Shrunk(const PixelRect& rect, std::int32_t by) {
  return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

}  // namespace

void CPlot2D::SetWindowRect(const PixelRect& window, platform::DrawDevice& measure) {
  layout.window = window;
  const std::int32_t unused = 100 - std::clamp(viewportPercent, 1, 100);
  layout.marginX = window.Width() * unused / 200;
  layout.marginY = window.Height() * unused / 200;
  Layout(measure);
}

void CPlot2D::Layout(platform::DrawDevice& measure) {
  const std::int32_t margin = std::min(layout.marginX, layout.marginY);
  layout.marginX = margin;
  layout.marginY = margin;
  PixelRect plot = Shrunk(Shrunk(layout.window, margin), border);
  if (axes.axisType == AxisType::kFrame) {
    measure.SetFont(axes.tickLabel.font);
    const PixelSize room = measure.TextExtent("23");
    plot.left += room.width + kFrameLabelGap;
    plot.bottom -= room.height + kFrameLabelGap;
  }
  if (plot == layout.plot) return;
  layout.plot = plot;
  RecomputeScale();
  MarkAllNeedRemap();
}

PixelPoint CPlot2D::WorldToScreen(double x, double y) const {
  return {ToPixel((x - range.xMin) * layout.xScale + layout.plot.left),
          ToPixel((range.yMax - y) * layout.yScale + layout.plot.top)};
}

WorldPoint CPlot2D::ScreenToWorld(PixelPoint pixel) const {
  // An empty plot rectangle has no scale; every pixel is then the range's corner.
  const double x = layout.xScale > 0.0 ? (pixel.x - layout.plot.left) / layout.xScale : 0.0;
  const double y = layout.yScale > 0.0 ? (pixel.y - layout.plot.top) / layout.yScale : 0.0;
  return {x + range.xMin, range.yMax - y};
}

}  // namespace orvella
