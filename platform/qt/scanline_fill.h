// A fill of small convex polygons straight into a raster image's bytes, for pictures made
// of tens of thousands of tiny cells (a 3-D surface at high resolution), where one QPainter
// call per polygon costs more than the whole frame may. The pixels are those of QPainter's
// non-antialiased fill: a pixel is inside when its centre is, ties going to the top and
// left edges; a one-pixel solid pen outlines the polygon with aliased lines.
#pragma once

#include <optional>
#include <span>

#include "platform/draw_device.h"

class QImage;

namespace orvella::platform {

// Polygons whose bounding box is larger than this go to QPainter: they are few, and
// antialiasing shows on them.
inline constexpr std::int32_t kMaxFastPolygonSide = 32;

// Draws the polygon into `image` and answers true; answers false, drawing nothing, when it
// cannot do so exactly: not a 32-bit image at one device pixel per logical pixel, a shared
// image, more than eight or fewer than three vertices, a polygon that is not convex or
// not small, or a pen other than solid and one pixel wide. Matches PolygonFastPath.
bool FillSmallConvexPolygon(QImage& image, std::span<const PixelPoint> points, const Pen& pen,
                            const Brush& brush, const std::optional<PixelRect>& clip);

// Gives `device` the fill above when it is a QPainter device; other devices are left as
// they are. Raster images then take the fast fill, vector media keep QPainter's.
void UseFastPolygonFill(DrawDevice& device);

}  // namespace orvella::platform
