#include "platform/qt/scanline_fill.h"

#include "platform/qt/qpainter_device.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvella::platform {
namespace {

constexpr std::size_t kMaxVertices = 8;

// An opaque pixel of a 32-bit image from a 0x00BBGGRR colour; premultiplied or not, opaque
// pixels are the same.
std::uint32_t PixelOf(std::int32_t bgr) {
  const auto c = static_cast<std::uint32_t>(bgr);
  return 0xff000000u | ((c & 0xffu) << 16) | (c & 0xff00u) | ((c >> 16) & 0xffu);
}

bool Is32Bit(const QImage& image) {
  const QImage::Format format = image.format();
  return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_ARGB32 ||
         format == QImage::Format_RGB32;
}

// Convex in either winding; collinear vertices are allowed.
bool IsConvex(std::span<const PixelPoint> points) {
  const std::size_t n = points.size();
  int sign = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const PixelPoint a = points[i], b = points[(i + 1) % n], c = points[(i + 2) % n];
    const long long cross = static_cast<long long>(b.x - a.x) * (c.y - b.y) -
                            static_cast<long long>(b.y - a.y) * (c.x - b.x);
    if (cross == 0) continue;
    const int s = cross > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

// Where the drawing may go: the image, within the clip.
struct Bounds {
  int left, top, right, bottom;  // half-open

  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

class Rasteriser {
 public:
  Rasteriser(QImage& image, const Bounds& bounds)
      : bits_(image.bits()), stride_(image.bytesPerLine()), bounds_(bounds) {}

  void Fill(std::span<const PixelPoint> points, std::uint32_t colour);
  void Outline(std::span<const PixelPoint> points, std::uint32_t colour);

 private:
  std::uint32_t* Row(int y) {
    return reinterpret_cast<std::uint32_t*>(bits_ + static_cast<std::ptrdiff_t>(y) * stride_);
  }
  void Span(int y, int from, int to, std::uint32_t colour);
  void Segment(PixelPoint a, PixelPoint b, std::uint32_t colour);

  uchar* bits_;
  qsizetype stride_;
  Bounds bounds_;
};

void Rasteriser::Span(int y, int from, int to, std::uint32_t colour) {
  if (y < bounds_.top || y >= bounds_.bottom) return;
  from = std::max(from, bounds_.left);
  to = std::min(to, bounds_.right);
  if (from >= to) return;
  std::fill(Row(y) + from, Row(y) + to, colour);
}

// With the vertices on pixel centres, QPainter's aliased fill takes pixel (px, py) when
// left < px <= right on row py, for top < py <= bottom, the ends measured on the polygon
// through the integer vertices: an edge exactly on a pixel counts on the right and at the
// bottom only, so neighbouring cells share no pixel.
void Rasteriser::Fill(std::span<const PixelPoint> points, std::uint32_t colour) {
  int top = points[0].y, bottom = points[0].y;
  for (const PixelPoint& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const std::size_t n = points.size();
  for (int y = top + 1; y <= bottom; ++y) {
    double left = HUGE_VAL, right = -HUGE_VAL;
    for (std::size_t i = 0; i < n; ++i) {
      PixelPoint a = points[i], b = points[(i + 1) % n];
      if (a.y > b.y) std::swap(a, b);
      if (!(y > a.y && y <= b.y)) continue;
      const double x = a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (left < right) {
      Span(y, static_cast<int>(std::floor(left)) + 1, static_cast<int>(std::floor(right)) + 1,
           colour);
    }
  }
}

// QPainter's aliased one-pixel line through pixel centres: both ends drawn, one pixel per
// step along the longer axis, the other coordinate rounded to nearest with halves going
// up. A line of slope exactly -1 comes out one pixel lower; that is kept, so the two
// fills agree.
int RoundHalfUp(long long numerator, long long denominator) {  // denominator > 0
  const long long twice = 2 * numerator + denominator;
  const long long d = 2 * denominator;
  return static_cast<int>(twice >= 0 ? twice / d : -((-twice + d - 1) / d));
}

void Rasteriser::Segment(PixelPoint a, PixelPoint b, std::uint32_t colour) {
  const bool xMajor = std::abs(b.x - a.x) >= std::abs(b.y - a.y);
  if (xMajor ? a.x > b.x : a.y > b.y) std::swap(a, b);
  const long long dx = b.x - a.x, dy = b.y - a.y;
  const int shift = dx != 0 && dx == -dy ? 1 : 0;
  if (xMajor) {
    for (int x = a.x; x <= b.x; ++x) {
      const int y = dx == 0 ? a.y : a.y + RoundHalfUp((x - a.x) * dy, dx) + shift;
      if (bounds_.Contains(x, y)) Row(y)[x] = colour;
    }
    return;
  }
  for (int y = a.y; y <= b.y; ++y) {
    const int x = a.x + RoundHalfUp((y - a.y) * dx, dy);
    if (bounds_.Contains(x, y)) Row(y)[x] = colour;
  }
}

void Rasteriser::Outline(std::span<const PixelPoint> points, std::uint32_t colour) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    Segment(points[i], points[(i + 1) % points.size()], colour);
  }
}

bool Small(std::span<const PixelPoint> points) {
  const auto [minX, maxX] = std::minmax_element(
      points.begin(), points.end(), [](PixelPoint a, PixelPoint b) { return a.x < b.x; });
  const auto [minY, maxY] = std::minmax_element(
      points.begin(), points.end(), [](PixelPoint a, PixelPoint b) { return a.y < b.y; });
  return maxX->x - minX->x <= kMaxFastPolygonSide && maxY->y - minY->y <= kMaxFastPolygonSide;
}

}  // namespace

bool FillSmallConvexPolygon(QImage& image, std::span<const PixelPoint> points, const Pen& pen,
                            const Brush& brush, const std::optional<PixelRect>& clip) {
  if (points.size() < 3 || points.size() > kMaxVertices) return false;
  if (pen.style != PenStyle::Solid || pen.width != 1) return false;
  if (!Is32Bit(image) || image.devicePixelRatio() != 1.0 || !image.isDetached()) return false;
  if (!Small(points) || !IsConvex(points)) return false;
  Bounds bounds{0, 0, image.width(), image.height()};
  if (clip) {
    bounds = {std::max(bounds.left, clip->left), std::max(bounds.top, clip->top),
              std::min(bounds.right, clip->right), std::min(bounds.bottom, clip->bottom)};
  }
  Rasteriser rasteriser(image, bounds);
  if (!brush.hollow) rasteriser.Fill(points, PixelOf(brush.colour));
  rasteriser.Outline(points, PixelOf(pen.colour));
  return true;
}

void UseFastPolygonFill(DrawDevice& device) {
  if (auto* painter = dynamic_cast<QPainterDevice*>(&device)) {
    painter->SetPolygonFastPath(FillSmallConvexPolygon);
  }
}

}  // namespace orvella::platform
