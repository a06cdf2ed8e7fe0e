#include "shell/views/plot3d/plot3d_view.h"

#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "graphing/plot3d.h"
#include "graphing/plot3d_progress.h"
#include "platform/clipboard.h"
#include "platform/qt/qpainter_device.h"
#include "platform/qt/scanline_fill.h"
#include "project/my_document.h"

namespace orvella::shell {
namespace {

// Rows are drawn for about this long before the view shows them and lets other events in:
// long enough that a large surface is built in a few dozen steps, short enough that the
// program never seems to hang.
constexpr int kStepBudgetMs = 15;
// A wheel notch is 120 eighths of a degree.
constexpr int kWheelNotch = 120;

bool IsCopyKey(const QKeyEvent* key) {
  return key->matches(QKeySequence::Copy) ||
         (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ControlModifier);
}

// A drawing whose graph was replaced, deleted, re-meshed or drawn elsewhere (a copy, a
// printed page) without the view having been told yet must not take another step: its
// cells would come from another mesh or another mapping to pixels.
bool StillValid(const CPlot3DView::DrawnState& drawn, CPlot3D& plot) {
  const CGraph3D* graph = plot.CurrentGraph();
  if (graph != drawn.graph) return false;
  return graph == nullptr || (graph->HasMesh() && !graph->NeedMesh() &&
                              graph->Rows() == drawn.rows && graph->Rect() == drawn.rect);
}

}  // namespace

CPlot3DView::CPlot3DView(CMyDocument& document, platform::Clipboard& clipboard, QWidget* parent)
    : QWidget(parent), document_(document), clipboard_(clipboard) {
  setObjectName("Plot3DView");
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(10, 10);
  steps_.setInterval(0);
  connect(&steps_, &QTimer::timeout, this, &CPlot3DView::DrawSomeRows);
}

CPlot3DView::~CPlot3DView() { StopDrawing(); }

CPlot3D& CPlot3DView::Plot() { return document_.Plot3D(); }

void CPlot3DView::Redraw() {
  if (!isVisible()) {
    StopDrawing();
    stale_ = true;
    return;
  }
  StartDrawing();
}

bool CPlot3DView::PreparePicture() {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * ratio).toSize();
  if (pixels.isEmpty()) return false;
  if (picture_.size() != pixels || picture_.devicePixelRatio() != ratio) {
    picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
  }
  Plot().windowRect = {0, 0, width(), height()};
  return true;
}

void CPlot3DView::StopDrawing() {
  steps_.stop();
  drawing_.reset();
  device_.reset();
}

void CPlot3DView::StartDrawing() {
  StopDrawing();
  stale_ = false;
  if (!PreparePicture()) return;
  // A perspective series moves the graph's viewpoint from view to view; drawn in one go,
  // nobody ever sees (or saves, or turns) a viewpoint of the series.
  if (Plot().views > 1) {
    DrawNow();
    emit pictureCompleted();
    return;
  }
  device_ = std::make_unique<platform::QPainterDevice>(picture_);
  platform::UseFastPolygonFill(*device_);
  {
    // The start evaluates a stale mesh: up to 65,536 samples, long enough to be seen.
    const CGraph3D* graph = Plot().CurrentGraph();
    const bool evaluates = graph != nullptr && graph->NeedMesh();
    if (evaluates) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    drawing_ = std::make_unique<PlotDrawing>(Plot(), *device_);
    if (evaluates) QGuiApplication::restoreOverrideCursor();
  }
  if (const CGraph3D* graph = drawing_->Graph()) {
    drawn_ = {graph, graph->Rows(), graph->Rect()};
  } else {
    drawn_ = {};
  }
  update();
  if (drawing_->Done()) {
    StopDrawing();
    emit pictureCompleted();
    return;
  }
  steps_.start();
}

void CPlot3DView::DrawSomeRows() {
  if (drawing_ == nullptr) return;
  if (!StillValid(drawn_, Plot())) {
    StartDrawing();
    return;
  }
  QElapsedTimer clock;
  clock.start();
  bool done = false;
  while (!done && clock.elapsed() < kStepBudgetMs) done = drawing_->Step();
  update();
  if (done) {
    StopDrawing();
    emit pictureCompleted();
  }
}

