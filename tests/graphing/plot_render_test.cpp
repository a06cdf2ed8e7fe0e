// Laying a 2-D plot out, mapping, sampling and drawing its curves on the recording device:
// the break rule at poles and failing samples, clamping, markers, marks and the failing
// graph.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "analysis/data_table.h"
#include "graphing/nice_step.h"
#include "plot_fixture.h"
#include "table_fixture.h"

namespace orvella {
namespace {

using platform::DrawCall;
using platform::DrawOp;
using platform::RecordingDevice;
using test::PlotFixture;

class PlotRenderTest : public PlotFixture {
 protected:
  // Only polylines, which is how curve runs reach the device.
  std::vector<DrawCall> Curves() const { return device_.Of(DrawOp::Polyline); }
};

TEST_F(PlotRenderTest, WindowMarginsAndFrameRoom) {
  plot_.viewportPercent = 80;
  plot_.SetWindowRect({0, 0, 500, 300}, device_);
  // Margins 50 and 30: the smaller one all round.
  EXPECT_EQ(plot_.layout.plot, (PixelRect{30, 30, 470, 270}));
  // The 440-pixel-wide plot spans the 20 units of the range, giving 22 pixels a unit.
  EXPECT_DOUBLE_EQ(plot_.layout.xScale, 440 / 20.0);

  plot_.axes.axisType = AxisType::kFrame;
  plot_.border = 2;
  plot_.SetWindowRect({0, 0, 500, 300}, device_);
  // "23" measures 12 x 13 on the recording device; 5 more pixels for the labels.
  EXPECT_EQ(plot_.layout.plot, (PixelRect{32 + 17, 32, 468, 268 - 18}));
}

TEST_F(PlotRenderTest, WorldToScreenTruncatesTowardZeroAndClampsHugeValues) {
  EXPECT_EQ(plot_.WorldToScreen(0.0, 0.0), (PixelPoint{200, 200}));
  EXPECT_EQ(plot_.WorldToScreen(-10.0, 10.0), (PixelPoint{0, 0}));
  // x is (-10.03 + 10) * 20 = -0.6, which truncates to 0, and y is (10 - 9.99) * 20 = 0.2, which
  // also gives 0.
  EXPECT_EQ(plot_.WorldToScreen(-10.03, 9.99), (PixelPoint{0, 0}));  // -0.6 px truncates to 0
  // 0.07 * 20 = 1.4 on each axis adds 1 pixel to the centre of 200.
  EXPECT_EQ(plot_.WorldToScreen(0.07, -0.07), (PixelPoint{201, 201}));
  const PixelPoint far = plot_.WorldToScreen(1e300, -1e300);
  // Out-of-range values are clamped to plus or minus 2^24 instead of overflowing an int.
  EXPECT_EQ(far.x, 1 << 24);
  EXPECT_EQ(far.y, 1 << 24);
  EXPECT_EQ(plot_.WorldToScreen(-1e300, 1e300), (PixelPoint{-(1 << 24), -(1 << 24)}));

  const WorldPoint back = plot_.ScreenToWorld({300, 100});
  // (300 - 200) / 20 = 5 and (200 - 100) / 20 = 5, with y growing upward.
  EXPECT_DOUBLE_EQ(back.x, 5.0);
  EXPECT_DOUBLE_EQ(back.y, 5.0);
}

TEST(NiceStepTest, RoundsToOneTwoOrFiveTimesAPowerOfTen) {
  const struct {
    double v, step;
  } cases[] = {
      {2.5, 2},     {0.125, 0.1}, {3.75, 5},   {1.5, 2},    {1.49, 1},    {3.5, 5},
      {-2.5, -2},   {1000, 1000}, {9.99, 5},   {0.001, 0.001}, {7e-20, 5e-20}, {0, 0},
  };
  // 1.5 goes to 2 but 1.49 to 1, 3.5 goes to 5, 9.99 goes to 5 rather than 10, the sign is kept,
  // and 0 stays 0.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(NiceStep(c.v), c.step) << c.v;
}

TEST_F(PlotRenderTest, TangentBreaksAtEveryPoleWithoutAJoiningSegment) {
  Add("tan(x)");
  ASSERT_TRUE(Draw());
  // Poles at +-pi/2, +-3pi/2 and +-5pi/2 inside [-10, 10]: seven branches.
  const std::vector<DrawCall> runs = Curves();
  EXPECT_EQ(runs.size(), 7u);
  for (const DrawCall& run : runs) {
    for (std::size_t i = 1; i < run.points.size(); ++i) {
      // No step inside a run may jump more than the 400-pixel window height, which would mean a
      // segment crossing a pole.
      EXPECT_LE(std::abs(run.points[i].y - run.points[i - 1].y), 400) << "segment crosses a pole";
    }
  }
}

TEST_F(PlotRenderTest, FailingSamplesBreakTheCurveAndItResumes) {
  const CGraph2D& graph = Add("sqrt(x^2-4)");
  ASSERT_TRUE(Draw());
  const std::vector<DrawCall> runs = Curves();
  // sqrt(x^2 - 4) fails for |x| < 2, leaving one run on each side.
  ASSERT_EQ(runs.size(), 2u);
  // Every sample in (-2, 2) failed and lies in neither run.
  const int left = plot_.WorldToScreen(-2.0, 0).x;
  const int right = plot_.WorldToScreen(2.0, 0).x;
  EXPECT_LE(runs[0].points.back().x, left);
  EXPECT_GE(runs[1].points.front().x, right);
  std::size_t drawn = runs[0].points.size() + runs[1].points.size();
  std::size_t valid = 0;
  // Counts the samples with no invalid flag. Every one of them must be drawn, and no failed one.
  for (const GraphPoint& p : graph.samples) valid += p.invalid == 0 ? 1 : 0;
  EXPECT_EQ(drawn, valid);
}

TEST_F(PlotRenderTest, HugeValuesStillBreakTheCurve) {
  // 1/x^21 overflows the pixels on both sides of 0 with opposite signs.
  Add("1/x^21", GraphType2D::kRectangular, "", -1.0, 1.0);
  // The x range matches the graph's domain [-1, 1].
  plot_.SetRange(-1.0, 1.0, -10.0, 10.0);
  ASSERT_TRUE(Draw());
  for (const DrawCall& run : Curves()) {
    for (std::size_t i = 1; i < run.points.size(); ++i) {
      EXPECT_LE(std::abs(run.points[i].y - run.points[i - 1].y), 400);
    }
  }
  // The jump from huge negative to huge positive at 0 must split the curve into at least two runs.
  EXPECT_GE(Curves().size(), 2u);
}

TEST_F(PlotRenderTest, PolarAndParametricCurvesSampleTheirParameter) {
  CGraph2D& polar = Add("2", GraphType2D::kPolar, "", 0.0, M_PI);
  CGraph2D& parametric = Add("t", GraphType2D::kParametric, "t^2", -1.0, 1.0);
  // Changing steps does not resample by itself, hence the MarkNeedResample calls.
  plot_.steps = 3;
  polar.MarkNeedResample();
  parametric.MarkNeedResample();
  ASSERT_TRUE(Draw());
  ASSERT_EQ(polar.samples.size(), 3u);
  // Three steps over [0, pi] sample t = 0, pi/2 and pi, and r = 2 at pi/2 is the point (0, 2).
  EXPECT_NEAR(polar.samples[1].x, 0.0, 1e-12);  // r = 2 at t = pi/2
  EXPECT_NEAR(polar.samples[1].y, 2.0, 1e-12);
  EXPECT_DOUBLE_EQ(parametric.samples[0].x, -1.0);
  EXPECT_DOUBLE_EQ(parametric.samples[0].y, 1.0);
  // The bounds cover x = t from -1 to 1 and y = t^2 from 0 to 1.
  EXPECT_EQ(parametric.bounds, (WorldRect{-1.0, 1.0, 0.0, 1.0}));
}

TEST_F(PlotRenderTest, OneStepGivesOnePointAndNoCurve) {
  CGraph2D& graph = Add("x");
  plot_.steps = 1;
  graph.MarkNeedResample();
  EXPECT_TRUE(Draw());
  ASSERT_EQ(graph.samples.size(), 1u);
  EXPECT_DOUBLE_EQ(graph.samples[0].x, -10.0);
  // A polyline needs two points, so a single sample draws no curve.
  EXPECT_TRUE(Curves().empty());
}

TEST_F(PlotRenderTest, FailingGraphIsReportedAndTheOthersStillDraw) {
  Add("x");
  Add("x+");
  Add("x", GraphType2D::kParametric, "t)(");
  Add("-x");
  std::vector<int> reported;
  plot_.onGraphFailed = [&](int index) { reported.push_back(index); };
  EXPECT_FALSE(Draw());
  // The callback gets the failing indices in order, and Draw returns false.
  EXPECT_EQ(reported, (std::vector<int>{1, 2}));
  // failingGraph holds the last failure, 2.
  EXPECT_EQ(plot_.layout.failingGraph, 2);
  EXPECT_EQ(Curves().size(), 2u);
  EXPECT_TRUE(plot_.Graph(1).samples.empty()) << "no stale samples to hit";
}

// The order is the background over the whole window, then the clip to the plot rect, then the
// curves, then clearing the clip.
TEST_F(PlotRenderTest, DrawingOrderAndClip) {
  plot_.backColour = 0x123456;
  Add("x");
  ASSERT_TRUE(Draw());
  const std::vector<DrawCall>& calls = device_.Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front().op, DrawOp::FillRect);
  EXPECT_EQ(calls.front().rect, kWindow);
  EXPECT_EQ(calls.front().colour, 0x123456);
  const auto clip = std::find_if(calls.begin(), calls.end(),
                                 [](const DrawCall& c) { return c.op == DrawOp::SetClip; });
  ASSERT_NE(clip, calls.end());
  EXPECT_EQ(clip->rect, plot_.layout.plot);
  EXPECT_EQ(std::next(clip)->op, DrawOp::Polyline);
  // The first curve uses a solid pen of width 1 in the first palette colour.
  EXPECT_EQ(std::next(clip)->pen, (platform::Pen{platform::PenStyle::Solid, kGraphPalette[0], 1}));
  EXPECT_EQ(calls.back().op, DrawOp::ClearClip);
}

TEST_F(PlotRenderTest, WidePatternedPenReachesTheDevice) {
  CGraph2D& graph = Add("x");
  graph.SetStyle(kPenDashDot);
  graph.SetWidth(3);
  ASSERT_TRUE(Draw());
  EXPECT_EQ(Curves().at(0).pen, (platform::Pen{platform::PenStyle::DashDot, kGraphPalette[0], 3}));
}

TEST_F(PlotRenderTest, XYTableRowsAreBlackMarkersWithTheirCurve) {
  CDataTable table = test::MakeXYTable({1.0, -3.0}, {2.0, 4.0});
  auto graph = std::make_unique<CGraph2D>();
  graph->AttachTable(&table);
  plot_.AddOrReplace(std::move(graph));
  ASSERT_TRUE(Draw());
  const std::vector<DrawCall> fills = device_.Of(DrawOp::FillRect);
  ASSERT_EQ(fills.size(), 3u);  // the background, then one marker per row
  // The row (1, 2) maps to 200 + 20 = 220 and 200 - 40 = 160, giving an 8 x 8 marker. The row (-3,
  // 4) maps to 140 and 120.
  EXPECT_EQ(fills[1].rect, (PixelRect{220 - 4, 160 - 4, 220 + 4, 160 + 4}));
  EXPECT_EQ(fills[2].rect, (PixelRect{140 - 4, 120 - 4, 140 + 4, 120 + 4}));
  EXPECT_EQ(fills[1].colour, 0);
  // A table without an expression draws markers only.
  EXPECT_TRUE(Curves().empty());

  plot_.Graph(0).Set("x/2", "", GraphType2D::kRectangular, -10.0, 10.0);
  ASSERT_TRUE(Draw());
  EXPECT_EQ(Curves().size(), 1u) << "a fitted curve is drawn with its markers";
  // Data graphs never hit, even with a curve drawn through the origin.
  EXPECT_EQ(plot_.HitTest({200, 200}), -1) << "data graphs are not hit";
}

TEST_F(PlotRenderTest, SelectionMarksInvertAlongTheCurveAndToggle) {
  CGraph2D& graph = Add("0");
  ASSERT_TRUE(Draw());
  device_.Clear();
  // The device is cleared first, so only the marks' own calls are counted.
  graph.ToggleSelectionMarks(device_);
  EXPECT_TRUE(graph.MarksShown());
  // Samples 20, 40, ... 380 of 400.
  const std::vector<DrawCall> marks = device_.Of(DrawOp::InvertRect);
  ASSERT_EQ(marks.size(), 19u);
  const GraphPoint& first = graph.samples[20];
  // The curve y = 0 maps to sy = 200, so each mark spans 196 to 204.
  EXPECT_EQ(marks[0].rect, (PixelRect{first.sx - 4, 196, first.sx + 4, 204}));
  graph.ToggleSelectionMarks(device_);
  EXPECT_FALSE(graph.MarksShown());
  // Toggling again inverts the same 19 rects back, 38 in all.
  EXPECT_EQ(device_.Count(DrawOp::InvertRect), 38u);

  plot_.steps = 10;  // fewer samples than marks: one at each inner sample
  graph.MarkNeedResample();
  ASSERT_TRUE(Draw());
  device_.Clear();
  graph.ToggleSelectionMarks(device_);
  // With 10 samples, the inner ones are samples 1 to 8.
  EXPECT_EQ(device_.Count(DrawOp::InvertRect), 8u);
}

TEST_F(PlotRenderTest, HiddenGraphsAndPlotsWithoutEngineDrawNothing) {
  CGraph2D& graph = Add("x+");
  graph.SetVisible(false);
  // A hidden graph is not evaluated, so its bad expression neither fails Draw nor draws anything.
  EXPECT_TRUE(Draw());
  EXPECT_TRUE(Curves().empty());
  EXPECT_EQ(plot_.HitTest({200, 200}), -1);

  plot_.SetEngine(nullptr);
  EXPECT_TRUE(Draw());
  // Without an engine, Draw succeeds but issues no calls at all, not even the background.
  EXPECT_TRUE(device_.Calls().empty());
}

}  // namespace
}  // namespace orvella
