// The 3-D plot on a device: background and viewport, the perspective series with its
// layout and restored viewpoint, an empty expression, and the copy to the clipboard.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/fake/memory_clipboard.h"
#include "surface_fixture.h"

namespace orvella::test {
namespace {

using platform::DrawCall;
using platform::DrawOp;

using Plot3DDrawingTest = SurfaceTest;

// True when every point of the call lies within r, edges included. A call with no points also
// counts as inside, because std::all_of is true on an empty range.
bool Inside(const DrawCall& call, const PixelRect& r) {
  return std::all_of(call.points.begin(), call.points.end(), [&](const PixelPoint& p) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
  });
}

// With a viewport of 80 the graph takes 80 percent of each side, centred. 800 * 0.8 = 640 leaves
// 80 on each side, and 600 * 0.8 = 480 leaves 60 above and below.
TEST_F(Plot3DDrawingTest, SingleViewFillsTheBackgroundAndInsetsByTheViewport) {
  CGraph3D& graph = Graph("x*y/3");
  plot_.backColour = 0x123456;
  plot_.windowRect = {0, 0, 800, 600};
  plot_.viewportSize = 80;
  ASSERT_TRUE(Draw());
  const DrawCall& first = device_.Calls().front();
  EXPECT_EQ(first.op, DrawOp::FillRect);
  EXPECT_EQ(first.rect, (PixelRect{0, 0, 800, 600}));
  EXPECT_EQ(first.colour, 0x123456);
  EXPECT_EQ(graph.Rect(), (PixelRect{80, 60, 720, 540}));
}

TEST_F(Plot3DDrawingTest, FiveViewsFillTwoRowsOfThreeAndRestoreTheViewpoint) {
  CGraph3D& graph = Graph("x*y/3");
  plot_.axisType = AxisType3D::kFramed;
  plot_.views = 5;
  plot_.windowRect = {0, 0, 900, 600};
  plot_.viewportSize = 100;
  // A placeholder rect and a cleared modified flag, so the test can show that the series puts the
  // rect back but still marks the graph modified.
  graph.SetRect(1, 2, 3, 4);
  graph.SetModified(false);
  ASSERT_TRUE(Draw());
  // Cells of 300 x 300, each inset by 30 on every side.
  int views[2][3] = {};
  // Counts, for each cell, the polygons lying wholly inside it, so a polygon drawn into the wrong
  // view lands in the wrong count.
  for (const DrawCall& call : Polygons()) {
    for (int r = 0; r < 2; ++r) {
      for (int c = 0; c < 3; ++c) {
        const PixelRect cell{c * 300 + 30, r * 300 + 30, c * 300 + 270, r * 300 + 270};
        views[r][c] += Inside(call, cell);
      }
    }
  }
  // View v sits in row v / 3 and column v % 3, so view 3 is the first cell of the second row. Each
  // of the five views must hold 49 polygons.
  for (int v = 0; v < 5; ++v) EXPECT_EQ(views[v / 3][v % 3], 49) << v;
  EXPECT_EQ(views[1][2], 0);
  const auto texts = device_.Texts();
  // Each view draws the same set of axis labels, so the count is a multiple of the view count,
  // with one "x" per view.
  EXPECT_EQ(texts.size() % 5, 0u);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "x"), 5);
  // After the series the viewpoint is back at its starting angles and distance.
  EXPECT_DOUBLE_EQ(graph.ViewTheta(), kThirdOfPi);
  EXPECT_DOUBLE_EQ(graph.ViewPhi(), kThirdOfPi);
  EXPECT_DOUBLE_EQ(graph.ViewMu(), 1000.0);
  EXPECT_EQ(graph.Rect(), (PixelRect{1, 2, 3, 4}));
  EXPECT_TRUE(graph.IsModified());
}

