/*
 * Turns mouse input into changes of the graph's view. A drag alters the view angles and the wheel
 * alters the view distance, each through the graph's setters. BeginDrag records the start pixel,
 * the turn per pixel and a coarser preview stride on the plot. Each DragTo applies only the
 * movement since the previous point. EndDrag puts the stride back to 1.
 */
#include "graphing/rotation_model.h"

#include "graphing/plot3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvella {

// Of n samples, n - 3 are inner cells; the stride is their count divided by kDragCells, rounded
// up. For example, rows 301 gives 298 cells, so (298 + 95) / 96 = 4, and rows 99 gives 96 cells,
// so 1.
int DragStride(int rows) {
  const int cells = rows - 3;
  return cells > kDragCells ? (cells + kDragCells - 1) / kDragCells : 1;
}

void RotationModel::SetGraph(CSurface3D* graph) {
  // Ending the drag first returns the old graph's plot to its full mesh.
  EndDrag();
  graph_ = graph;
}

void RotationModel::BeginDrag(PixelPoint at, int viewWidth) {
  dragging_ = graph_ != nullptr && viewWidth > 0;
  if (!dragging_) return;
  last_ = at;
  // For example, a width of 628 gives about 0.01 radians per pixel.
  radiansPerPixel_ = 2.0 * std::numbers::pi / viewWidth;
  if (CPlot3D* plot = graph_->Plot()) plot->previewStride = DragStride(graph_->Rows());
}

void RotationModel::EndDrag() {
  if (dragging_ && graph_ != nullptr && graph_->Plot() != nullptr) {
    graph_->Plot()->previewStride = 1;
  }
  dragging_ = false;
}

bool RotationModel::DragTo(PixelPoint at) {
  if (!dragging_ || graph_ == nullptr) return false;
  const double dx = at.x - last_.x;
  const double dy = at.y - last_.y;
  last_ = at;
  // Keep theta within one turn, so a long session of dragging loses no precision.
  const double theta =
      std::remainder(graph_->ViewTheta() - dx * radiansPerPixel_, 2.0 * std::numbers::pi);
  const double phi = std::clamp(graph_->ViewPhi() - dy * radiansPerPixel_, kPhiMargin,
                                std::numbers::pi - kPhiMargin);
  graph_->SetViewTheta(theta);
  graph_->SetViewPhi(phi);
  return true;
}

void RotationModel::Wheel(int steps) {
  if (graph_ == nullptr || steps == 0) return;
  const double diagonal = graph_->BoxDiagonal();
  // For example, steps 2 divides the distance by 1.21 and steps -1 multiplies it by 1.1.
  const double wanted = graph_->ViewMu() * std::pow(kWheelFactor, -steps);
  graph_->SetViewMu(std::clamp(wanted, kNearestDistance * diagonal, kFarthestDistance * diagonal));
}

}  // namespace orvella
