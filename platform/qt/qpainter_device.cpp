/*
 * QPainterDevice wraps one QPainter, begun on the target in the constructor and ended in the
 * destructor. Pens and brushes are stored and reach the painter only in ApplyPending, just before
 * QPainter draws a line, polyline or polygon; Polygon first offers raster images to the fast path
 * with the stored pen, brush and clip. Text uses its own colour and the metrics of the current
 * font as measured on the target.
 */
#include "platform/qt/qpainter_device.h"

#include <QImage>
#include <QPaintEngine>
#include <QPolygonF>
#include <QString>
#include <algorithm>

#include "platform/qt/qt_font.h"
#include "platform/qt/qt_pen.h"
#include "platform/qt/qt_conversions.h"

namespace orvella::platform {
namespace {

// Through the pixel's centre, so that an antialiased one-pixel line is one pixel wide.
QPointF Centre(PixelPoint point) { return QPointF(point.x + 0.5, point.y + 0.5); }

QPolygonF Centres(std::span<const PixelPoint> points) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (PixelPoint point : points) polygon.append(Centre(point));
  return polygon;
}

QRect RectOf(const PixelRect& rect) {
  // Half-open to Qt's inclusive corners: left 2 and right 5 give a QRect whose right is 4, three
  // pixels wide.
  return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

}  // namespace

QPainterDevice::QPainterDevice(QPaintDevice& target) {
  // Kept only when the painter turns out to use the raster engine.
  if (target.devType() == QInternal::Image) image_ = static_cast<QImage*>(&target);
  if (!painter_.begin(&target)) return;
  raster_ = painter_.paintEngine() != nullptr &&
            painter_.paintEngine()->type() == QPaintEngine::Raster;
  if (!raster_) image_ = nullptr;
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  // The default pen goes in at once and drawing starts without a brush; the default font sets up
  // the metrics that Text and TextExtent use.
  ApplyPen();
  painter_.setBrush(Qt::NoBrush);
  SetFont(FontRecord{});
}

QPainterDevice::~QPainterDevice() {
  // Ending the painter finishes the output of vector targets.
  if (painter_.isActive()) painter_.end();
}

void QPainterDevice::SetPen(const Pen& pen) {
  pen_ = pen;
  penPending_ = true;
}

void QPainterDevice::ApplyPending() {
  if (penPending_) ApplyPen();
  if (brushPending_) {
    painter_.setBrush(brush_.hollow ? QBrush(Qt::NoBrush) : QBrush(ColourOf(brush_.colour)));
  }
  // Both flags clear together, so settings already applied are not sent again.
  penPending_ = brushPending_ = false;
}

void QPainterDevice::ApplyPen() { painter_.setPen(QtPen(pen_)); }

void QPainterDevice::SetBrush(const Brush& brush) {
  brush_ = brush;
  brushPending_ = true;
}

void QPainterDevice::SetFont(const FontRecord& font) {
  font_ = FontOf(font);
  painter_.setFont(font_);
  // Measured on the target, whose resolution may differ from the screen's.
  metrics_.emplace(font_, painter_.device());
}

void QPainterDevice::SetTextColour(std::int32_t colour) { textColour_ = ColourOf(colour); }

void QPainterDevice::FillRect(const PixelRect& rect, std::int32_t colour) {
  // Takes its colour directly, so pending pens and brushes stay pending; empty or inverted
  // rectangles draw nothing.
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  painter_.fillRect(RectOf(rect), ColourOf(colour));
}

void QPainterDevice::Line(PixelPoint from, PixelPoint to) {
  ApplyPending();
  painter_.drawLine(Centre(from), Centre(to));
}

void QPainterDevice::Polyline(std::span<const PixelPoint> points) {
  // Fewer than two points make no line.
  if (points.size() < 2) return;
  ApplyPending();
  painter_.drawPolyline(Centres(points));
}

void QPainterDevice::Polygon(std::span<const PixelPoint> points) {
  if (points.empty()) return;
  // When the fast path draws, the pending pen and brush stay pending for a later QPainter draw.
  if (fastPath_ && image_ != nullptr && fastPath_(*image_, points, pen_, brush_, clip_)) return;
  ApplyPending();
  painter_.drawPolygon(Centres(points));
}

void QPainterDevice::Text(PixelPoint topLeft, std::string_view text) {
  if (text.empty()) return;
  const QPen pen = painter_.pen();
  // The pen is swapped only for the text and put back, so lines keep their pen.
  painter_.setPen(textColour_);
  // drawText takes the baseline: a top of 10 with an ascent of 12 draws at 22.
  painter_.drawText(QPointF(topLeft.x, topLeft.y + metrics_->ascent()), ToQt(text));
  painter_.setPen(pen);
}

PixelSize QPainterDevice::TextExtent(std::string_view text) {
  return {metrics_->horizontalAdvance(ToQt(text)), metrics_->height()};
}

void QPainterDevice::InvertRect(const PixelRect& rect) {
  // Only raster targets invert; on other media this does nothing.
  if (!raster_ || rect.Width() <= 0 || rect.Height() <= 0) return;
  // Save and restore keep the composition mode and the antialiasing change out of later drawing.
  painter_.save();
  // Exclusive-or with white twice restores every pixel exactly; blending would not.
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter_.fillRect(RectOf(rect), Qt::white);
  painter_.restore();
}

void QPainterDevice::SetClip(const PixelRect& rect) {
  // Kept for the fast path, which draws outside QPainter and must clip by itself.
  clip_ = rect;
  painter_.setClipRect(RectOf(rect));
}

void QPainterDevice::ClearClip() {
  clip_.reset();
  painter_.setClipping(false);
}

}  // namespace orvella::platform