TEST_F(Plot3DDrawingTest, EachViewOfTheSeriesMultipliesTheDistanceBy101) {
  CGraph3D& graph = Graph("x*y/3");
  plot_.views = 2;
  // With both angle steps zero, the two views differ only in their distance.
  plot_.deltaTheta = plot_.deltaPhi = 0.0;
  plot_.windowRect = {0, 0, 800, 400};
  plot_.viewportSize = 100;
  ASSERT_TRUE(Draw());
  const auto series = Polygons();
  // 98 polygons is 49 for each of the two views.
  ASSERT_EQ(series.size(), 98u);
  // The second view is the single view of a graph 101 times as far, in the second cell.
  plot_.views = 1;
  graph.SetViewMu(101000.0);
  plot_.windowRect = {400, 0, 800, 400};
  ASSERT_TRUE(Draw());
  // Draw lays the rect out from the window. SetRect then places it on the series' second cell, the
  // 400 x 400 cell from 400 to 800 inset by 40, and Render redraws only the graph on the cleared
  // device.
  graph.SetRect(440, 40, 760, 360);
  device_.Clear();
  graph.Render(device_);
  const auto single = Polygons();
  ASSERT_EQ(single.size(), 49u);
  // The second half of the series must match the single view point for point.
  for (std::size_t k = 0; k < 49; ++k) EXPECT_EQ(series[49 + k].points, single[k].points) << k;
}

TEST_F(Plot3DDrawingTest, PageDrawingKeepsTheWindow) {
  Graph("x*y/3");
  plot_.windowRect = {0, 0, 640, 480};
  platform::RecordingDevice page;
  ASSERT_TRUE(plot_.DrawElsewhere(page, {50, 50, 1050, 750}));
  EXPECT_EQ(page.Calls().front().rect, (PixelRect{50, 50, 1050, 750}));
  EXPECT_EQ(plot_.windowRect, (PixelRect{0, 0, 640, 480}));
  // On the 1000 x 700 page the graph is inset by 100 and 70, a tenth of each side. The window rect
  // stays as it was.
  EXPECT_EQ(plot_.Graph(0).Rect(), (PixelRect{150, 120, 950, 680}));
}

TEST_F(Plot3DDrawingTest, EmptyExpressionDrawsOnlyTheBackgroundEvenBoxed) {
  Graph("  ");
  plot_.boxed = true;
  plot_.axisType = AxisType3D::kFramed;
  // Draw still succeeds, but a blank expression adds nothing beyond the background, even with the
  // box and the framed axes requested.
  EXPECT_TRUE(Draw());
  ASSERT_EQ(device_.Calls().size(), 1u);
  EXPECT_EQ(device_.Calls()[0].op, DrawOp::FillRect);
}

TEST_F(Plot3DDrawingTest, NoGraphIsOnlyTheBackgroundInBothDevices) {
  platform::RecordingDevice screen;
  EXPECT_TRUE(plot_.Draw(device_, &screen));
  EXPECT_EQ(device_.Calls().size(), 1u);
  EXPECT_EQ(screen.Calls().size(), 1u);
}

// The second argument picks the picture kind: false gives a vector picture, true gives a bitmap.
TEST_F(Plot3DDrawingTest, CopyDrawsDirectlyAtTheGivenSizeAndRestoresTheWindow) {
  Graph("x*y/3");
  plot_.windowRect = {0, 0, 640, 480};
  platform::MemoryClipboard clipboard;
  ASSERT_TRUE(plot_.CopyToClipboard(clipboard, false, 300, 200));
  ASSERT_TRUE(clipboard.Picture().has_value());
  EXPECT_EQ(clipboard.Picture()->kind, platform::PictureKind::Vector);
  EXPECT_EQ(clipboard.Picture()->size, (PixelSize{300, 200}));
  // The copy is drawn at the requested size from the origin, not at the window's size.
  EXPECT_EQ(clipboard.Picture()->drawing.Calls().front().rect, (PixelRect{0, 0, 300, 200}));
  EXPECT_EQ(clipboard.Picture()->drawing.Count(DrawOp::Polygon), 49u);
  EXPECT_EQ(plot_.windowRect, (PixelRect{0, 0, 640, 480}));
  // No size: the window's.
  ASSERT_TRUE(plot_.CopyToClipboard(clipboard, true, 0, 0));
  EXPECT_EQ(clipboard.Picture()->kind, platform::PictureKind::Bitmap);
  EXPECT_EQ(clipboard.Picture()->size, (PixelSize{640, 480}));
  // A clipboard held by another program: no effect.
  clipboard.SetAvailable(false);
  // CopyToClipboard fails and leaves the earlier bitmap in place.
  EXPECT_FALSE(plot_.CopyToClipboard(clipboard, true, 10, 10));
  EXPECT_EQ(clipboard.Picture()->size, (PixelSize{640, 480}));
}

}  // namespace
}  // namespace orvella::test
