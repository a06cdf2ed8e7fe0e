/*
 * Checks the Qt drawing device and the font mapping against real Qt output. Face names from font
 * records map to installed, metric-compatible free faces. QPainterDevice draws pens, fills,
 * inversions, clips, high-dpi images and text onto QImage pixels. Most tests draw inside a block
 * so the device is gone before the pixels are read. The last test shows that the polygon fast path
 * serves raster images only, while SVG output is left to QPainter.
 */
#include "platform/qt/qpainter_device.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QSvgGenerator>
#include <QBuffer>
#include <vector>

#include "platform/qt/font_faces.h"
#include "platform/qt/qt_font.h"

namespace orvella::platform {
namespace {

// Colours are 0x00BBGGRR with red in the low byte. The inversion test shows 0x0000ff filling as
// qRgb(255, 0, 0).
constexpr std::int32_t kBlack = 0x000000;
constexpr std::int32_t kRed = 0x0000ff;

// The buffer is width and height times the ratio in device pixels, truncated, while drawing
// coordinates stay logical. At 2.0 a 20 x 20 image holds 40 x 40 pixels.
QImage WhiteImage(int width, int height, double ratio = 1.0) {
  QImage image(static_cast<int>(width * ratio), static_cast<int>(height * ratio),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  return image;
}

bool IsWhite(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }
// Grey below 64 rather than exact black, so edge pixels softened by antialiasing still count as
// dark.
bool IsDark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 64; }

TEST(FontFaces, RecordFacesAreDrawnWithMetricCompatibleFreeFaces) {
  const struct {
    const char* record;
    const char* drawn;
  } cases[] = {
      {"Arial", "Liberation Sans"},         {"times new roman", "Liberation Serif"},
      {"MS Sans Serif", "Liberation Sans"}, {" Courier New ", "Liberation Mono"},
      {"", "Liberation Sans"},              {"DejaVu Sans", "DejaVu Sans"},  // no counterpart
  };
  // Matching ignores case and surrounding spaces. An empty name gets the sans face, and a face
  // with no counterpart is kept as given.
  for (const auto& c : cases) EXPECT_EQ(DrawnFace(c.record), c.drawn) << c.record;
}

TEST(FontFaces, TheMappedFacesAreInstalled) {
  for (const char* face : {"Arial", "Times New Roman", "Courier New"}) {
    FontRecord record;
    // A negative height is taken as a pixel size, so -11 gives pixelSize 11.
    record.height = -11;
    record.SetFaceName(face);
    const QFont font = FontOf(record);
    // QFontInfo names the family Qt actually resolved, so it equals the requested family only if
    // that face is installed.
    EXPECT_EQ(QFontInfo(font).family(), font.family()) << face;
    EXPECT_EQ(font.pixelSize(), 11);
  }
}

TEST(QPainterDevice, OnePixelLineCoversOnePixelRow) {
  QImage image = WhiteImage(30, 12);
  {
    QPainterDevice device(image);
    device.SetPen({PenStyle::Solid, kBlack, 1});
    device.Line({2, 5}, {20, 5});
  }
  // Row 5 is dark while rows 4 and 6 stay white, so a width of 1 covers one row rather than two
  // half-covered ones.
  EXPECT_TRUE(IsDark(image, 10, 5));
  EXPECT_TRUE(IsWhite(image, 10, 4));
  EXPECT_TRUE(IsWhite(image, 10, 6));
}

TEST(QPainterDevice, WideDashedPenKeepsItsGaps) {
  QImage image = WhiteImage(120, 12);
  {
    QPainterDevice device(image);
    device.SetPen({PenStyle::Dash, kBlack, 3});
    device.Line({0, 5}, {119, 5});
  }
  int dark = 0;
  int light = 0;
  for (int x = 0; x < 120; ++x) (IsDark(image, x, 5) ? dark : light) += 1;
  // Over 120 pixels there are more than 40 dark and 15 light, so the dashes keep visible gaps at
  // width 3. A dark (4, 4) shows the pen reaches the row above.
  EXPECT_GT(dark, 40);
  EXPECT_GT(light, 15);
  EXPECT_TRUE(IsDark(image, 4, 4)) << "three pixels wide";
}

TEST(QPainterDevice, InvertingTwiceRestoresThePicture) {
  QImage image = WhiteImage(20, 20);
  QPainterDevice device(image);
  device.FillRect({0, 0, 10, 20}, kRed);
  const QImage before = image.copy();
  device.InvertRect({5, 5, 15, 15});
  // Inversion flips every channel: white turns black at (12, 12), and red turns cyan at (7, 7). A
  // second inversion gives the image back exactly.
  EXPECT_EQ(image.pixel(12, 12), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(7, 7), qRgb(0, 255, 255));
  device.InvertRect({5, 5, 15, 15});
  EXPECT_EQ(image, before);
}

TEST(QPainterDevice, ClipKeepsDrawingInsideTheRectangle) {
  QImage image = WhiteImage(20, 20);
  {
    QPainterDevice device(image);
    // Rectangles are left, top, right, bottom, with right and bottom excluded. So {5, 5, 10, 10}
    // covers (9, 9) but not (10, 10).
    device.SetClip({5, 5, 10, 10});
    device.FillRect({0, 0, 20, 20}, kBlack);
    device.ClearClip();
    device.FillRect({15, 15, 20, 20}, kBlack);
  }
  EXPECT_TRUE(IsWhite(image, 4, 4));
  EXPECT_TRUE(IsDark(image, 5, 5));
  EXPECT_TRUE(IsDark(image, 9, 9));
  EXPECT_TRUE(IsWhite(image, 10, 10));
  EXPECT_TRUE(IsDark(image, 17, 17));
}

TEST(QPainterDevice, HighDpiImageDrawsLogicalPixels) {
  QImage image = WhiteImage(20, 20, 2.0);
  {
    QPainterDevice device(image);
    device.FillRect({0, 0, 10, 10}, kBlack);
    // Text is measured in logical pixels, so the extent equals the one taken at ratio 1.
    EXPECT_EQ(device.TextExtent("23"), [] {
      QImage plain = WhiteImage(20, 20);
      QPainterDevice other(plain);
      return other.TextExtent("23");
    }());
  }
  // Logical 0 to 10 covers device pixels 0 to 19 at ratio 2.
  EXPECT_TRUE(IsDark(image, 19, 19));
  EXPECT_TRUE(IsWhite(image, 20, 20));
}

TEST(QPainterDevice, TextIsMeasuredAndDrawnBelowItsTopLeftCorner) {
  QImage image = WhiteImage(80, 40);
  FontRecord font;
  font.height = -16;
  font.SetFaceName("Arial");
  PixelSize extent;
  {
    QPainterDevice device(image);
    device.SetFont(font);
    device.SetTextColour(kBlack);
    extent = device.TextExtent("WW");
    EXPECT_GT(extent.width, device.TextExtent("ii").width);
    device.Text({10, 10}, "WW");
  }
  EXPECT_GE(extent.height, 16);
  // Starts at the image height, so if nothing dark is found the last check below fails.
  int top = image.height();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (IsDark(image, x, y)) top = std::min(top, y);
  EXPECT_GE(top, 10);
  // Text drawn at (10, 10) starts at or below its corner and within one line height of it.
  EXPECT_LT(top, 10 + extent.height);
}

TEST(QPainterDevice, FastPathTakesRasterPolygonsOnly) {
  int taken = 0;
  const auto fastPath = [&](QImage&, std::span<const PixelPoint> points, const Pen&,
                            const Brush& brush, const std::optional<PixelRect>& clip) {
    ++taken;
    EXPECT_EQ(points.size(), 3u);
    EXPECT_EQ(brush, Brush::Solid(kRed));
    EXPECT_EQ(clip, (PixelRect{0, 0, 8, 8}));
    return true;
  };
  const std::vector<PixelPoint> triangle{{1, 1}, {18, 1}, {1, 18}};
  QImage image = WhiteImage(20, 20);
  {
    QPainterDevice device(image);
    device.SetPolygonFastPath(fastPath);
    device.SetBrush(Brush::Solid(kRed));
    device.SetClip({0, 0, 8, 8});
    device.Polygon(triangle);
  }
  // The callback returned true, meaning it drew the polygon, so QPainter drew nothing and (4, 4)
  // inside the triangle stays white.
  EXPECT_EQ(taken, 1);
  EXPECT_TRUE(IsWhite(image, 4, 4)) << "the fast path drew it, QPainter did not";

  QBuffer buffer;
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(20, 20));
  {
    QPainterDevice device(svg);
    device.SetPolygonFastPath(fastPath);
    device.Polygon(triangle);
    device.InvertRect({0, 0, 5, 5});  // vector media cannot invert: ignored
  }
  // Still 1: on an SVG generator the fast path is not called, and QPainter writes the triangle as
  // a path or polygon element.
  EXPECT_EQ(taken, 1);
  EXPECT_TRUE(buffer.data().contains("<path") || buffer.data().contains("<polygon"));
}

}  // namespace
}  // namespace orvella::platform
