// Drawing a prepared surface: its cells back to front in the pen and brush of the drawing
// style, then the axes. The same order serves direct drawing into one device and
// progressive drawing into an off-screen picture and the window at once, row by row, so
// that the user watches the surface being built.
#pragma once

#include <cstdint>

#include "graphing/surface3d.h"
#include "graphing/surface_cells.h"
#include "platform/draw_device.h"

namespace orvella {

// Where a style takes the colours of a cell from.
enum class CellPenColour { Line, Fill, Shaded };
enum class CellBrushColour { Hollow, Background, Fill, Shaded };

struct CellStyle {
  CellPenColour pen;
  CellBrushColour brush;
};

// Indexed by fillStyle 0..5. "Shaded" is the colour of the cell's first corner; those
// styles make a new pen or brush for every cell.
inline constexpr CellStyle kCellStyles[] = {
    {CellPenColour::Line, CellBrushColour::Hollow},      // wire frame
    {CellPenColour::Line, CellBrushColour::Background},  // hidden lines covered
    {CellPenColour::Line, CellBrushColour::Fill},        // solid with grid
    {CellPenColour::Fill, CellBrushColour::Fill},        // solid without grid
    {CellPenColour::Line, CellBrushColour::Shaded},      // lit with grid
    {CellPenColour::Shaded, CellBrushColour::Shaded},    // lit without grid
};

// Project, map to the rectangle, rebuild the box faces and, for the lit styles, shade when
// the light or the colours changed. Done before every drawing.
void PrepareSurface(CSurface3D& surface);

class SurfaceDrawing {
 public:
  // The start call: prepares the surface, chooses the order and the style's pen and
  // brush. Cells go first into `picture`, then into `screen` when there is one; the axes
  // the other way round. Both devices must outlive the drawing.
  // A stride above 1 draws every stride-th cell edge only: a coarse picture, for turning
  // a large surface under the mouse.
  SurfaceDrawing(CSurface3D& surface, platform::DrawDevice& picture,
                 platform::DrawDevice* screen = nullptr, int stride = 1);

  // Draws the next row of cells into the devices; the step after the last row draws the
  // axes. True once everything is drawn; further calls do nothing.
  bool Step();
  bool Done() const { return done_; }

 private:
  void DrawRow(int row);
  void DrawCell(const std::array<const SurfacePoint*, 4>& cell);
  void SelectStyle(platform::DrawDevice& device, std::int32_t shaded) const;
  void DrawAxes();

  CSurface3D& surface_;
  platform::DrawDevice* devices_[2];
  int deviceCount_;
  CellOrder order_;
  CellStyle style_;
  platform::Pen pen_;
  platform::Brush brush_;
  int row_;
  bool done_ = false;
};

// Direct drawing: the whole surface and its axes into one device in one pass.
void DrawSurface(CSurface3D& surface, platform::DrawDevice& device);

}  // namespace orvella