void CPlot3DView::DrawNow() {
  StopDrawing();
  if (!PreparePicture()) return;
  {
    platform::QPainterDevice device(picture_);
    platform::UseFastPolygonFill(device);
    Plot().Draw(device);
  }
  update();
}

void CPlot3DView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (picture_.isNull()) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  // Painted onto something of another pixel ratio (a picture of the window at twice the
  // pixels): the plot is drawn afresh at that ratio rather than scaled, so text stays sharp.
  const qreal ratio = painter.device()->devicePixelRatioF();
  if (!Drawing() && !qFuzzyCompare(ratio, picture_.devicePixelRatio())) {
    QImage sharp((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    sharp.setDevicePixelRatio(ratio);
    {
      platform::QPainterDevice device(sharp);
      Plot().Draw(device);
    }
    painter.drawImage(0, 0, sharp);
    return;
  }
  painter.drawImage(event->rect().topLeft(), picture_,
                    QRectF(QPointF(event->rect().topLeft()) * picture_.devicePixelRatio(),
                           QSizeF(event->rect().size()) * picture_.devicePixelRatio()));
}

void CPlot3DView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (isVisible()) {
    StartDrawing();
  } else {
    stale_ = true;
  }
}

void CPlot3DView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  const QSize pixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
  if (stale_ || picture_.size() != pixels) StartDrawing();
}

bool CPlot3DView::event(QEvent* event) {
  // Copy belongs to the view with the focus, before any shortcut of the window.
  if (event->type() == QEvent::ShortcutOverride && IsCopyKey(static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

void CPlot3DView::keyPressEvent(QKeyEvent* event) {
  if (IsCopyKey(event)) {
    CopyPlot();
    return;
  }
  QWidget::keyPressEvent(event);
}

void CPlot3DView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  dragged_ = Plot().CurrentGraph();
  rotation_.SetGraph(dragged_);
  const QPoint at = event->position().toPoint();
  rotation_.BeginDrag({at.x(), at.y()}, width());
}

void CPlot3DView::mouseMoveEvent(QMouseEvent* event) {
  if (!rotation_.Dragging() || !(event->buttons() & Qt::LeftButton)) return;
  // The graph may have gone while the button was held (a command from the keyboard): the
  // model must not touch it again.
  if (Plot().CurrentGraph() != dragged_) {
    rotation_ = RotationModel();
    Plot().previewStride = 1;
    return;
  }
  const QPoint at = event->position().toPoint();
  if (!rotation_.DragTo({at.x(), at.y()})) return;
  turned_ = true;
  DrawNow();
}

void CPlot3DView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !rotation_.Dragging()) return;
  rotation_.EndDrag();
  // The coarse mesh of the drag gives way to the full one.
  if (turned_) {
    turned_ = false;
    ViewpointChanged();
    StartDrawing();
  }
}

void CPlot3DView::wheelEvent(QWheelEvent* event) {
  CGraph3D* graph = Plot().CurrentGraph();
  if (graph == nullptr) {
    event->ignore();
    return;
  }
  event->accept();
  // A touchpad sends fractions of a notch: they add up to whole steps.
  wheelEighths_ += event->angleDelta().y();
  const int steps = wheelEighths_ / kWheelNotch;
  wheelEighths_ %= kWheelNotch;
  if (steps == 0) return;
  rotation_.SetGraph(graph);
  rotation_.Wheel(steps);
  rotation_.SetGraph(nullptr);
  ViewpointChanged();
  DrawNow();
}

void CPlot3DView::ViewpointChanged() { document_.SetModifiedFlag(true); }

void CPlot3DView::contextMenuEvent(QContextMenuEvent* event) {
  emit menuRequested(event->globalPos());
}

void CPlot3DView::CopyPlot() {
  PlotCopyRequest request;
  if (chooseCopy_) {
    const std::optional<PlotCopyRequest> chosen = chooseCopy_(this);
    if (!chosen) return;
    request = *chosen;
  }
  // The copy maps the surface to its own size; a drawing under way would go on with the
  // copy's pixels, so it starts again afterwards.
  const bool wasDrawing = Drawing();
  StopDrawing();
  Plot().CopyToClipboard(clipboard_, request.asBitmap, request.width, request.height);
  if (wasDrawing) StartDrawing();
}

}  // namespace orvella::shell
