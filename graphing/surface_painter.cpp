/*
 * Draws a surface in steps so a caller can interleave them with other work. The constructor
 * prepares the surface (projection, pixel mapping, box faces and, for lit styles, shading), then
 * fixes the cell order and the style's pen and brush. Each Step draws one row; the step after the
 * last row draws the axes. Every row and cell goes to the picture device and, when one is given,
 * the screen device too.
 */
#include "graphing/surface_painter.h"

#include <algorithm>

#include "graphing/plot3d.h"
#include "graphing/surface_axes.h"
#include "graphing/surface_projection.h"
#include "graphing/surface_shading.h"

namespace orvella {

namespace {

constexpr int kDefaultAmbient = 20;

bool IsLit(std::int32_t fillStyle) {
  return fillStyle == kFillLitWithGrid || fillStyle == kFillLitWithoutGrid;
}

std::int32_t PenColour(const CSurface3D& s, CellPenColour source) {
  return source == CellPenColour::Fill ? SurfaceFillColour(s) : SurfaceLineColour(s);
}

platform::Brush BrushOf(const CSurface3D& s, CellBrushColour source) {
  switch (source) {
    case CellBrushColour::Hollow:
      return platform::Brush::Hollow();
    case CellBrushColour::Background:
      // Without a plot the background brush is white.
      return platform::Brush::Solid(s.Plot() ? s.Plot()->backColour : kColourWhite);
    case CellBrushColour::Fill:
    case CellBrushColour::Shaded:
      break;
  }
  // Fill and Shaded both start from the fill colour; SelectStyle swaps in each cell's shade.
  return platform::Brush::Solid(SurfaceFillColour(s));
}

}  // namespace

void PrepareSurface(CSurface3D& surface) {
  ProjectSurface(surface);
  MapSurfaceToScreen(surface);
  BuildBoxFaces(surface);
  // Shading runs only for the two lit styles, and only when flagged or when the appearance
  // changed.
  if (IsLit(surface.FillStyle()) && (surface.NeedShading() || surface.AppearanceChanged())) {
    ShadeSurface(surface, surface.Plot() ? surface.Plot()->ambientLight : kDefaultAmbient);
  }
}

SurfaceDrawing::SurfaceDrawing(CSurface3D& surface, platform::DrawDevice& picture,
                               platform::DrawDevice* screen, int stride)
    : surface_(surface), devices_{&picture, screen}, deviceCount_(screen ? 2 : 1) {
  PrepareSurface(surface_);
  order_ = DrawingOrder(surface_, stride);
  // Clamping keeps the index into kCellStyles within the six style values.
  const std::int32_t style = std::clamp(surface_.FillStyle(), kFillWireframe, kFillLitWithoutGrid);
  style_ = kCellStyles[style];
  pen_ = platform::Pen{platform::PenStyle::Solid, PenColour(surface_, style_.pen), 1};
  brush_ = BrushOf(surface_, style_.brush);
  row_ = order_.firstRow;
}

bool SurfaceDrawing::Step() {
  if (done_) return true;
  // An order with no rows goes straight to the axes. Once done, further calls return true without
  // drawing.
  if (row_ != order_.endRow && order_.RowCount() > 0) {
    DrawRow(row_);
    row_ += order_.rowStep;
    return false;
  }
  DrawAxes();
  done_ = true;
  return true;
}

void SurfaceDrawing::DrawRow(int row) {
  // Pens and brushes are selected anew for every row: between rows the devices may be
  // used by others (the window paints).
  for (int d = 0; d < deviceCount_; ++d) SelectStyle(*devices_[d], 0);
  for (int column = order_.firstColumn; column != order_.endColumn; column += order_.columnStep) {
    const auto cell = CellCorners(surface_, order_, row, column);
    if (CellIsDrawn(surface_, cell)) DrawCell(cell);
  }
}

void SurfaceDrawing::SelectStyle(platform::DrawDevice& device, std::int32_t shaded) const {
  platform::Pen pen = pen_;
  platform::Brush brush = brush_;
  // Only the parts the style marks as Shaded take the cell's colour.
  if (style_.pen == CellPenColour::Shaded) pen.colour = shaded;
  if (style_.brush == CellBrushColour::Shaded) brush.colour = shaded;
  device.SetPen(pen);
  device.SetBrush(brush);
}

void SurfaceDrawing::DrawCell(const std::array<const SurfacePoint*, 4>& cell) {
  const PixelPoint points[4] = {{cell[0]->sx, cell[0]->sy},
                                {cell[1]->sx, cell[1]->sy},
                                {cell[2]->sx, cell[2]->sy},
                                {cell[3]->sx, cell[3]->sy}};
  const bool perCell =
      style_.pen == CellPenColour::Shaded || style_.brush == CellBrushColour::Shaded;
  for (int d = 0; d < deviceCount_; ++d) {
    // Per-cell styles use the colour of the cell's first corner and are reselected for every cell.
    // Otherwise the row's selection stands.
    if (perCell) SelectStyle(*devices_[d], cell[0]->colour);
    devices_[d]->Polygon(points);
  }
}

void SurfaceDrawing::DrawAxes() {
  const CPlot3D* plot = surface_.Plot();
  if (plot == nullptr) return;
  // The axes go to the screen device first, then the picture.
  for (int d = deviceCount_ - 1; d >= 0; --d) DrawSurfaceAxes(surface_, *plot, *devices_[d]);
}

void DrawSurface(CSurface3D& surface, platform::DrawDevice& device) {
  // Only a picture device is passed; Step is called until it reports the drawing done.
  SurfaceDrawing drawing(surface, device);
  while (!drawing.Step()) {
  }
}

}  // namespace orvella
