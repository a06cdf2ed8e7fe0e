#include "shell/model/analysis_preview_plot.h"

#include <memory>

#include "graphing/graph2d.h"
#include "graphing/nice_step.h"

namespace orvella::shell {
namespace {

// Room above and below the curve, as a share of its height, so that its extremes do not
// run along the frame.
constexpr double kCurveMargin = 0.1;
// A small plot needs far fewer samples than a view.
constexpr int kPreviewSteps = 200;
// About this many ticks per axis keep the labels of a small plot apart.
constexpr double kTicksPerAxis = 4.0;

}  // namespace

PreviewPlot::PreviewPlot(CCalcEngine& engine) {
  plot_.SetEngine(&engine);
  plot_.steps = kPreviewSteps;
  plot_.viewportPercent = 75;
  // Along the frame the tick labels keep clear of a curve that starts at the origin.
  plot_.axes.axisType = AxisType::kFrame;
  plot_.axes.showArrows = false;
  plot_.axes.showAxisNames = false;
  plot_.axes.autoTicks = false;
  plot_.AddOrReplace(std::make_unique<CGraph2D>());
  Show(*ParsePreview(kStartPreview));
}

bool PreviewPlot::Show(const PreviewCurve& curve) {
  CGraph2D& graph = plot_.Graph(0);
  graph.Set(curve.formula, "", GraphType2D::kRectangular, curve.min, curve.max);
  // The x range first: a rectangular graph takes it as its domain.
  plot_.SetRange(curve.min, curve.max, -1.0, 1.0);
  const bool sampled = graph.Sample() && graph.bounds.yMin <= graph.bounds.yMax;
  if (!sampled) return false;
  double low = graph.bounds.yMin;
  double high = graph.bounds.yMax;
  const double margin = (high - low) * kCurveMargin;
  if (margin > 0.0) {
    low -= margin;
    high += margin;
  } else {
    low -= 1.0;
    high += 1.0;
  }
  plot_.SetRange(plot_.range.xMin, plot_.range.xMax, low, high);
  plot_.axes.xTickInterval = NiceStep((plot_.range.xMax - plot_.range.xMin) / kTicksPerAxis);
  plot_.axes.yTickInterval = NiceStep((plot_.range.yMax - plot_.range.yMin) / kTicksPerAxis);
  return true;
}

void PreviewPlot::Draw(platform::DrawDevice& device, const PixelRect& area) {
  plot_.SetWindowRect(area, device);
  plot_.Draw(device);
}

}  // namespace orvella::shell
