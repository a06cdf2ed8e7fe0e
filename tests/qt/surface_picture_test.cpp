// 3-D plots as pictures: the fast fill of small cells against QPainter's own fill, and
// golden pictures of the six drawing styles and of the three axis looks, compared with a
// tolerance. Every golden was looked at before it was committed.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <memory>
#include <string>

#include "engine/bound_variables.h"
#include "engine/calc_engine.h"
#include "engine/locale_chars.h"
#include "graphing/plot3d.h"
#include "golden_image.h"
#include "platform/fake/recording_device.h"
#include "platform/qt/qpainter_device.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/scanline_fill.h"
#include "platform/screen_metrics.h"

namespace orvella::test {
namespace {

using platform::DrawCall;
using platform::DrawOp;

// The same white image as in the device tests, at device pixel ratio 1.
QImage WhiteImage(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  return image;
}

// Each test plots one 3-D graph through a real engine. The screen metrics and the US number
// convention are members, so they hold for the whole test.
class SurfacePicture : public ::testing::Test {
 protected:
  SurfacePicture() {
    ResetBoundVariables();
    plot_.SetEngine(&engine_);
  }

  // Deletes the graphs first, so the plot holds this one only, at index 0. The returned reference
  // belongs to the plot and is invalid after the next call to Graph.
  CGraph3D& Graph(const std::string& expression, int resolution, std::int32_t style) {
    plot_.DeleteGraphs();
    auto graph = std::make_unique<CGraph3D>();
    graph->SetExpression(expression);
    graph->SetResolution(resolution);
    graph->SetFillStyle(style);
    plot_.AddOrReplace(std::move(graph));
    return plot_.Graph(0);
  }

  // The plot drawn as the desktop program and the calculator draw it.
  QImage Picture(int width, int height) {
    QImage image = WhiteImage(width, height);
    // The window covers the whole image, so the plot fills it.
    plot_.windowRect = {0, 0, width, height};
    platform::QPainterDevice device(image);
    // Installed before Draw, so the small cells go to the fast fill rather than QPainter.
    platform::UseFastPolygonFill(device);
    EXPECT_TRUE(plot_.Draw(device));
    return image;
  }

  void ExpectGolden(const QImage& image, const std::string& name) {
    // One tolerance serves every golden picture here.
    EXPECT_TRUE(MatchesGolden(image, name, GoldenTolerance{48, 150}));
  }

  platform::ScopedPrimaryScreen screen_{{.height = 768, .verticalDpi = 96}};
  ScopedConvention convention_{kUsConvention};
  CCalcEngine engine_;
  CPlot3D plot_;
};

TEST_F(SurfacePicture, FastFillMatchesQPainterAliasedFillButForAThinEdge) {
  Graph("sin(x)*cos(y)*exp(-(x^2+y^2)/8)", 100, kFillLitWithGrid);
  CGraph3D& graph = plot_.Graph(0);
  graph.SetXRange(-6, 6);
  graph.SetYRange(-6, 6);
  // No axes, so every recorded polygon is a surface cell.
  plot_.axisType = AxisType3D::kNone;
  // Records the draw calls instead of pixels, so each cell can be replayed into both images below.
  platform::RecordingDevice cells;
  plot_.Draw(cells);
  const auto polygons = cells.Of(DrawOp::Polygon);
  ASSERT_EQ(polygons.size(), 253u * 253u);

  QImage fast = WhiteImage(800, 600);
  QImage painted = WhiteImage(800, 600);
  QPainter painter(&painted);
  QPainter fastPainter(&fast);
  // Each vertex moves half a pixel to its pixel's centre before QPainter fills the outline with
  // the recorded pen and brush colours.
  auto paint = [](QPainter& on, const DrawCall& call) {
    QPolygonF centres;
    for (const PixelPoint& p : call.points) centres.append(QPointF(p.x + 0.5, p.y + 0.5));
    on.setPen(platform::ColourOf(call.pen.colour));
    on.setBrush(platform::ColourOf(call.brush.colour));
    on.drawPolygon(centres);
  };
  int taken = 0;
  for (const DrawCall& call : polygons) {
    // As the device does: what the fast fill declines (cells seen folded) goes to QPainter.
    const bool fastFilled =
        platform::FillSmallConvexPolygon(fast, call.points, call.pen, call.brush, std::nullopt);
    // The fast image gets each cell once, from the fast fill or, when that declines, from
    // QPainter. The painted image always gets QPainter.
    if (!fastFilled) paint(fastPainter, call);
    taken += fastFilled;
    paint(painter, call);
  }
  painter.end();
  fastPainter.end();
  // All but a few of the 253 x 253 cells must take the fast path.
  EXPECT_GT(taken, 253 * 250);
  // The surface covers about 200,000 pixels; where the two disagree is where the grid
  // lines' last pixels and the cells' shared edges are decided differently.
  int covered = 0;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) covered += painted.pixel(x, y) != qRgb(255, 255, 255);
  }
  const int differing = DifferingPixels(fast, painted, 48);
  EXPECT_GT(covered, 100000);
  // Fewer than 1 % of covered pixels may differ: with 200,000 covered, up to 1,999.
  EXPECT_LT(differing, covered / 100) << differing << " of " << covered;
}

