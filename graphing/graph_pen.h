// The drawing pen of a record's line style.
#pragma once

#include <algorithm>

#include "graphing/graph_base.h"
#include "platform/draw_device.h"

namespace orvella {

// An automatic (or unknown) style draws solid, an automatic colour as `automaticColour`,
// a width below 1 as 1.
inline platform::Pen PenOf(const CGraphBase& record, std::int32_t automaticColour = kColourBlack) {
  const bool knownStyle = record.Style() >= kPenSolid && record.Style() <= kPenDashDotDot;
  return {static_cast<platform::PenStyle>(knownStyle ? record.Style() : kPenSolid),
          record.Colour() >= 0 ? record.Colour() : automaticColour, std::max(1, record.Width())};
}

}  // namespace orvella
