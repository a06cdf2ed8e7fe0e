// The drawing device on anything Qt paints on: a QImage (screen back buffers and PNG
// pictures), QSvgGenerator, QPdfWriter and QPrinter. Lines and text are antialiased; the
// positions stay the whole logical pixels the renderers give, lines running through the
// pixels' centres so that a one-pixel line covers one pixel.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <functional>
#include <optional>

#include "platform/draw_device.h"

class QImage;
class QPaintDevice;

namespace orvella::platform {

// A faster fill of a polygon than QPainter's, for raster pictures of many small polygons.
// Given the vertices, the pen, the brush and the clip in force, it either draws the polygon
// into the image itself and answers true, or answers false and leaves it to QPainter.
using PolygonFastPath = std::function<bool(QImage& image, std::span<const PixelPoint> points,
                                           const Pen& pen, const Brush& brush,
                                           const std::optional<PixelRect>& clip)>;

class QPainterDevice final : public DrawDevice {
 public:
  // Paints on `target` until the device is destroyed. `target` must outlive it.
  explicit QPainterDevice(QPaintDevice& target);
  ~QPainterDevice() override;
  QPainterDevice(const QPainterDevice&) = delete;
  QPainterDevice& operator=(const QPainterDevice&) = delete;

  // False when Qt could not begin painting on the target (an empty image, say).
  bool IsActive() const { return painter_.isActive(); }

  // Only raster targets take the fast path; vector media always get QPainter's polygons.
  void SetPolygonFastPath(PolygonFastPath fastPath) { fastPath_ = std::move(fastPath); }

  void SetPen(const Pen& pen) override;
  void SetBrush(const Brush& brush) override;
  void SetFont(const FontRecord& font) override;
  void SetTextColour(std::int32_t colour) override;

  void FillRect(const PixelRect& rect, std::int32_t colour) override;
  void Line(PixelPoint from, PixelPoint to) override;
  void Polyline(std::span<const PixelPoint> points) override;
  void Polygon(std::span<const PixelPoint> points) override;
  void Text(PixelPoint topLeft, std::string_view text) override;
  PixelSize TextExtent(std::string_view text) override;
  void InvertRect(const PixelRect& rect) override;
  void SetClip(const PixelRect& rect) override;
  void ClearClip() override;

 private:
  void ApplyPen();
  // Pens and brushes reach QPainter only when QPainter draws with them: a surface changes
  // its brush for every one of tens of thousands of cells that the fast path fills.
  void ApplyPending();

  QPainter painter_;
  // The target when it is a raster image: the one medium that can invert and take the
  // fast path.
  QImage* image_ = nullptr;
  bool raster_ = false;
  Pen pen_;
  Brush brush_;
  bool penPending_ = false;
  bool brushPending_ = false;
  QFont font_;
  std::optional<QFontMetrics> metrics_;
  QColor textColour_;
  std::optional<PixelRect> clip_;
  PolygonFastPath fastPath_;
};

}  // namespace orvella::platform
