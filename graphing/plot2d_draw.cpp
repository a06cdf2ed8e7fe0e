// Drawing a whole 2-D plot, on whatever medium the device stands for.
#include "graphing/axes_renderer.h"
#include "graphing/plot2d.h"
#include "platform/clipboard.h"
#include "platform/draw_device.h"

namespace orvella {
namespace {

constexpr std::int32_t kBorderColour = 0x0000ff;

void DrawBorder(const PixelRect& window, std::int32_t width, platform::DrawDevice& device) {
  // Four bands inside the window shrunk by the width: an inside frame of that width.
  const PixelRect f{window.left + width, window.top + width, window.right - width,
                    window.bottom - width};
  const PixelRect bands[] = {{f.left, f.top, f.right, f.top + width},
                             {f.left, f.bottom - width, f.right, f.bottom},
                             {f.left, f.top, f.left + width, f.bottom},
                             {f.right - width, f.top, f.right, f.bottom}};
  for (const PixelRect& band : bands) device.FillRect(band, kBorderColour);
}

}  // namespace

bool CPlot2D::Draw(platform::DrawDevice& device) {
  if (engine_ == nullptr) return true;
  SetWindowRect(layout.window, device);
  device.FillRect(layout.window, backColour);
  if (border > 0) DrawBorder(layout.window, border, device);
  DrawAxes(*this, device);
  device.SetClip(layout.plot);
  layout.failingGraph = -1;
  for (int i = 0; i < GraphCount(); ++i) {
    if (graphs_[i]->Draw(device)) continue;
    layout.failingGraph = i;
    if (onGraphFailed) onGraphFailed(i);
  }
  device.ClearClip();
  return layout.failingGraph < 0;
}

bool CPlot2D::DrawElsewhere(platform::DrawDevice& device, const PixelRect& area) {
  const PlotLayout windowLayout = layout;
  SetWindowRect(area, device);
  const bool drawn = Draw(device);
  // The window keeps its layout; the samples' pixels were the other area's.
  layout = windowLayout;
  for (const auto& graph : graphs_) graph->MarkNeedRemap();
  return drawn;
}

bool CPlot2D::CopyToClipboard(platform::Clipboard& clipboard, bool asBitmap, PixelSize size) {
  if (size.width <= 0) size.width = layout.window.Width();
  if (size.height <= 0) size.height = layout.window.Height();
  if (size.width <= 0 || size.height <= 0) return false;
  const auto kind = asBitmap ? platform::PictureKind::Bitmap : platform::PictureKind::Vector;
  return clipboard.SetPicture(kind, size, [&](platform::DrawDevice& device) {
    DrawElsewhere(device, {0, 0, size.width, size.height});
  });
}

}  // namespace orvella
