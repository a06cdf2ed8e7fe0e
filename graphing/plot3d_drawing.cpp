// The 3-D plot on a device: the background, then the current graph in the viewport or a
// perspective series of it; and the copy of that picture to the clipboard.
#include <algorithm>
#include <cmath>

#include "graphing/plot3d.h"
#include "platform/clipboard.h"

namespace orvella {

namespace {

// Each view of a series is a full drawing; past this many the cells would be specks.
constexpr std::int32_t kMaxSeriesViews = 100;

// The share of the window the picture gets, centred.
PixelRect Viewport(const PixelRect& window, std::int32_t viewportPercent) {
  const double margin = 0.005 * (100 - viewportPercent);
  const auto dx = static_cast<std::int32_t>(margin * window.Width());
  const auto dy = static_cast<std::int32_t>(margin * window.Height());
  return {window.left + dx, window.top + dy, window.right - dx, window.bottom - dy};
}

struct Viewpoint {
  double theta;
  double phi;
  double mu;
};

void DrawSeries(CPlot3D& plot, CGraph3D& graph, platform::DrawDevice& picture,
                platform::DrawDevice* screen) {
  const std::int32_t views = std::min(plot.views, kMaxSeriesViews);
  const int rows = static_cast<int>(std::sqrt(static_cast<double>(views)));
  const int columns = (views + rows - 1) / rows;
  const PixelRect area = Viewport(plot.windowRect, plot.viewportSize);
  const double w = static_cast<double>(area.Width()) / columns;
  const double h = static_cast<double>(area.Height()) / rows;
  const PixelRect first{area.left, area.top, static_cast<std::int32_t>(area.left + w),
                        static_cast<std::int32_t>(area.top + h)};
  const PixelRect savedRect = graph.Rect();
  const Viewpoint saved{graph.ViewTheta(), graph.ViewPhi(), graph.ViewMu()};
  int drawn = 0;
  for (int r = 0; r < rows && drawn < views; ++r) {
    for (int c = 0; c < columns && drawn < views; ++c, ++drawn) {
      const auto moveX = static_cast<std::int32_t>(c * w);
      const auto moveY = static_cast<std::int32_t>(r * h);
      const std::int32_t insetX = first.Width() / 10;
      const std::int32_t insetY = first.Height() / 10;
      graph.SetRect(first.left + moveX + insetX, first.top + moveY + insetY,
                    first.right + moveX - insetX, first.bottom + moveY - insetY);
      graph.Render(picture, screen);
      graph.SetViewTheta(graph.ViewTheta() + plot.deltaTheta);
      graph.SetViewPhi(graph.ViewPhi() + plot.deltaPhi);
      graph.SetViewMu(graph.ViewMu() + graph.ViewMu() * plot.deltaMu * 0.1);
    }
  }
  graph.SetRect(savedRect.left, savedRect.top, savedRect.right, savedRect.bottom);
  graph.SetViewTheta(saved.theta);
  graph.SetViewPhi(saved.phi);
  graph.SetViewMu(saved.mu);
}

}  // namespace

bool CPlot3D::Draw(platform::DrawDevice& picture, platform::DrawDevice* screen) {
  picture.FillRect(windowRect, backColour);
  if (screen != nullptr) screen->FillRect(windowRect, backColour);
  CGraph3D* graph = CurrentGraph();
  if (graph == nullptr) return true;
  if (views > 1) {
    DrawSeries(*this, *graph, picture, screen);
    return true;
  }
  const PixelRect rect = Viewport(windowRect, viewportSize);
  graph->SetRect(rect.left, rect.top, rect.right, rect.bottom);
  return graph->Render(picture, screen);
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
