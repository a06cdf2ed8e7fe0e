// The 3-D plot on a device: the background, then the current graph in the viewport or a
// perspective series of it; and the copy of that picture to the clipboard.
#include "graphing/plot3d.h"
#include "graphing/plot3d_progress.h"
#include "platform/clipboard.h"

namespace orvella {

bool CPlot3D::Draw(platform::DrawDevice& picture, platform::DrawDevice* screen) {
  PlotDrawing drawing(*this, picture, screen);
  while (!drawing.Step()) {
  }
  return drawing.Succeeded();
}

bool CPlot3D::DrawElsewhere(platform::DrawDevice& device, const PixelRect& area) {
  const PixelRect saved = windowRect;
  windowRect = area;
  const bool drawn = Draw(device);
  windowRect = saved;
  return drawn;
}

bool CPlot3D::CopyToClipboard(platform::Clipboard& clipboard, bool asBitmap, std::int32_t width,
                              std::int32_t height) {
  if (width <= 0 || height <= 0) {
    width = windowRect.Width();
    height = windowRect.Height();
  }
  const auto kind = asBitmap ? platform::PictureKind::Bitmap : platform::PictureKind::Vector;
  return clipboard.SetPicture(kind, {width, height}, [&](platform::DrawDevice& device) {
    DrawElsewhere(device, {0, 0, width, height});
  });
}

}  // namespace orvella
