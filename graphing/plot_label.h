// A text drawn on a plot, with its font and colour. The axes use one for the tick labels
// (the font of every plot text) and the 3-D plot one for its axes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "graphing/graph_base.h"
#include "platform/font_record.h"

namespace orvella {

// The plots' text font: Times New Roman, 8 points on the primary screen, normal weight.
FontRecord DefaultPlotFont();

struct LabelPosition {
  double x = 0.0;
  double y = 0.0;
};

class CPlotLabel : public CGraphBase {
 public:
  CPlotLabel();

  std::int32_t ItemType() const override { return kRecordPlotLabel; }

  std::string text;
  FontRecord font = DefaultPlotFont();
  LabelPosition position;
  // Stored and loaded as they are; nothing else reads them.
  std::int32_t spare1 = 0;
  std::int32_t spare2 = 0;
  std::int32_t textColour = kColourBlue;
};

}  // namespace orvella
