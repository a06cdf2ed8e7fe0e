// The camera of a 3-D surface: from world coordinates (relative to the centre of the box)
// to the view plane, the perspective division and the pixels of the drawing rectangle.
// The camera sits at viewMu * (sin phi cos theta, sin phi sin theta, cos phi) from the
// centre, looks at the centre and keeps z up.
#pragma once

#include <array>

#include "graphing/axis3d.h"
#include "graphing/surface3d.h"

namespace orvella {

// Points closer to the eye's plane than this are behind the viewer (or on its plane): they
// are never divided by their depth, so a very close viewpoint cannot mirror the picture.
inline constexpr double kMinimumDepth = 1e-9;

struct ViewAngles {
  double cosTheta = 1.0;
  double sinTheta = 0.0;
  double cosPhi = 1.0;
  double sinPhi = 0.0;
  double mu = 1.0;

  static ViewAngles Of(const CSurface3D& surface);
};

// Fills xv, yv, depth, px and py of `point` from its x, y, z. False (px, py left at 0) when
// the point is not in front of the eye.
bool ProjectSample(const ViewAngles& view, SurfacePoint& point);

// The box corners C0..C7, relative to the centre: the bottom four (z = zmin) from
// (xmax, ymin) round to (xmin, ymin), then the top four in the same order.
std::array<SurfacePoint, 8> BoxCorners(const CSurface3D& surface);

// The six faces, as corner indices, each in the order that makes
// (V2 - V1) x (V0 - V1) point out of the box.
inline constexpr std::array<std::array<int, 4>, 6> kBoxFaces = {{
    {0, 1, 5, 4},  // x = xmax
    {1, 2, 6, 5},  // y = ymax
    {2, 3, 7, 6},  // x = xmin
    {0, 4, 7, 3},  // y = ymin
    {4, 5, 6, 7},  // top
    {0, 3, 2, 1},  // bottom
}};

// Stage Project (only when needProjection is set): every valid sample, the axes' min and
// max, the box corners and the projected extent of the box.
void ProjectSurface(CSurface3D& surface);
// Stage MapToScreen (only when needScreenMap is set): the pixels of every valid sample in
// front of the eye.
void MapSurfaceToScreen(CSurface3D& surface);
// Rebuilds the six faces from the corners; done before every drawing.
void BuildBoxFaces(CSurface3D& surface);

// A point given relative to the centre, through the current projection and pixel scale.
struct ProjectedPoint {
  double px = 0.0;
  double py = 0.0;
  double depth = 0.0;
  PixelPoint pixel;
  bool visible = false;  // in front of the eye
};
ProjectedPoint ProjectPoint(const CSurface3D& surface, const Point3& relative);
// The pixel of a projected point, as MapToScreen computes it.
PixelPoint ProjectedToPixel(const CSurface3D& surface, double px, double py);

}  // namespace orvella
