// The box and axes of a 3-D plot on the recording device (every character 6 pixels wide,
// every text 13 high): which faces are outlined, the ticks left out where the axes meet,
// the letters and their places, Normal axes through the origin.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "graphing/surface_axes.h"
#include "graphing/surface_projection.h"
#include "surface_fixture.h"

namespace orvella::test {
namespace {

using platform::DrawCall;
using platform::DrawOp;

class SurfaceAxesTest : public SurfaceTest {
 protected:
  SurfaceAxesTest() { plot_.axisType = AxisType3D::kFramed; }

  // The text call whose text is `text`, the n-th of them.
  DrawCall TextCall(const std::string& text, int n = 0) const {
    for (const DrawCall& call : device_.Of(DrawOp::Text)) {
      if (call.text == text && n-- == 0) return call;
    }
    ADD_FAILURE() << "no text " << text;
    return {};
  }
  int CountText(const std::string& text) const {
    const auto texts = device_.Texts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
  }
};

TEST_F(SurfaceAxesTest, TickTextHasOneDecimalAndNoNegativeZero) {
  EXPECT_EQ(TickText(-1.5), "-1.5");
  EXPECT_EQ(TickText(2.25), "2.2");
  EXPECT_EQ(TickText(-4e-17), "0.0");
  EXPECT_EQ(TickText(1234.0), "1234.0");
}

TEST_F(SurfaceAxesTest, BoxOutlinesOnlyTheFacesLookingAtTheEye) {
  Graph("x*y/3");
  plot_.axisType = AxisType3D::kNone;
  plot_.boxed = true;
  plot_.axisLabel.SetColour(0x0000ff);
  ASSERT_TRUE(Draw());
  // From theta = phi = 60 degrees the eye sees x = xmax, y = ymax and the top; the last
  // three polygons are these faces, hollow, in the axis pen.
  const auto polygons = Polygons();
  ASSERT_EQ(polygons.size(), 49u + 3u);
  const CGraph3D& graph = plot_.Graph(0);
  const int faces[3][4] = {{0, 1, 5, 4}, {1, 2, 6, 5}, {4, 5, 6, 7}};
  for (int f = 0; f < 3; ++f) {
    const DrawCall& call = polygons[49 + f];
    EXPECT_TRUE(call.brush.hollow);
    EXPECT_EQ(call.pen.colour, 0x0000ff);
    for (int k = 0; k < 4; ++k) {
      const SurfacePoint& c = graph.corners[faces[f][k]];
      EXPECT_EQ(call.points[k], ProjectPoint(graph, {c.x, c.y, c.z}).pixel);
    }
  }
}

TEST_F(SurfaceAxesTest, FramedAxesLeaveOutTheTicksWhereTheyMeet) {
  Graph("x*y/3");
  ASSERT_TRUE(Draw());
  // Three axis lines, five x ticks, four y and four z ticks.
  EXPECT_EQ(device_.Count(DrawOp::Line), 3u + 5u + 4u + 4u);
  EXPECT_EQ(CountText("x") + CountText("y") + CountText("z"), 3);
  EXPECT_EQ(device_.Count(DrawOp::Text), 3u + 5u + 4u + 4u);
  // Without ticks nothing is left out at the crossings.
  plot_.showTicks = false;
  ASSERT_TRUE(Draw());
  EXPECT_EQ(device_.Count(DrawOp::Line), 3u);
  EXPECT_EQ(device_.Count(DrawOp::Text), 3u + 15u);
}

TEST_F(SurfaceAxesTest, FramedLettersSitBesideTheMiddleValue) {
  Graph("x*y/3");  // the z range is about -3..3, so the middle z value is near 0
  ASSERT_TRUE(Draw());
  const CGraph3D& graph = plot_.Graph(0);
  // x: the letter one text height below the middle value "0.0", aligned the same way.
  const DrawCall x = TextCall("x");
  const DrawCall xValue = TextCall("0.0", 0);
  EXPECT_EQ(x.points[0].y, xValue.points[0].y + 13);
  EXPECT_TRUE(x.points[0].x == xValue.points[0].x ||
              x.points[0].x + 6 == xValue.points[0].x + 18);
  // z: values end 2 pixels before the anchor, the letter 8 pixels before its value.
  const std::string middle = TickText(graph.zAxis.min + 2 * graph.zAxis.tickStep);
  const DrawCall z = TextCall("z");
  const DrawCall zValue = TextCall(middle, CountText(middle) - 1);
  EXPECT_EQ(z.points[0].x, zValue.points[0].x + 2 - 8 - 6);
  EXPECT_EQ(z.points[0].y, zValue.points[0].y);
}

TEST_F(SurfaceAxesTest, NormalAxesRunThroughTheOriginOutsideTheBox) {
  CGraph3D& graph = Graph("3+0*x");
  graph.SetXRange(1, 5);
  graph.SetYRange(1, 5);
  graph.SetZRange(1, 5);
  graph.SetAutoSize(false);
  plot_.axisType = AxisType3D::kNormal;
  ASSERT_TRUE(Draw());
  EXPECT_EQ(graph.xAxis.start, (Point3{1, 0, 0}));
  EXPECT_EQ(graph.xAxis.end, (Point3{5, 0, 0}));
  EXPECT_EQ(graph.yAxis.start, (Point3{0, 1, 0}));
  EXPECT_EQ(graph.zAxis.start, (Point3{0, 0, 1}));
  EXPECT_EQ(graph.zAxis.end, (Point3{0, 0, 5}));
  // The first line drawn is the x axis, at the projection of those points.
  const DrawCall line = device_.Of(DrawOp::Line).front();
  EXPECT_EQ(line.points[0], ProjectPoint(graph, {1 - 3, 0 - 3, 0 - 3}).pixel);
  EXPECT_EQ(line.points[1], ProjectPoint(graph, {5 - 3, 0 - 3, 0 - 3}).pixel);
  // The letters take the places of the last values; no value is at 0, so none is left out.
  EXPECT_EQ(CountText("5.0"), 0);
  EXPECT_EQ(device_.Count(DrawOp::Text), 15u);
}

TEST_F(SurfaceAxesTest, NormalAxesLeaveOutTheTicksAtZero) {
  Graph("x*y/3");
  plot_.axisType = AxisType3D::kNormal;
  ASSERT_TRUE(Draw());
  // x keeps all five ticks; y and z lose the tick at 0 with its value.
  EXPECT_EQ(device_.Count(DrawOp::Line), 3u + 5u + 4u + 4u);
  EXPECT_EQ(CountText("0.0"), 1);
  EXPECT_EQ(CountText("3.0"), 0);  // replaced by the letters x and y
}

TEST_F(SurfaceAxesTest, AxisPenAndFontComeFromThePlotsAxisLabel) {
  Graph("x*y/3");
  plot_.axisLabel.SetStyle(kPenDash);
  plot_.axisLabel.SetWidth(3);
  plot_.axisLabel.SetColour(kAutomatic);
  plot_.axisLabel.textColour = 0x00ff00;
  plot_.axisLabel.font.height = -17;
  ASSERT_TRUE(Draw());
  for (const DrawCall& call : device_.Of(DrawOp::Line)) {
    EXPECT_EQ(call.pen, (platform::Pen{platform::PenStyle::Dash, kColourBlack, 3}));
  }
  for (const DrawCall& call : device_.Of(DrawOp::Text)) {
    EXPECT_EQ(call.colour, 0x00ff00);
    EXPECT_EQ(call.font.height, -17);
  }
}

}  // namespace
}  // namespace orvella::test
