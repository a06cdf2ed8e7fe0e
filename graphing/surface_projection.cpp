/*
 * Runs the Project and MapToScreen stages of a surface and offers the same camera maths for single
 * points. ProjectSurface turns each valid sample and the eight box corners into view-plane
 * coordinates and records the projected extent of the box. MapSurfaceToScreen then fits that
 * extent to the drawing rectangle and gives each sample in front of the eye its pixel. Each stage
 * runs only while its flag is set and clears it, so ProjectedToPixel and ProjectPoint use the
 * extent and scale of the last mapping.
 */
#include "graphing/surface_projection.h"

#include <algorithm>
#include <cmath>

namespace orvella {

namespace {

// Far beyond any drawing rectangle, yet safely inside int32: a point just in front of the
// eye lands out there instead of overflowing, and the jump rule leaves its cells out.
constexpr double kPixelLimit = 1e7;

std::int32_t ToPixel(double value) {
  // A NaN fails this comparison too and lands at -kPixelLimit.
  if (!(value > -kPixelLimit)) return static_cast<std::int32_t>(-kPixelLimit);
  if (!(value < kPixelLimit)) return static_cast<std::int32_t>(kPixelLimit);
  return static_cast<std::int32_t>(value);  // truncates toward zero
}

// A projected extent of zero (a flat box seen edge-on) or none at all (every corner behind
// the eye) gives no scale: it is widened about its middle to the span that keeps the scale
// of the other direction, or to a unit span when neither has one.
bool UsableSpan(double min, double max) {
  const double span = max - min;
  // Rejects a NaN or infinite span as well as a zero or negative one.
  return std::isfinite(span) && span > 0.0;
}

void Widen(double& min, double& max, double span) {
  // Falls back to a middle of 0 when min + max overflows or is NaN.
  const double middle = std::isfinite(min + max) ? (min + max) / 2.0 : 0.0;
  min = middle - span / 2.0;
  max = middle + span / 2.0;
}

void FitExtentToRect(CSurface3D& surface) {
  const PixelRect& rect = surface.Rect();
  const double width = rect.Width();
  const double height = rect.Height();
  const bool xUsable = UsableSpan(surface.pxMin, surface.pxMax);
  const bool yUsable = UsableSpan(surface.pyMin, surface.pyMax);
  if (!xUsable) {
    // Keeps the pixels per unit of the other direction: with y from -1 to 1 in a 200 by 100
    // rectangle the scale is 100 / 2 = 50, so an x extent stuck at 3 becomes 200 / 50 = 4 wide,
    // from 1 to 5.
    const double scale = yUsable && height > 0 ? height / (surface.pyMax - surface.pyMin) : 1.0;
    Widen(surface.pxMin, surface.pxMax, width > 0 ? width / scale : 1.0);
  }
  if (!yUsable) {
    // The x span is usable here, either from the start or just widened above, so the division is
    // by a positive span.
    const double scale = width > 0 ? width / (surface.pxMax - surface.pxMin) : 1.0;
    Widen(surface.pyMin, surface.pyMax, height > 0 ? height / scale : 1.0);
  }
}

}  // namespace

ViewAngles ViewAngles::Of(const CSurface3D& surface) {
  return ViewAngles{std::cos(surface.ViewTheta()), std::sin(surface.ViewTheta()),
                    std::cos(surface.ViewPhi()), std::sin(surface.ViewPhi()), surface.ViewMu()};
}

bool ProjectSample(const ViewAngles& view, SurfacePoint& point) {
  // Rotates by theta about z, then tilts by phi: xv is sideways and yv is up on the view plane,
  // and depth is mu minus the point's distance along the line towards the eye, that is its
  // distance in front of the eye's plane.
  const double t = view.cosTheta * point.x + view.sinTheta * point.y;
  point.xv = view.cosTheta * point.y - view.sinTheta * point.x;
  point.yv = view.sinPhi * point.z - view.cosPhi * t;
  point.depth = view.mu - (view.sinPhi * t + view.cosPhi * point.z);
  // The negated test also sends a NaN depth down this path.
  if (!(point.depth > kMinimumDepth)) {
    point.px = 0.0;
    point.py = 0.0;
    return false;
  }
  point.px = point.xv / point.depth;
  point.py = point.yv / point.depth;
  return true;
}

std::array<SurfacePoint, 8> BoxCorners(const CSurface3D& s) {
  const double x0 = s.XMin() - s.XCentre(), x1 = s.XMax() - s.XCentre();
  const double y0 = s.YMin() - s.YCentre(), y1 = s.YMax() - s.YCentre();
  const double z0 = s.ZMin() - s.ZCentre(), z1 = s.ZMax() - s.ZCentre();
  const double xs[4] = {x1, x1, x0, x0};
  const double ys[4] = {y0, y1, y1, y0};
  std::array<SurfacePoint, 8> corners{};
  for (int i = 0; i < 4; ++i) {
    corners[i].x = corners[i + 4].x = xs[i];
    corners[i].y = corners[i + 4].y = ys[i];
    corners[i].z = z0;
    corners[i + 4].z = z1;
  }
  return corners;
}

void ProjectSurface(CSurface3D& surface) {
  if (!surface.NeedProjection()) return;
  const ViewAngles view = ViewAngles::Of(surface);
  if (surface.HasMesh()) {
    for (int i = 0; i < surface.Rows(); ++i) {
      for (int j = 0; j < surface.Columns(); ++j) {
        SurfacePoint& sample = surface.Sample(i, j);
        // A sample behind the eye still keeps its xv, yv and depth; the result is dropped here and
        // MapSurfaceToScreen tests the depth again.
        if (!sample.invalid) ProjectSample(view, sample);
      }
    }
  }
  surface.xAxis.min = surface.XMin();
  surface.xAxis.max = surface.XMax();
  surface.yAxis.min = surface.YMin();
  surface.yAxis.max = surface.YMax();
  surface.zAxis.min = surface.ZMin();
  surface.zAxis.max = surface.ZMax();
  surface.corners = BoxCorners(surface);
  // The extent starts at the first corner in front of the eye; corners behind it never widen the
  // extent.
  bool first = true;
  for (SurfacePoint& corner : surface.corners) {
    if (!ProjectSample(view, corner)) continue;
    if (first) {
      surface.pxMin = surface.pxMax = corner.px;
      surface.pyMin = surface.pyMax = corner.py;
      first = false;
    }
    surface.pxMin = std::min(surface.pxMin, corner.px);
    surface.pxMax = std::max(surface.pxMax, corner.px);
    surface.pyMin = std::min(surface.pyMin, corner.py);
    surface.pyMax = std::max(surface.pyMax, corner.py);
  }
  // With no corner in front of the eye the extent is a point at 0, which FitExtentToRect later
  // widens.
  if (first) surface.pxMin = surface.pxMax = surface.pyMin = surface.pyMax = 0.0;
  surface.ClearNeedProjection();
}

PixelPoint ProjectedToPixel(const CSurface3D& surface, double px, double py) {
  const PixelRect& rect = surface.Rect();
  // pxMin maps to rect.left and pyMax to rect.top, so pixel y grows downward as py falls.
  return PixelPoint{ToPixel(surface.scaleX * (px - surface.pxMin) + rect.left),
                    ToPixel((surface.pyMax - py) * surface.scaleY + rect.top)};
}

void MapSurfaceToScreen(CSurface3D& surface) {
  if (!surface.NeedScreenMap()) return;
  FitExtentToRect(surface);
  const PixelRect& rect = surface.Rect();
  // FitExtentToRect has just made both spans positive, so neither scale divides by zero.
  surface.scaleX = rect.Width() / (surface.pxMax - surface.pxMin);
  surface.scaleY = rect.Height() / (surface.pyMax - surface.pyMin);
  if (surface.HasMesh()) {
    for (int i = 0; i < surface.Rows(); ++i) {
      for (int j = 0; j < surface.Columns(); ++j) {
        SurfacePoint& sample = surface.Sample(i, j);
        // Tested on the stored depth, because ProjectSurface does not keep ProjectSample's result.
        if (sample.invalid || !(sample.depth > kMinimumDepth)) continue;
        const PixelPoint pixel = ProjectedToPixel(surface, sample.px, sample.py);
        sample.sx = pixel.x;
        sample.sy = pixel.y;
      }
    }
  }
  surface.ClearNeedScreenMap();
}

void BuildBoxFaces(CSurface3D& surface) {
  // Cleared first, so repeated calls leave exactly six faces, in kBoxFaces order.
  surface.faces.clear();
  for (const auto& face : kBoxFaces) {
    surface.faces.push_back({surface.corners[face[0]], surface.corners[face[1]],
                             surface.corners[face[2]], surface.corners[face[3]]});
  }
}

ProjectedPoint ProjectPoint(const CSurface3D& surface, const Point3& relative) {
  SurfacePoint point;
  point.x = relative.x;
  point.y = relative.y;
  point.z = relative.z;
  ProjectedPoint result;
  // Leaves the surface untouched; the pixel uses the extent and scale of the last
  // MapSurfaceToScreen and stays default when the point is behind the eye.
  result.visible = ProjectSample(ViewAngles::Of(surface), point);
  result.px = point.px;
  result.py = point.py;
  result.depth = point.depth;
  if (result.visible) result.pixel = ProjectedToPixel(surface, point.px, point.py);
  return result;
}

}  // namespace orvella
