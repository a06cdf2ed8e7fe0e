// The small plot of the model dialog: one curve y = f(x) over an interval, the plot's
// range fitted to the curve every time it is shown. Drawn by the 2-D renderer on any
// drawing device.
#pragma once

#include "graphing/plot2d.h"
#include "platform/pixel_geometry.h"
#include "shell/model/analysis_model_browser.h"

namespace orvella {
class CCalcEngine;
namespace platform {
class DrawDevice;
}
}  // namespace orvella

namespace orvella::shell {

class PreviewPlot {
 public:
  // The engine samples the curve and must outlive the plot. The plot starts with y = x
  // over -4 to 4.
  explicit PreviewPlot(CCalcEngine& engine);

  // The curve over [min, max], the range fitted to it. False when the formula gives no
  // point to show (the plot then keeps an empty range of -1..1 in y).
  bool Show(const PreviewCurve& curve);
  const CGraph2D& Curve() const { return plot_.Graph(0); }
  const WorldRect& Range() const { return plot_.range; }

  // Lays the plot out in `area` of the device and draws it.
  void Draw(platform::DrawDevice& device, const PixelRect& area);

 private:
  CPlot2D plot_;
};

}  // namespace orvella::shell
