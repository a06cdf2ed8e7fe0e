// The axes of a 2-D plot on the recording device (6 x 13 pixels a character): ticks and
// their first value, automatic intervals, label texts and places, the axis names that
// keep overlapping labels away, the grid, the box and the axis types.
#include "graphing/axes_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "plot_fixture.h"

namespace orvella {
namespace {

using platform::DrawCall;
using platform::DrawOp;
using test::PlotFixture;

class AxesTest : public PlotFixture {
 protected:
  // The texts drawn, each with its top-left corner.
  std::vector<DrawCall> TextsNamed(const std::string& text) const {
    std::vector<DrawCall> found;
    for (const DrawCall& call : device_.Of(DrawOp::Text))
      if (call.text == text) found.push_back(call);
    return found;
  }
  std::vector<DrawCall> LinesIn(std::int32_t colour) const {
    std::vector<DrawCall> found;
    for (const DrawCall& call : device_.Of(DrawOp::Line))
      if (call.pen.colour == colour) found.push_back(call);
    return found;
  }
  bool Drew(const std::string& text) const { return !TextsNamed(text).empty(); }
};

TEST(TickTextTest, PrintsLikeGWithNoiseAsZero) {
  const struct {
    double value, span;
    const char* text;
  } cases[] = {
      {-1e-17, 20, "0"}, {0.30000000000000004, 20, "0.3"}, {-2.5, 20, "-2.5"},
      {1e7, 1e8, "1e+07"}, {123456789, 1e9, "1.23457e+08"}, {1e-17, 1e-15, "1e-17"},
      {-0.0, 1, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(TickText(c.value, c.span), c.text) << c.value;
}

TEST_F(AxesTest, AutomaticIntervalsOnTheDefaultRange) {
  ASSERT_TRUE(Draw());
  EXPECT_DOUBLE_EQ(plot_.axes.xTickInterval, 2.0);
  EXPECT_DOUBLE_EQ(plot_.axes.yTickInterval, 2.0);
  plot_.SetRange(0, 30, 0, 1);
  ASSERT_TRUE(Draw());
  EXPECT_DOUBLE_EQ(plot_.axes.xTickInterval, 5.0);
  EXPECT_DOUBLE_EQ(plot_.axes.yTickInterval, 0.1);
}

TEST_F(AxesTest, TicksStartAtTheTruncatedMinimum) {
  plot_.axes.autoTicks = false;
  plot_.SetRange(0.5, 10.5, -10, 10);
  ASSERT_TRUE(Draw());
  // 0 lies half a unit (20 pixels) left of the plot; its tick is still stroked.
  const DrawCall tick0 = device_.Of(DrawOp::Line).at(6);  // after the axes and arrows
  EXPECT_EQ(tick0.points, (std::vector<PixelPoint>{{-20, 198}, {-20, 202}}));
  EXPECT_TRUE(Drew("10"));
  EXPECT_FALSE(Drew("11"));
}

TEST_F(AxesTest, LabelAtTheCrossingIsShiftedForXAndLeftOutForY) {
  ASSERT_TRUE(Draw());
  const std::vector<DrawCall> zeros = TextsNamed("0");
  ASSERT_EQ(zeros.size(), 1u);
  // Centred under 200 and then moved right by half its width and 4.
  EXPECT_EQ(zeros[0].points[0], (PixelPoint{204, 204}));
  // "2" appears once on each axis, from the tick pass and again from the grid pass.
  const std::vector<DrawCall> twos = TextsNamed("2");
  ASSERT_EQ(twos.size(), 4u);
  EXPECT_EQ(twos[0].points[0], (PixelPoint{240 - 3, 204}));           // x: below the axis
  EXPECT_EQ(twos[1].points[0], (PixelPoint{200 - 2 - 6 - 2, 160 - 6}));  // y: left of it
}

TEST_F(AxesTest, LabelsFlipAboveTheAxisAtTheBottomAndRightOfItAtTheLeft) {
  plot_.SetRange(0, 20, 0, 20);
  ASSERT_TRUE(Draw());
  // The x axis is the bottom edge: labels above it; the y axis the left edge: labels right.
  EXPECT_EQ(TextsNamed("10").at(0).points[0], (PixelPoint{200 - 6, 400 - 2 - 13}));
  EXPECT_EQ(TextsNamed("10").at(1).points[0], (PixelPoint{0 + 2 + 2, 200 - 6}));
}

TEST_F(AxesTest, AxisNamesKeepOverlappingLabelsAway) {
  plot_.SetWindowRect({0, 0, 100, 100}, device_);
  ASSERT_TRUE(Draw());
  EXPECT_TRUE(Drew("x"));
  EXPECT_TRUE(Drew("y"));
  // "x" stands at 9.8, pushed left to 90..96; "8" at 87..93 would overlap it; "6" not.
  EXPECT_EQ(plot_.layout.xNameRect, (PixelRect{90, 54, 96, 67}));
  const auto xLabels = [&] {
    int count = 0;
    for (const DrawCall& call : TextsNamed("8")) count += call.points[0].y == 54 ? 1 : 0;
    return count;
  };
  EXPECT_EQ(xLabels(), 0);
  EXPECT_TRUE(Drew("6"));

  plot_.axes.showAxisNames = false;
  ASSERT_TRUE(Draw());
  EXPECT_FALSE(Drew("x"));
  EXPECT_EQ(plot_.layout.xNameRect, PixelRect{}) << "no stale name from an earlier drawing";
  EXPECT_GT(xLabels(), 0);
}

TEST_F(AxesTest, GridSkipsTheAxesAndTheEdgesOfAFullWindow) {
  const std::int32_t grid = plot_.axes.gridPen.Colour();
  ASSERT_TRUE(Draw());
  // x = -8 .. 8 without 0, and the same for y; -10 and 10 lie on the window's edges.
  EXPECT_EQ(LinesIn(grid).size(), 16u);
  plot_.viewportPercent = 80;
  plot_.SetWindowRect(kWindow, device_);
  ASSERT_TRUE(Draw());
  EXPECT_EQ(LinesIn(grid).size(), 20u);
  plot_.axes.boxed = true;
  ASSERT_TRUE(Draw());
  EXPECT_EQ(LinesIn(grid).size(), 16u) << "a box keeps its edges";
}

TEST_F(AxesTest, BoxAndAxisTypes) {
  plot_.axes.boxed = true;
  plot_.axes.axisType = AxisType::kNone;
  ASSERT_TRUE(Draw());
  const std::vector<DrawCall> box = device_.Of(DrawOp::Polyline);
  ASSERT_EQ(box.size(), 1u);
  EXPECT_EQ(box[0].points, (std::vector<PixelPoint>{{0, 400}, {400, 400}, {400, 0}, {0, 0}, {0, 400}}));
  EXPECT_EQ(device_.Count(DrawOp::Line), 0u);
  EXPECT_EQ(device_.Count(DrawOp::Text), 0u);

  plot_.axes.boxed = false;
  plot_.axes.axisType = AxisType::kFrame;
  plot_.SetWindowRect(kWindow, device_);
  ASSERT_TRUE(Draw());
  const PixelRect& p = plot_.layout.plot;
  EXPECT_EQ(plot_.layout.crossingSx, p.left);
  EXPECT_EQ(plot_.layout.crossingSy, p.bottom);
  // Frame labels stay below the bottom axis, in the room the layout kept.
  EXPECT_EQ(TextsNamed("-8").at(0).points[0].y, p.bottom + 4);
}

TEST_F(AxesTest, ArrowsAtThePositiveEnds) {
  ASSERT_TRUE(Draw());
  const std::vector<DrawCall> lines = device_.Of(DrawOp::Line);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[2].points, (std::vector<PixelPoint>{{400, 200}, {395, 197}}));
  EXPECT_EQ(lines[3].points, (std::vector<PixelPoint>{{400, 200}, {395, 203}}));
  EXPECT_EQ(lines[4].points, (std::vector<PixelPoint>{{200, 0}, {197, 5}}));
  EXPECT_EQ(lines[5].points, (std::vector<PixelPoint>{{200, 0}, {203, 5}}));
}

TEST_F(AxesTest, IntervalTooSmallForTheRangeDrawsNoTicksInsteadOfHanging) {
  plot_.axes.autoTicks = false;
  plot_.axes.xTickInterval = 1e-12;
  ASSERT_TRUE(Draw());
  for (const DrawCall& text : device_.Of(DrawOp::Text)) {
    if (text.text != "x") EXPECT_NE(text.points[0].y, 204) << "an x label: " << text.text;
  }
  EXPECT_TRUE(Drew("4")) << "the y axis keeps its ticks";
}

}  // namespace
}  // namespace orvella
