// The 3-D plot drawn a row at a time: the background, then the current graph in the
// viewport or each view of a perspective series, one row of cells per step. The desktop
// program steps it from its event loop, so the user watches the surface being built while
// the window stays responsive; CPlot3D::Draw steps it to the end at once.
#pragma once

#include <memory>

#include "graphing/surface_painter.h"
#include "platform/draw_device.h"

namespace orvella {

class CPlot3D;
class CGraph3D;

class PlotDrawing {
 public:
  // Fills the window with the background in both devices and readies the first view.
  // The plot, its current graph and the devices must outlive the drawing, and the graph
  // must not be changed while it lasts (the desktop program drops a drawing whenever the
  // plot changes).
  PlotDrawing(CPlot3D& plot, platform::DrawDevice& picture,
              platform::DrawDevice* screen = nullptr);
  // A perspective series cut short still gives the graph back its viewpoint and rectangle.
  ~PlotDrawing();
  PlotDrawing(const PlotDrawing&) = delete;
  PlotDrawing& operator=(const PlotDrawing&) = delete;

  // Draws the next row of cells (the step after a view's last row draws its axes); true
  // once everything is drawn. Further calls do nothing.
  bool Step();
  bool Done() const { return done_; }
  // False when a view's graph could not be evaluated (its expression does not parse).
  bool Succeeded() const { return succeeded_; }
  // The graph being drawn; null when the plot has none.
  const CGraph3D* Graph() const { return graph_; }

 private:
  struct Viewpoint {
    double theta;
    double phi;
    double mu;
  };

  // Gives the graph the rectangle of view `view_` and starts its surface. False when the
  // view draws nothing (an empty expression, or one that cannot be evaluated).
  bool StartView();
  void NextView();
  void Finish();
  void RestoreSeries();

  CPlot3D& plot_;
  CGraph3D* graph_;
  platform::DrawDevice& picture_;
  platform::DrawDevice* screen_;
  std::unique_ptr<SurfaceDrawing> surface_;
  int views_ = 1;
  int view_ = 0;
  int columns_ = 1;
  double cellWidth_ = 0.0;
  double cellHeight_ = 0.0;
  PixelRect area_{};
  PixelRect savedRect_{};
  Viewpoint saved_{};
  bool series_ = false;
  bool restored_ = false;
  bool succeeded_ = true;
  bool done_ = false;
};

}  // namespace orvella
