// The 3-D plot view: the project's 3-D plot in an off-screen picture of the view's size at
// the screen's pixel ratio, copied on paint. A redraw builds the picture row by row from
// the event loop, the view showing each batch of rows as it lands; a drag turns the
// surface and the wheel moves the viewpoint nearer or farther, each step drawn at once so
// the surface turns under the pointer.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "graphing/rotation_model.h"

class QMenu;

namespace orvella {
class CMyDocument;
class CGraph3D;
class CPlot3D;
class PlotDrawing;
namespace platform {
class Clipboard;
class QPainterDevice;
}  // namespace platform
}  // namespace orvella

namespace orvella::shell {

// What "Copy" puts on the clipboard; a size of 0 is the view's own size.
struct PlotCopyRequest {
  bool asBitmap = true;
  int width = 0;
  int height = 0;
};

class CPlot3DView : public QWidget {
  Q_OBJECT

 public:
  CPlot3DView(CMyDocument& document, platform::Clipboard& clipboard, QWidget* parent = nullptr);
  ~CPlot3DView() override;

  // The plot changed: the picture is built anew, row by row. A hidden view waits until it
  // is shown.
  void Redraw();
  // True while a row-by-row drawing is under way.
  bool Drawing() const { return drawing_ != nullptr; }
  // The picture as drawn so far, in device pixels.
  const QImage& Picture() const { return picture_; }

  // "Copy": asks what to copy (the chooser; null: a bitmap of the view's size) and puts
  // the plot on the clipboard.
  using CopyChooser = std::function<std::optional<PlotCopyRequest>(QWidget* parent)>;
  void SetCopyChooser(CopyChooser chooser) { chooseCopy_ = std::move(chooser); }
  void CopyPlot();

  // What a drawing under way was started on.
  struct DrawnState {
    const CGraph3D* graph = nullptr;
    int rows = 0;
    PixelRect rect{};
  };

 signals:
  // Right click: the program shows its "3D Plot" menu there.
  void menuRequested(const QPoint& globalPos);
  // The row-by-row drawing has drawn its last row.
  void pictureCompleted();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  CPlot3D& Plot();
  // A picture of the view's size; false when the view has no area.
  bool PreparePicture();
  void StopDrawing();
  void StartDrawing();
  void DrawSomeRows();
  // The whole picture in one go, for the steps of a drag or the wheel.
  void DrawNow();
  // The view turned the graph: the project has changed.
  void ViewpointChanged();

  CMyDocument& document_;
  platform::Clipboard& clipboard_;
  QImage picture_;
  // Open on the picture while a drawing lasts; declared before the drawing, which draws
  // into it, so it goes after it.
  std::unique_ptr<platform::QPainterDevice> device_;
  std::unique_ptr<PlotDrawing> drawing_;
  QTimer steps_;
  RotationModel rotation_;
  CGraph3D* dragged_ = nullptr;
  DrawnState drawn_;
  bool stale_ = true;
  bool turned_ = false;
  int wheelEighths_ = 0;  // of a degree, short of a whole notch
  CopyChooser chooseCopy_;
};

}  // namespace orvella::shell