TEST_F(SurfacePicture, FastFillLeavesLargeOrConcaveOrDashedPolygonsToQPainter) {
  QImage image = WhiteImage(100, 100);
  const platform::Pen solid{platform::PenStyle::Solid, 0, 1};
  const auto brush = platform::Brush::Solid(0x0000ff);
  const PixelPoint large[] = {{0, 0}, {60, 0}, {60, 10}, {0, 10}};
  const PixelPoint concave[] = {{0, 0}, {10, 0}, {5, 3}, {10, 10}, {0, 10}};
  const PixelPoint square[] = {{2, 2}, {6, 2}, {6, 6}, {2, 6}};
  // Each of these declines leaves the image untouched, as (3, 3) shows below. They are a rectangle
  // 60 pixels wide, a concave outline, a dashed pen and a 2-pixel pen.
  EXPECT_FALSE(platform::FillSmallConvexPolygon(image, large, solid, brush, std::nullopt));
  EXPECT_FALSE(platform::FillSmallConvexPolygon(image, concave, solid, brush, std::nullopt));
  EXPECT_FALSE(platform::FillSmallConvexPolygon(
      image, square, {platform::PenStyle::Dash, 0, 1}, brush, std::nullopt));
  EXPECT_FALSE(platform::FillSmallConvexPolygon(
      image, square, {platform::PenStyle::Solid, 0, 2}, brush, std::nullopt));
  EXPECT_EQ(image.pixel(3, 3), qRgb(255, 255, 255));
  // A clip keeps the fill inside it; the outline is black, the inside red.
  ASSERT_TRUE(
      platform::FillSmallConvexPolygon(image, square, solid, brush, PixelRect{0, 0, 4, 100}));
  // The clip's right edge 4 is excluded. At (2, 2) the outline has the pen's colour 0, black; (3,
  // 3) is filled red; (4, 4) lies in the square but outside the clip and stays white.
  EXPECT_EQ(image.pixel(2, 2), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(3, 3), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(4, 4), qRgb(255, 255, 255));
}

TEST_F(SurfacePicture, SixStylesMatchTheirGoldens) {
  const char* names[] = {"surface_style0", "surface_style1", "surface_style2",
                         "surface_style3", "surface_style4", "surface_style5"};
  // names is indexed by the style itself, so the loop relies on kFillWireframe being 0 and the six
  // styles being consecutive.
  for (std::int32_t style = kFillWireframe; style <= kFillLitWithoutGrid; ++style) {
    Graph("(2-y^2+x^2)*exp(1-x^2-y^2/4)", 30, style);
    plot_.axisType = AxisType3D::kNone;
    ExpectGolden(Picture(320, 240), names[style]);
  }
}

TEST_F(SurfacePicture, AxisLooksMatchTheirGoldens) {
  struct Case {
    const char* name;
    AxisType3D type;
    bool boxed;
  };
  const Case cases[] = {{"surface_axes_normal", AxisType3D::kNormal, false},
                        {"surface_axes_framed", AxisType3D::kFramed, false},
                        {"surface_axes_boxed", AxisType3D::kFramed, true}};
  // Every case sets both axisType and boxed, so nothing carries over from the previous one; boxed
  // is tried with the framed look only.
  for (const Case& c : cases) {
    CGraph3D& graph = Graph("x*y/3", 30, kFillLitWithGrid);
    // Only the x range is set; y keeps the graph's own range.
    graph.SetXRange(-2, 4);
    plot_.axisType = c.type;
    plot_.boxed = c.boxed;
    ExpectGolden(Picture(480, 360), c.name);
  }
}

}  // namespace
}  // namespace orvella::test
