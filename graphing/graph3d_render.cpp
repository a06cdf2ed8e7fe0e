// Drawing one 3-D graph: evaluation when its mesh is stale, then direct or progressive
// drawing.
#include "engine/text_util.h"
#include "graphing/graph3d.h"
#include "graphing/plot3d.h"
#include "graphing/surface_evaluation.h"
#include "graphing/surface_painter.h"

namespace orvella {

bool CSurface3D::Draw(platform::DrawDevice& device) {
  if (NeedMesh() || !HasMesh()) return false;
  DrawSurface(*this, device);
  return true;
}

bool CGraph3D::Render(platform::DrawDevice& picture, platform::DrawDevice* screen) {
  if (Trim(Expression()).empty()) return true;
  if (Plot() == nullptr || Plot()->Engine() == nullptr) return false;
  if (EvaluateSurface(*this, *Plot()->Engine()) != kNoError) return false;
  SurfaceDrawing drawing(*this, picture, screen, Plot()->previewStride);
  while (!drawing.Step()) {
  }
  return true;
}

}  // namespace orvella
