// The 3-D plot drawn a row at a time: the same picture as drawing it in one go, rows
// landing step by step, and a series cut short giving the graph its viewpoint back.
#include <gtest/gtest.h>

#include "graphing/plot3d_progress.h"
#include "surface_fixture.h"

namespace orvella::test {
namespace {

using platform::DrawOp;

using PlotDrawingTest = SurfaceTest;

TEST_F(PlotDrawingTest, SteppingDrawsWhatDrawingInOneGoDraws) {
  for (int views : {1, 4}) {
    Graph("x*y/3", 0, kFillLitWithGrid);
    plot_.views = views;
    plot_.axisType = AxisType3D::kFramed;
    ASSERT_TRUE(Draw());
    const std::vector<platform::DrawCall> direct = device_.Calls();
    device_.Clear();
    PlotDrawing drawing(plot_, device_);
    int steps = 0;
    while (!drawing.Step()) ++steps;
    EXPECT_TRUE(drawing.Succeeded());
    // One step per row of cells and one for the axes of each view.
    EXPECT_EQ(steps + 1, views * (7 + 1)) << views;
    ASSERT_EQ(device_.Calls().size(), direct.size()) << views;
    for (std::size_t i = 0; i < direct.size(); ++i) {
      EXPECT_EQ(device_.Calls()[i].op, direct[i].op) << i;
      EXPECT_EQ(device_.Calls()[i].points, direct[i].points) << i;
      if (direct[i].op == DrawOp::Polygon) EXPECT_EQ(device_.Calls()[i].brush, direct[i].brush) << i;
    }
  }
}

TEST_F(PlotDrawingTest, TheBackgroundComesAtOnceAndTheRowsStepByStep) {
  Graph("x+y");
  PlotDrawing drawing(plot_, device_);
  EXPECT_EQ(device_.Of(DrawOp::FillRect).size(), 1u);
  EXPECT_TRUE(device_.Of(DrawOp::Polygon).empty());
  drawing.Step();
  EXPECT_EQ(device_.Of(DrawOp::Polygon).size(), 7u);
  drawing.Step();
  EXPECT_EQ(device_.Of(DrawOp::Polygon).size(), 14u);
  EXPECT_FALSE(drawing.Done());
}

TEST_F(PlotDrawingTest, AGraphThatDoesNotParseIsDoneAtOnceAndFails) {
  Graph("x+*y");
  PlotDrawing drawing(plot_, device_);
  EXPECT_TRUE(drawing.Done());
  EXPECT_FALSE(drawing.Succeeded());
  EXPECT_TRUE(device_.Of(DrawOp::Polygon).empty());
}

TEST_F(PlotDrawingTest, NoGraphDrawsTheBackgroundOnly) {
  plot_.DeleteGraphs();
  PlotDrawing drawing(plot_, device_);
  EXPECT_TRUE(drawing.Done());
  EXPECT_TRUE(drawing.Succeeded());
  EXPECT_EQ(device_.Calls().size(), 1u);
}

TEST_F(PlotDrawingTest, ASeriesCutShortGivesTheViewpointBack) {
  CGraph3D& graph = Graph("x*y/3");
  plot_.views = 6;
  const double theta = graph.ViewTheta();
  const double phi = graph.ViewPhi();
  const double mu = graph.ViewMu();
  {
    PlotDrawing drawing(plot_, device_);
    for (int i = 0; i < 12; ++i) drawing.Step();  // into the second view
    EXPECT_NE(graph.ViewTheta(), theta);
  }
  EXPECT_DOUBLE_EQ(graph.ViewTheta(), theta);
  EXPECT_DOUBLE_EQ(graph.ViewPhi(), phi);
  EXPECT_DOUBLE_EQ(graph.ViewMu(), mu);
}

}  // namespace
}  // namespace orvella::test
