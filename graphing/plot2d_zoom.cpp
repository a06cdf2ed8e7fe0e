// The view commands that move the range, and finding the graph under the pointer.
#include "graphing/plot2d.h"

namespace orvella {
namespace {

bool HasSavedRange(const WorldRect& saved) { return saved.xMin != 0.0 || saved.xMax != 0.0; }

}  // namespace

void CPlot2D::Zoom(double factor, double cx, double cy) {
  if (factor == 0.0) {
    if (!HasSavedRange(savedRange)) return;
    const WorldRect saved = savedRange;
    savedRange.xMin = 0.0;
    savedRange.xMax = 0.0;
    SetRange(saved.xMin, saved.xMax, saved.yMin, saved.yMax);
    return;
  }
  if (!HasSavedRange(savedRange)) savedRange = range;
  const double xSpan = range.xMax - range.xMin;
  const double ySpan = range.yMax - range.yMin;
  if (factor > 0.0) {
    const double x = (range.xMin + range.xMax) / 2.0;
    const double y = (range.yMin + range.yMax) / 2.0;
    SetRange(x - xSpan * factor / 2.0, x + xSpan * factor / 2.0, y - ySpan * factor / 2.0,
             y + ySpan * factor / 2.0);
  } else {
    SetRange(cx - xSpan / 2.0, cx + xSpan / 2.0, cy - ySpan / 2.0, cy + ySpan / 2.0);
  }
}

int CPlot2D::HitTest(PixelPoint pixel) const {
  for (int i = 0; i < GraphCount(); ++i) {
    if (graphs_[i]->IsVisible() && graphs_[i]->HitTest(pixel)) return i;
  }
  return -1;
}

}  // namespace orvella
