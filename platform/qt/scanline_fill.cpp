#include "platform/qt/scanline_fill.h"

#include "platform/qt/qpainter_device.h"

#include <QImage>
#include <algorithm>
#include <climits>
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

// The vertex after i, going round; without a division, which would cost more than the
// rest of a small cell's fill.
std::size_t After(std::size_t i, std::size_t n) { return i + 1 == n ? 0 : i + 1; }

// Convex in either winding; collinear vertices are allowed.
bool IsConvex(std::span<const PixelPoint> points) {
  const std::size_t n = points.size();
  int sign = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = After(i, n);
    const PixelPoint a = points[i], b = points[j], c = points[After(j, n)];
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

// One edge walked down the rows it crosses: floor of its x on each row, exactly, from a
// quotient and a remainder, so that no row costs a division or a rounding doubt.
struct EdgeWalk {
  int firstRow = 0;  // the edge counts for rows firstRow..lastRow
  int lastRow = 0;
  int floorX = 0;
  int stepQuotient = 0;
  int stepRemainder = 0;  // 0 <= stepRemainder < height
  int remainder = 0;
  int height = 1;

  // The edge from `a` (upper) to `b` (lower), positioned on the row below a.
  void Start(PixelPoint a, PixelPoint b) {
    firstRow = a.y + 1;
    lastRow = b.y;
    height = b.y - a.y;
    remainder = 0;
    const int dx = b.x - a.x;
    stepQuotient = dx >= 0 ? dx / height : -((-dx + height - 1) / height);
    stepRemainder = dx - stepQuotient * height;
    floorX = a.x;
    Next();
  }
  void Next() {
    floorX += stepQuotient;
    remainder += stepRemainder;
    if (remainder >= height) {
      remainder -= height;
      ++floorX;
    }
  }
};

// With the vertices on pixel centres, QPainter's aliased fill takes pixel (px, py) when
// left < px <= right on row py, for top < py <= bottom, the ends measured on the polygon
// through the integer vertices: an edge exactly on a pixel counts on the right and at the
// bottom only, so neighbouring cells share no pixel. floor is monotonic, so the row's
// pixels run from the smallest floor of the edges' x plus one to the largest.
void Rasteriser::Fill(std::span<const PixelPoint> points, std::uint32_t colour) {
  const std::size_t n = points.size();
  EdgeWalk edges[kMaxVertices];
  std::size_t count = 0;
  int top = points[0].y, bottom = points[0].y;
  for (std::size_t i = 0; i < n; ++i) {
    PixelPoint a = points[i], b = points[After(i, n)];
    top = std::min(top, a.y);
    bottom = std::max(bottom, a.y);
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    edges[count++].Start(a, b);
  }
  for (int y = top + 1; y <= bottom; ++y) {
    int left = INT_MAX, right = INT_MIN;
    for (std::size_t e = 0; e < count; ++e) {
      EdgeWalk& edge = edges[e];
      if (y < edge.firstRow || y > edge.lastRow) continue;
      left = std::min(left, edge.floorX);
      right = std::max(right, edge.floorX);
      edge.Next();
    }
    if (left < right) Span(y, left + 1, right + 1, colour);
  }
}

// QPainter's aliased one-pixel line through pixel centres: both ends drawn, one pixel per
// step along the longer axis, the other coordinate rounded to nearest with halves going
// up. A line of slope exactly -1 comes out one pixel lower; that is kept, so the two
// fills agree.
//
// The rounded coordinate is floor((2 k delta + major) / (2 major)) at step k, kept as a
// quotient and a remainder that each step adjusts, so no pixel costs a division.
class LineWalk {
 public:
  LineWalk(long long major, long long minor) : minor2_(2 * minor), major2_(2 * major), r_(major) {
    Settle();
  }
  int Offset() const { return q_; }
  void Next() {
    r_ += minor2_;
    Settle();
  }

 private:
  void Settle() {
    if (major2_ == 0) return;
    while (r_ >= major2_) {
      r_ -= major2_;
      ++q_;
    }
    while (r_ < 0) {
      r_ += major2_;
      --q_;
    }
  }

  long long minor2_, major2_, r_;
  int q_ = 0;
};

void Rasteriser::Segment(PixelPoint a, PixelPoint b, std::uint32_t colour) {
  const bool xMajor = std::abs(b.x - a.x) >= std::abs(b.y - a.y);
  if (xMajor ? a.x > b.x : a.y > b.y) std::swap(a, b);
  const int dx = b.x - a.x, dy = b.y - a.y;
  if (xMajor) {
    const int shift = dx != 0 && dx == -dy ? 1 : 0;
    LineWalk walk(dx, dy);
    for (int x = a.x; x <= b.x; ++x, walk.Next()) {
      const int y = a.y + walk.Offset() + shift;
      if (bounds_.Contains(x, y)) Row(y)[x] = colour;
    }
    return;
  }
  LineWalk walk(dy, dx);
  for (int y = a.y; y <= b.y; ++y, walk.Next()) {
    const int x = a.x + walk.Offset();
    if (bounds_.Contains(x, y)) Row(y)[x] = colour;
  }
}

void Rasteriser::Outline(std::span<const PixelPoint> points, std::uint32_t colour) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    Segment(points[i], points[After(i, points.size())], colour);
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
