// Qt pens from the drawing device's pens.
#pragma once

#include <QPen>

#include "platform/draw_device.h"

namespace orvella::platform {

// Dash patterns scale with the width, so a wide pen keeps its pattern, with flat ends;
// solid pens have round ends and joins, which suits curves drawn as polylines.
QPen QtPen(const Pen& pen);

}  // namespace orvella::platform
