// Which cells of the mesh are drawn and in what order: the painter's algorithm from the
// mesh corner farthest from the eye, over the inner cells only, leaving out the cells that
// cannot be drawn truthfully.
#pragma once

#include <array>

#include "graphing/surface3d.h"
#include "platform/pixel_geometry.h"

namespace orvella {

// Rows from firstRow towards endRow (exclusive) in steps of rowStep, and within each row
// the columns likewise. Starting at row 0 gives rows 1..n-3 with step +1; starting at row
// n-1 gives rows n-2..2 with step -1: the outermost ring of samples is never drawn.
struct CellOrder {
  int firstRow = 0;
  int endRow = 0;
  int rowStep = 1;
  int firstColumn = 0;
  int endColumn = 0;
  int columnStep = 1;

  int RowCount() const { return (endRow - firstRow) / rowStep; }
};

// From the deepest of the mesh corners (0, 0), (0, n-1), (n-1, n-1), (n-1, 0); a tie goes
// to the earlier one in that list. The surface must be projected. A stride above 1 makes
// each cell span that many samples each way (a coarser picture while the user drags); the
// cells then cover as much of samples 1..n-2 as whole strides do.
CellOrder DrawingOrder(const CSurface3D& surface, int stride = 1);

// The cell at (row, column) in the order's directions: (r, c), (r, c + dc), (r + dr,
// c + dc), (r + dr, c).
std::array<const SurfacePoint*, 4> CellCorners(const CSurface3D& surface, const CellOrder& order,
                                                int row, int column);

// A cell is left out when a corner is invalid or behind the eye, when an edge jumps
// further than the rectangle's width or height (a pole or an asymptote), or, with autoSize
// off, when a corner's z lies outside the z range.
bool CellIsDrawn(const CSurface3D& surface, const std::array<const SurfacePoint*, 4>& cell);

}  // namespace orvella
