/*
 * Draws a 3-D plot a step at a time. The constructor paints the background and starts the first
 * view that draws anything. Each Step advances that view's SurfaceDrawing, and when a view ends,
 * the next one starts or the drawing ends. A perspective series splits the viewport into a
 * near-square grid of cells. The graph's rectangle and viewpoint are changed for each view, and
 * Finish or the destructor, whichever runs first, puts them back.
 */
#include "graphing/plot3d_progress.h"

#include <algorithm>
#include <cmath>

#include "engine/text_util.h"
#include "graphing/plot3d.h"
#include "graphing/surface_evaluation.h"

namespace orvella {

namespace {

// Each view of a series is a full drawing; past this many the cells would be specks.
constexpr std::int32_t kMaxSeriesViews = 100;

// The share of the window the picture gets, centred.
PixelRect Viewport(const PixelRect& window, std::int32_t viewportPercent) {
  // The margin on each side: with viewport 80 it is 0.005 × 20 = 0.1, so an 800-pixel-wide window
  // gives dx 80 and a 640-pixel picture.
  const double margin = 0.005 * (100 - viewportPercent);
  const auto dx = static_cast<std::int32_t>(margin * window.Width());
  const auto dy = static_cast<std::int32_t>(margin * window.Height());
  return {window.left + dx, window.top + dy, window.right - dx, window.bottom - dy};
}

}  // namespace

PlotDrawing::PlotDrawing(CPlot3D& plot, platform::DrawDevice& picture,
                         platform::DrawDevice* screen)
    : plot_(plot), graph_(plot.CurrentGraph()), picture_(picture), screen_(screen) {
  picture_.FillRect(plot_.windowRect, plot_.backColour);
  if (screen_ != nullptr) screen_->FillRect(plot_.windowRect, plot_.backColour);
  if (graph_ == nullptr) {
    done_ = true;
    return;
  }
  area_ = Viewport(plot_.windowRect, plot_.viewportSize);
  series_ = plot_.views > 1;
  if (series_) {
    views_ = std::min(plot_.views, kMaxSeriesViews);
    // The grid has floor(sqrt) rows, and the column count is rounded up: 10 views give 3 rows and
    // 4 columns, which leaves two cells empty.
    const int rows = static_cast<int>(std::sqrt(static_cast<double>(views_)));
    columns_ = (views_ + rows - 1) / rows;
    cellWidth_ = static_cast<double>(area_.Width()) / columns_;
    cellHeight_ = static_cast<double>(area_.Height()) / rows;
    savedRect_ = graph_->Rect();
    saved_ = {graph_->ViewTheta(), graph_->ViewPhi(), graph_->ViewMu()};
  }
  // Views that draw nothing are passed over at once; the first step then draws.
  while (!done_ && !StartView()) NextView();
}

PlotDrawing::~PlotDrawing() { RestoreSeries(); }

bool PlotDrawing::StartView() {
  if (!series_) {
    graph_->SetRect(area_.left, area_.top, area_.right, area_.bottom);
  } else {
    // Views fill the grid row by row.
    const int r = view_ / columns_;
    const int c = view_ % columns_;
    const PixelRect first{area_.left, area_.top,
                          static_cast<std::int32_t>(area_.left + cellWidth_),
                          static_cast<std::int32_t>(area_.top + cellHeight_)};
    const auto moveX = static_cast<std::int32_t>(c * cellWidth_);
    const auto moveY = static_cast<std::int32_t>(r * cellHeight_);
    // Each cell is inset by a tenth of its size on every side, which keeps neighbouring views
    // apart.
    const std::int32_t insetX = first.Width() / 10;
    const std::int32_t insetY = first.Height() / 10;
    graph_->SetRect(first.left + moveX + insetX, first.top + moveY + insetY,
                    first.right + moveX - insetX, first.bottom + moveY - insetY);
  }
  if (Trim(graph_->Expression()).empty()) return false;
  // The engine is reached through the graph's own plot.
  CCalcEngine* engine = graph_->Plot() != nullptr ? graph_->Plot()->Engine() : nullptr;
  if (engine == nullptr ||
      EvaluateSurface(*graph_, *engine) != kNoError) {
    // A series keeps going: the later views fail the same way and draw nothing either.
    if (!series_) succeeded_ = false;
    return false;
  }
  surface_ = std::make_unique<SurfaceDrawing>(*graph_, picture_, screen_, plot_.previewStride);
  return true;
}

void PlotDrawing::NextView() {
  surface_.reset();
  if (!series_ || view_ + 1 >= views_) {
    Finish();
    return;
  }
  // Each view is seen from further round, higher and further away than the one before.
  graph_->SetViewTheta(graph_->ViewTheta() + plot_.deltaTheta);
  graph_->SetViewPhi(graph_->ViewPhi() + plot_.deltaPhi);
  // deltaMu counts tenths, so 1000 multiplies the distance by 1 + 100 = 101 per view.
  graph_->SetViewMu(graph_->ViewMu() + graph_->ViewMu() * plot_.deltaMu * 0.1);
  ++view_;
}

void PlotDrawing::Finish() {
  RestoreSeries();
  done_ = true;
}

void PlotDrawing::RestoreSeries() {
  // restored_ stops a second restore when the destructor runs after Finish.
  if (!series_ || restored_ || graph_ == nullptr) return;
  restored_ = true;
  graph_->SetRect(savedRect_.left, savedRect_.top, savedRect_.right, savedRect_.bottom);
  graph_->SetViewTheta(saved_.theta);
  graph_->SetViewPhi(saved_.phi);
  graph_->SetViewMu(saved_.mu);
}

bool PlotDrawing::Step() {
  if (done_) return true;
  // surface_ is set here, because a drawing that is not done always has a started view.
  if (!surface_->Step()) return false;
  NextView();
  while (!done_ && !StartView()) NextView();
  return done_;
}

}  // namespace orvella
