// Turning a 3-D graph with the mouse, beyond the menu's fixed steps: dragging turns the
// viewpoint about the z axis and tilts it, the wheel moves it nearer or farther. Every
// change goes through the graph's view setters, so the next drawing re-projects the mesh
// and never re-evaluates it. The 3-D view forwards its mouse events here.
#pragma once

#include "graphing/surface3d.h"
#include "platform/pixel_geometry.h"

namespace orvella {

// Each wheel step moves the viewpoint by this factor of its distance.
inline constexpr double kWheelFactor = 1.1;
// The polar angle stays this far inside (0, pi): straight above or below, the turn about
// z would have no meaning and the picture would flip.
inline constexpr double kPhiMargin = 1e-3;
// Nearer than this share of the box's diagonal the eye would be inside the box; farther
// than the other share the picture no longer changes.
inline constexpr double kNearestDistance = 0.6;
inline constexpr double kFarthestDistance = 1e6;
// While dragging, a surface is drawn with at most about this many cells each way; the full
// mesh comes back when the drag ends.
inline constexpr int kDragCells = 96;

// The stride that keeps a mesh of `rows` samples within kDragCells cells each way.
int DragStride(int rows);

class RotationModel {
 public:
  // The graph must outlive the model, or the model be pointed at another (SetGraph).
  explicit RotationModel(CSurface3D* graph = nullptr) : graph_(graph) {}
  void SetGraph(CSurface3D* graph);

  // A drag across the whole width of the view is one full turn about z, to the right
  // when dragging right; a vertical drag tilts by the same angle per pixel, downwards when
  // dragging down. A width of zero or less starts no drag. While dragging, the graph's
  // plot draws a coarser mesh (CPlot3D::previewStride); the view redraws once the drag
  // ends, with the full mesh.
  void BeginDrag(PixelPoint at, int viewWidth);
  // False when no drag is under way.
  bool DragTo(PixelPoint at);
  void EndDrag();
  bool Dragging() const { return dragging_; }

  // Positive steps (the wheel turned away from the user) bring the viewpoint nearer.
  void Wheel(int steps);

 private:
  CSurface3D* graph_;
  bool dragging_ = false;
  PixelPoint last_;
  double radiansPerPixel_ = 0.0;
};

}  // namespace orvella
