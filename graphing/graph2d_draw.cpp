// Drawing one 2-D graph: the markers of its linked table and its curve, broken where
// samples fail or jump across more than the plot; its selection marks; hitting it.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "analysis/data_table.h"
#include "graphing/graph2d.h"
#include "graphing/graph_pen.h"
#include "graphing/plot2d.h"
#include "platform/draw_device.h"

namespace orvella {
namespace {

constexpr std::int32_t kMarkerHalf = 4;
constexpr std::int32_t kSelectionMarkHalf = 4;
// Marks are spread over the curve at every twentieth of its samples.
constexpr std::size_t kSelectionMarkParts = 20;
constexpr std::int32_t kHitDistance = 10;

bool IsXYTable(const CDataTable& table) {
  return table.Layout() == TableLayout::kXY || table.Layout() == TableLayout::kXYError;
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// A sample joined to the next one would cross more than the whole plot: the curve has a
// pole or a jump there and is broken.
bool JumpsAcross(const GraphPoint& a, const GraphPoint& b, const PixelRect& plot) {
  return std::abs(static_cast<std::int64_t>(a.sx) - b.sx) > plot.Width() ||
         std::abs(static_cast<std::int64_t>(a.sy) - b.sy) > plot.Height();
}

void DrawCurve(const std::vector<GraphPoint>& samples, const PixelRect& plot,
               platform::DrawDevice& device) {
  std::vector<PixelPoint> run;
  run.reserve(samples.size());
  const auto flush = [&] {
    device.Polyline(run);
    run.clear();
  };
  for (std::size_t j = 0; j < samples.size(); ++j) {
    const GraphPoint& sample = samples[j];
    if (sample.invalid != 0) {
      flush();
      continue;
    }
    run.push_back({sample.sx, sample.sy});
    const bool last = j + 1 == samples.size();
    if (!last && samples[j + 1].invalid == 0 && JumpsAcross(sample, samples[j + 1], plot)) {
      flush();
    }
  }
  flush();
}

void DrawMarkers(const CDataTable& table, const CPlot2D& plot, platform::DrawDevice& device) {
  if (!IsXYTable(table) || table.ColumnCount() < 2) return;
  const CDataList& xs = table.Column(0);
  const CDataList& ys = table.Column(1);
  const int rows = std::min(xs.Count(), ys.Count());
  for (int row = 1; row <= rows; ++row) {
    const double x = xs.Value(row);
    const double y = ys.Value(row);
    if (!std::isfinite(x) || !std::isfinite(y)) continue;
    const PixelPoint at = plot.WorldToScreen(x, y);
    device.FillRect({at.x - kMarkerHalf, at.y - kMarkerHalf, at.x + kMarkerHalf,
                     at.y + kMarkerHalf},
                    kColourBlack);
  }
}

}  // namespace

bool CGraph2D::Draw(platform::DrawDevice& device) {
  if (!IsVisible()) return true;
  if (plot_ == nullptr) return false;
  // A data graph has a curve to sample only when a fit gave it one.
  if (dataTable_ == nullptr || !expr1_.empty()) {
    if (!Sample()) return false;
    Map();
  }
  device.SetPen(PenOf(*this));
  if (dataTable_ != nullptr) DrawMarkers(*dataTable_, *plot_, device);
  if (!expr1_.empty()) DrawCurve(samples, plot_->layout.plot, device);
  drawn = true;
  return true;
}

bool CGraph2D::HitTest(PixelPoint pixel) const {
  if (dataTable_ != nullptr) return false;
  for (const GraphPoint& sample : samples) {
    if (sample.invalid != 0) continue;
    if (std::abs(static_cast<std::int64_t>(sample.sx) - pixel.x) < kHitDistance &&
        std::abs(static_cast<std::int64_t>(sample.sy) - pixel.y) < kHitDistance) {
      return true;
    }
  }
  return false;
}

void CGraph2D::ToggleSelectionMarks(platform::DrawDevice& device) {
  marksShown_ = !marksShown_;
  if (plot_ == nullptr) return;
  const std::size_t n = samples.size();
  // Fewer than twenty samples still get a mark at each one, not an endless loop.
  const std::size_t every = std::max<std::size_t>(1, n / kSelectionMarkParts);
  for (std::size_t k = every; k + 1 < n; k += every) {
    const GraphPoint& sample = samples[k];
    if (sample.invalid != 0) continue;
    const PixelRect mark{sample.sx - kSelectionMarkHalf, sample.sy - kSelectionMarkHalf,
                         sample.sx + kSelectionMarkHalf, sample.sy + kSelectionMarkHalf};
    const PixelRect visible = Intersection(mark, plot_->layout.plot);
    if (visible.Width() > 0 && visible.Height() > 0) device.InvertRect(visible);
  }
}

}  // namespace orvella
