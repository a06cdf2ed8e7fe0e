// Zooming and recentring the range, what each graph must recompute afterwards, hitting a
// graph with the pointer and copying the plot to the clipboard.
#include <gtest/gtest.h>

#include "platform/fake/memory_clipboard.h"
#include "plot_fixture.h"

namespace orvella {
namespace {

using platform::DrawOp;
using test::PlotFixture;

class PlotZoomTest : public PlotFixture {};

TEST_F(PlotZoomTest, ZoomInTwiceThenOriginalRestoresTheFirstRange) {
  plot_.SetRange(-4, 6, 0, 10);
  plot_.Zoom(0.5, 0, 0);
  // Zooming by 0.5 halves each span about its centre: x spans 10 about 1, giving [-1.5, 3.5], and
  // y spans 10 about 5, giving [2.5, 7.5].
  EXPECT_EQ(plot_.range, (WorldRect{-1.5, 3.5, 2.5, 7.5}));
  plot_.Zoom(0.5, 0, 0);
  // The spans of 2.5 keep the same centres.
  EXPECT_EQ(plot_.range, (WorldRect{-0.25, 2.25, 3.75, 6.25}));
  plot_.Zoom(0, 0, 0);
  // Zoom(0) restores the range saved before the first zoom, not the one before the last.
  EXPECT_EQ(plot_.range, (WorldRect{-4, 6, 0, 10}));
  // Nothing saved any more: a second Original keeps the range.
  plot_.Zoom(2, 0, 0);
  // The first Zoom(0) here undoes the zoom by 2. The second finds nothing saved.
  plot_.Zoom(0, 0, 0);
  plot_.Zoom(0, 0, 0);
  EXPECT_EQ(plot_.range, (WorldRect{-4, 6, 0, 10}));
}

TEST_F(PlotZoomTest, RecenterKeepsTheSpans) {
  plot_.SetRange(-4, 6, 0, 10);
  // A factor of -1 recentres on (100, -50) and keeps the spans of 10.
  plot_.Zoom(-1, 100, -50);
  EXPECT_EQ(plot_.range, (WorldRect{95, 105, -55, -45}));
  plot_.Zoom(0, 0, 0);
  EXPECT_EQ(plot_.range, (WorldRect{-4, 6, 0, 10}));
}

TEST_F(PlotZoomTest, PolarAndParametricCurvesAreRemappedNotResampled) {
  CGraph2D& rectangular = Add("x");
  CGraph2D& polar = Add("1", GraphType2D::kPolar, "", 0.0, 6.0);
  CGraph2D& parametric = Add("cos(t)", GraphType2D::kParametric, "sin(t)", 0.0, 6.0);
  ASSERT_TRUE(Draw());
  const GraphPoint before = polar.samples[0];
  const std::size_t curvesBefore = device_.Count(DrawOp::Polyline);

  plot_.Zoom(0.5, 0, 0);
  // A rectangular graph's domain follows the range, so it needs new samples.
  EXPECT_TRUE(rectangular.NeedResample()) << "its domain follows the range";
  for (const CGraph2D* graph : {&polar, &parametric}) {
    EXPECT_FALSE(graph->NeedResample());
    EXPECT_TRUE(graph->NeedRemap());
  }
  ASSERT_TRUE(Draw());
  // Remapping draws the same number of runs as before.
  EXPECT_EQ(device_.Count(DrawOp::Polyline), curvesBefore);
  // (1, 0) moves from 20 to 40 pixels right of the centre.
  EXPECT_EQ(before.sx, 220);
  EXPECT_EQ(polar.samples[0].x, before.x);
  // The zoom to [-5, 5] doubles the scale to 40 pixels a unit, so 200 + 40 = 240, while the world
  // x is unchanged.
  EXPECT_EQ(polar.samples[0].sx, 240);
  EXPECT_FALSE(polar.NeedRemap());
}

TEST_F(PlotZoomTest, HitTestFindsTheFirstGraphNearThePointer) {
  Add("0");
  Add("x");
  ASSERT_TRUE(Draw());
  // The point is 9 pixels from y = 0 at sy = 200, and the search returns the lowest index.
  EXPECT_EQ(plot_.HitTest({200, 209}), 0);  // both are near the origin; the first wins
  // y = x passes (300, 100), 9 pixels above the pointer.
  EXPECT_EQ(plot_.HitTest({300, 109}), 1);
  // Near sx = 320 the line sits at sy = 80, 29 pixels away.
  EXPECT_EQ(plot_.HitTest({320, 109}), -1);  // no sample within 10 pixels both ways
  EXPECT_EQ(plot_.HitTest({300, 300}), -1);
}

TEST_F(PlotZoomTest, CopyDrawsAPictureOfTheSizeAndKeepsTheWindowLayout) {
  Add("x");
  ASSERT_TRUE(Draw());
  const PlotLayout before = plot_.layout;
  platform::MemoryClipboard clipboard;
  // A zero height takes the window's 400 while the width is set to 800.
  ASSERT_TRUE(plot_.CopyToClipboard(clipboard, false, {800, 0}));
  const auto& picture = clipboard.Picture();
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->kind, platform::PictureKind::Vector);
  EXPECT_EQ(picture->size, (PixelSize{800, 400}));
  EXPECT_EQ(picture->drawing.Calls().front().rect, (PixelRect{0, 0, 800, 400}));
  EXPECT_EQ(plot_.layout.plot, before.plot);
  // The window mapping is back, with world (10, 10) at the window's top-right corner.
  EXPECT_EQ(plot_.WorldToScreen(10, 10), (PixelPoint{400, 0}));
  ASSERT_TRUE(Draw());
  EXPECT_EQ(plot_.Graph(0).samples.back().sx, 400) << "the samples map to the window again";

  clipboard.SetAvailable(false);
  EXPECT_FALSE(plot_.CopyToClipboard(clipboard, true, {0, 0}));
  // A failed copy leaves the earlier vector picture as it was.
  EXPECT_EQ(clipboard.Picture()->kind, platform::PictureKind::Vector) << "left as it was";
}

}  // namespace
}  // namespace orvella
