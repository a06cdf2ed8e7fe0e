/*
 * Shows a PreviewPlot by drawing it into a cached image at the device pixel ratio and painting
 * that image. Show and resizeEvent discard the image, and paintEvent renders a new one only when
 * the image is missing or has the wrong size.
 */
#include "shell/dialogs/analysis/preview_plot_view.h"

#include <QPainter>

#include "platform/qt/qpainter_device.h"

namespace orvella::shell {

PreviewPlotView::PreviewPlotView(CCalcEngine& engine, QWidget* parent)
    : QWidget(parent), plot_(engine) {
  setObjectName("PreviewPlot");
  setMinimumSize(200, 140);
}

void PreviewPlotView::Show(const PreviewCurve& curve) {
  plot_.Show(curve);
  picture_ = QImage();
  update();
}

void PreviewPlotView::Render() {
  const qreal ratio = devicePixelRatioF();
  picture_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
  picture_.setDevicePixelRatio(ratio);
  picture_.fill(Qt::white);
  platform::QPainterDevice device(picture_);
  // If the painter device did not start, the picture stays plain white.
  if (device.IsActive()) plot_.Draw(device, {0, 0, width(), height()});
}

void PreviewPlotView::paintEvent(QPaintEvent*) {
  if (picture_.isNull() || picture_.size() != size() * devicePixelRatioF()) Render();
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

void PreviewPlotView::resizeEvent(QResizeEvent* event) {
  picture_ = QImage();
  QWidget::resizeEvent(event);
}

}  // namespace orvella::shell
