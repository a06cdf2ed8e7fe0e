/*
 * Builds the default plot font, 8 points scaled by the primary screen's vertical DPI.
 */
#include "graphing/plot_label.h"

#include "platform/screen_metrics.h"

namespace orvella {

FontRecord DefaultPlotFont() {
  FontRecord font;
  font.height = -PointsToPixels(8, platform::PrimaryScreen().verticalDpi);
  font.SetFaceName("Times New Roman");
  return font;
}

CPlotLabel::CPlotLabel() = default;

}  // namespace orvella
