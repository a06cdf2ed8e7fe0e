// The 2-D plot drawn by the QPainter device, compared with golden pictures: the function
// plot with its three kinds of graph, frame axes, a boxed plot with grid and wide dashes,
// and a data plot with markers and a fitted curve.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "engine/bound_variables.h"
#include "engine/calc_engine.h"
#include "engine/locale_chars.h"
#include "golden_image.h"
#include "graphing/plot2d.h"
#include "platform/qt/qpainter_device.h"
#include "table_fixture.h"

namespace orvella {
namespace {

// 2π. Used as the parameter range, it closes the polar and parametric curves.
constexpr double kTwoPi = 6.283185307179586;

// Draws a 2-D plot into a QImage through the QPainter device, with one engine and one plot per
// test.
class PlotGoldenTest : public ::testing::Test {
 protected:
  // Resets bound variables so that none set by an earlier test reach these plots.
  PlotGoldenTest() {
    ResetBoundVariables();
    plot_.SetEngine(&engine_);
    plot_.viewportPercent = 95;
  }

  // AddOrReplace returns the index at which the graph now sits. The returned reference lives
  // inside plot_, so later calls can change the graph's style.
  CGraph2D& Add(const std::string& expr1, GraphType2D type, const std::string& expr2,
                double min, double max) {
    auto graph = std::make_unique<CGraph2D>();
    graph->Set(expr1, expr2, type, min, max);
    return plot_.Graph(plot_.AddOrReplace(std::move(graph)));
  }

  // The background is painted white first. The window rect is set from the device's size before
  // Draw, and a Draw that reports failure fails the test.
  QImage Render(int width = 480, int height = 360) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    platform::QPainterDevice device(image);
    plot_.SetWindowRect({0, 0, width, height}, device);
    EXPECT_TRUE(plot_.Draw(device));
    return image;
  }

  // Declared before the engine and the plot, so it is constructed before them and destroyed after
  // them, and the US decimal point holds for both throughout.
  ScopedConvention convention_{kUsConvention};
  CCalcEngine engine_;
  CPlot2D plot_;
};

TEST_F(PlotGoldenTest, FunctionPlotWithRectangularPolarAndParametricGraphs) {
  Add("3*sin(x)", GraphType2D::kRectangular, "", -10, 10);
  Add("2+cos(3*t)", GraphType2D::kPolar, "", 0, kTwoPi);
  Add("6*cos(t)", GraphType2D::kParametric, "4*sin(2*t)", 0, kTwoPi);
  EXPECT_TRUE(test::MatchesGolden(Render(), "function_plot"));
}

TEST_F(PlotGoldenTest, FrameAxes) {
  plot_.axes.axisType = AxisType::kFrame;
  plot_.SetRange(0, 10, -1.5, 1.5);
  Add("sin(x)", GraphType2D::kRectangular, "", 0, 10);
  EXPECT_TRUE(test::MatchesGolden(Render(), "frame_axes"));
}

// tan(x) crosses its asymptotes at ±π/2 inside -3 .. 3, and the y range of -1 .. 8 clips it.
TEST_F(PlotGoldenTest, BoxedWithGridAndWideDashes) {
  plot_.viewportPercent = 80;
  plot_.axes.boxed = true;
  plot_.SetRange(-3, 3, -1, 8);
  CGraph2D& graph = Add("x^2", GraphType2D::kRectangular, "", -3, 3);
  graph.SetStyle(kPenDash);
  graph.SetWidth(3);
  Add("tan(x)", GraphType2D::kRectangular, "", -3, 3);
  EXPECT_TRUE(test::MatchesGolden(Render(), "boxed_grid"));
}

TEST_F(PlotGoldenTest, DataPlotWithMarkersAndFittedCurve) {
  plot_.viewportPercent = 80;
  // The table lives until the end of the test, so the pointer the graph keeps stays valid through
  // Render.
  const CDataTable table =
      test::MakeXYTable({1, 2, 3, 4, 5, 6, 7, 8}, {1.4, 2.1, 2.4, 3.2, 3.4, 4.1, 4.4, 5.1});
  auto graph = std::make_unique<CGraph2D>();
  graph->SetColour(kColourBlue);
  graph->AttachTable(&table);
  graph->Set("0.5*x+0.95", "", GraphType2D::kRectangular, 1, 8);
  plot_.AddOrReplace(std::move(graph));
  // Sets the plot's range from the attached data before drawing.
  plot_.FitToData();
  EXPECT_TRUE(test::MatchesGolden(Render(), "data_plot"));
}

}  // namespace
}  // namespace orvella
