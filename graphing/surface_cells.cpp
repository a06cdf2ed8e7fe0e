/*
 * Chooses the back-to-front order of the mesh cells and which cells get drawn. DrawingOrder
 * compares the depths of the four mesh corners, then Walk sets the rows and columns to run from
 * the deepest one. CellCorners returns a cell's four samples in the walk's direction, and
 * CellIsDrawn filters them.
 */
#include "graphing/surface_cells.h"

#include <algorithm>
#include <cstdlib>

#include "graphing/surface_projection.h"

namespace orvella {

namespace {

// Depth for choosing the start corner. An invalid corner has no z; its place on the floor
// of the box's centre still tells which side of the mesh is far.
double OrderDepth(const CSurface3D& surface, int row, int column) {
  // A copy, so an invalid sample is projected at z = 0 without touching the mesh.
  SurfacePoint point = surface.Sample(row, column);
  if (point.invalid) {
    point.z = 0.0;
    ProjectSample(ViewAngles::Of(surface), point);
  }
  return point.depth;
}

// Rows (or columns) walked from the side of `start`, `stride` samples per cell.
void Walk(int start, int n, int stride, int& first, int& end, int& step) {
  // For example, n = 10 with stride 1 gives 7 cells: from 0, rows 1..7 with step 1; from 9, rows
  // 8..2. With stride 3, 7 / 3 = 2 cells, rows 1 and 4, covering samples 1..7.
  const int cells = (n - 3) / stride;
  first = start == 0 ? 1 : n - 2;
  step = start == 0 ? stride : -stride;
  end = first + cells * step;
}

bool Jumps(const SurfacePoint& a, const SurfacePoint& b, const PixelRect& rect) {
  // The differences are taken in long long so extreme pixel values cannot overflow int.
  return std::abs(static_cast<long long>(a.sx) - b.sx) > rect.Width() ||
         std::abs(static_cast<long long>(a.sy) - b.sy) > rect.Height();
}

}  // namespace

CellOrder DrawingOrder(const CSurface3D& surface, int stride) {
  const int n = surface.Rows();
  stride = std::max(stride, 1);
  CellOrder order;
  // Fewer than 4 samples leaves n - 3 <= 0 inner cells, so the default order holds no rows.
  if (n < 4 || !surface.HasMesh()) return order;  // no inner cell
  const int last = n - 1;
  const int corners[4][2] = {{0, 0}, {0, last}, {last, last}, {last, 0}};
  int deepest = 0;
  double deepestDepth = OrderDepth(surface, 0, 0);
  for (int k = 1; k < 4; ++k) {
    const double depth = OrderDepth(surface, corners[k][0], corners[k][1]);
    if (depth > deepestDepth) {
      deepest = k;
      deepestDepth = depth;
    }
  }
  Walk(corners[deepest][0], n, stride, order.firstRow, order.endRow, order.rowStep);
  Walk(corners[deepest][1], n, stride, order.firstColumn, order.endColumn, order.columnStep);
  return order;
}

std::array<const SurfacePoint*, 4> CellCorners(const CSurface3D& s, const CellOrder& order,
                                                int row, int column) {
  const int dr = order.rowStep;
  const int dc = order.columnStep;
  return {&s.Sample(row, column), &s.Sample(row, column + dc), &s.Sample(row + dr, column + dc),
          &s.Sample(row + dr, column)};
}

bool CellIsDrawn(const CSurface3D& s, const std::array<const SurfacePoint*, 4>& cell) {
  for (const SurfacePoint* p : cell) {
    // Written as !(depth > min) so a NaN depth is rejected too.
    if (p->invalid || !(p->depth > kMinimumDepth)) return false;
  }
  const PixelRect& rect = s.Rect();
  for (int k = 0; k < 3; ++k) {
    if (Jumps(*cell[k], *cell[k + 1], rect)) return false;
  }
  if (!s.AutoSize()) {
    // Samples hold z relative to the z centre, so the range bounds are shifted by the same amount.
    const double low = s.ZMin() - s.ZCentre();
    const double high = s.ZMax() - s.ZCentre();
    for (const SurfacePoint* p : cell) {
      if (p->z < low || p->z > high) return false;
    }
  }
  return true;
}

}  // namespace orvella
