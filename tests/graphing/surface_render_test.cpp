// Drawing a 3-D surface: which cells are drawn and in what order, the pens and brushes of
// the six styles, the light model, the stages' caching and the guards against a viewpoint
// inside the box.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <utility>

#include "graphing/surface_cells.h"
#include "graphing/surface_evaluation.h"
#include "graphing/surface_painter.h"
#include "graphing/surface_shading.h"
#include "surface_fixture.h"

namespace orvella::test {
namespace {

using platform::DrawCall;

using SurfaceRenderTest = SurfaceTest;

std::set<std::pair<int, int>> PixelsOf(const std::vector<DrawCall>& polygons) {
  std::set<std::pair<int, int>> pixels;
  for (const DrawCall& call : polygons) {
    for (const PixelPoint& p : call.points) pixels.insert({p.x, p.y});
  }
  return pixels;
}

TEST_F(SurfaceRenderTest, ResolutionZeroDrawsTheInnerSevenBySevenCells) {
  CGraph3D& graph = Graph("x*y/3");
  ASSERT_TRUE(Draw());
  ASSERT_EQ(graph.Rows(), 10);
  const auto polygons = Polygons();
  ASSERT_EQ(polygons.size(), 49u);
  // Every corner drawn is an inner sample: the outer ring is evaluated, never drawn.
  std::set<std::pair<int, int>> inner, ring;
  for (int i = 0; i < 10; ++i) {
    for (int j = 0; j < 10; ++j) {
      const SurfacePoint& p = graph.Sample(i, j);
      const bool onRing = i == 0 || j == 0 || i == 9 || j == 9;
      (onRing ? ring : inner).insert({p.sx, p.sy});
    }
  }
  for (const auto& pixel : PixelsOf(polygons)) EXPECT_TRUE(inner.count(pixel)) << pixel.first;
  EXPECT_EQ(PixelsOf(polygons).size(), inner.size());
}

TEST_F(SurfaceRenderTest, HemisphereLeavesOutCellsTouchingInvalidSamplesAndFitsValidRange) {
  CGraph3D& graph = Graph("sqrt(1-x^2-y^2)", 30);
  graph.SetXRange(-1, 1);
  graph.SetYRange(-1, 1);
  ASSERT_TRUE(Draw());
  const int n = graph.Rows();
  auto inside = [&](int i, int j) {
    const double x = -1.0 + 2.0 * i / (n - 1), y = -1.0 + 2.0 * j / (n - 1);
    return x * x + y * y <= 1.0 + 1e-12;
  };
  double low = 2.0, high = -1.0;
  int cells = 0;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (!inside(i, j)) continue;
      const double x = -1.0 + 2.0 * i / (n - 1), y = -1.0 + 2.0 * j / (n - 1);
      const double z = std::sqrt(std::max(0.0, 1 - x * x - y * y));
      low = std::min(low, z);
      high = std::max(high, z);
    }
  }
  for (int i = 1; i + 2 < n; ++i) {
    for (int j = 1; j + 2 < n; ++j) {
      cells += inside(i, j) && inside(i + 1, j) && inside(i, j + 1) && inside(i + 1, j + 1);
    }
  }
  EXPECT_EQ(static_cast<int>(Polygons().size()), cells);
  EXPECT_GT(cells, 0);
  EXPECT_NEAR(graph.ZMin(), low, 1e-6);
  EXPECT_NEAR(graph.ZMax(), high, 1e-9);
}

TEST_F(SurfaceRenderTest, FixedZRangeLeavesOutCellsAboveItAndKeepsTheBox) {
  CGraph3D& graph = Graph("x^2+y^2");
  graph.SetXRange(-1, 1);
  graph.SetYRange(-1, 1);
  graph.SetZRange(-1, 1);
  graph.SetAutoSize(false);
  ASSERT_TRUE(Draw());
  int cells = 0;
  auto below = [](int k) { const double v = -1.0 + 2.0 * k / 9; return v * v; };
  for (int i = 1; i <= 7; ++i) {
    for (int j = 1; j <= 7; ++j) {
      const double corners[4] = {below(i) + below(j), below(i + 1) + below(j),
                                 below(i) + below(j + 1), below(i + 1) + below(j + 1)};
      cells += std::all_of(std::begin(corners), std::end(corners),
                           [](double z) { return z <= 1.0; });
    }
  }
  EXPECT_EQ(static_cast<int>(Polygons().size()), cells);
  EXPECT_LT(cells, 49);
  EXPECT_EQ(graph.ZMin(), -1.0);
  EXPECT_EQ(graph.ZMax(), 1.0);
  EXPECT_EQ(graph.zAxis.min, -1.0);
  EXPECT_EQ(graph.zAxis.max, 1.0);
}

TEST_F(SurfaceRenderTest, EachStyleDrawsWithItsPenAndBrush) {
  struct Case {
    std::int32_t style;
    std::int32_t pen;  // -2: the cell's shaded colour
    bool hollow;
    std::int32_t brush;  // -2: the cell's shaded colour
  };
  constexpr std::int32_t line = 0x112233, fill = 0x445566, back = 0x778899;
  const Case cases[] = {
      {kFillWireframe, line, true, 0},      {kFillHiddenLine, line, false, back},
      {kFillSolidWithGrid, line, false, fill}, {kFillSolidWithoutGrid, fill, false, fill},
      {kFillLitWithGrid, line, false, -2},  {kFillLitWithoutGrid, -2, false, -2},
  };
  plot_.backColour = back;
  for (const Case& c : cases) {
    CGraph3D& graph = Graph("x*y/3", 0, c.style);
    graph.SetColour(line);
    graph.SetFillColour(fill);
    ASSERT_TRUE(Draw());
    std::set<std::int32_t> brushes;
    for (const DrawCall& call : Polygons()) {
      EXPECT_EQ(call.pen.width, 1);
      EXPECT_EQ(call.pen.style, platform::PenStyle::Solid);
      EXPECT_EQ(call.brush.hollow, c.hollow) << c.style;
      if (c.pen != -2) EXPECT_EQ(call.pen.colour, c.pen) << c.style;
      if (c.pen == -2) EXPECT_EQ(call.pen.colour, call.brush.colour) << c.style;
      if (c.brush >= 0 && !c.hollow) EXPECT_EQ(call.brush.colour, c.brush) << c.style;
      brushes.insert(call.brush.colour);
    }
    // The lit styles shade the saddle: its cells do not all get one colour.
    if (c.brush == -2) EXPECT_GT(brushes.size(), 5u) << c.style;
  }
}

TEST_F(SurfaceRenderTest, MixingTakesEachChannelWithIntegerDivision) {
  struct Case {
    std::int32_t fill, light;
    int j;
    std::int32_t expected;
  };
  const Case cases[] = {
      {0xff0000, 0xffffff, 0, 0xff0000},   {0xff0000, 0xffffff, 255, 0xffffff},
      {0xff0000, 0xffffff, 128, 0xff8080}, {0x000000, 0x0000ff, 1, 0x000001},
      {0x0000ff, 0x000000, 254, 0x000001},  // 255 * 1 / 255
      {0x102030, 0x302010, 100, 0x1c2023},
  };
  for (const Case& c : cases) EXPECT_EQ(MixColour(c.fill, c.light, c.j), c.expected) << c.j;
}

TEST_F(SurfaceRenderTest, CellsFacingAwayFromTheLightKeepThePlainFillColour) {
  CGraph3D& graph = Graph("x/10", 0, kFillLitWithGrid);
  graph.SetFillColour(0x00a0b0);
  // Seen from above and lit from below: no cell faces the light.
  graph.SetLight(1.0, std::numbers::pi * 0.9, 1000);
  ASSERT_TRUE(Draw());
  ASSERT_FALSE(Polygons().empty());
  for (const DrawCall& call : Polygons()) EXPECT_EQ(call.brush.colour, 0x00a0b0);
}

TEST_F(SurfaceRenderTest, LitCellFacingLightHeadOnGetsTheFullLightColour) {
  // A plane seen and lit from straight above: every cell is equally lit, I = Imax, so
  // J = min(255, 256) = 255 whatever the ambient share.
  CGraph3D& graph = Graph("0*x", 0, kFillLitWithoutGrid);
  graph.SetViewPhi(0.0);
  graph.SetLight(0.0, 0.0, 1000);
  graph.SetLightColour(0x00ff00);
  ASSERT_TRUE(Draw());
  for (const DrawCall& call : Polygons()) EXPECT_EQ(call.brush.colour, 0x00ff00);
}

TEST_F(SurfaceRenderTest, OrderStartsAtTheDeepestCornerWithTiesToTheFirstListed) {
  struct Case {
    double theta, phi;
    int firstRow, rowStep, firstColumn, columnStep;
  };
  const double pi = std::numbers::pi;
  const Case cases[] = {
      {pi / 4, pi / 3, 1, 1, 1, 1},          // eye over (xmax, ymax): (0, 0) is deepest
      {5 * pi / 4, pi / 3, 8, -1, 8, -1},    // eye over (xmin, ymin): (n-1, n-1)
      {3 * pi / 4, pi / 3, 8, -1, 1, 1},     // eye over (xmin, ymax): (n-1, 0)
      {-pi / 4, pi / 3, 1, 1, 8, -1},        // eye over (xmax, ymin): (0, n-1)
      {0.0, pi / 3, 1, 1, 1, 1},             // (0, 0) ties with (0, n-1)
      {1.0, 0.0, 1, 1, 1, 1},                // straight down: all four tie
  };
  for (const Case& c : cases) {
    CGraph3D& graph = Graph("0*x");
    graph.SetViewTheta(c.theta);
    graph.SetViewPhi(c.phi);
    ASSERT_TRUE(Draw());
    const CellOrder order = DrawingOrder(graph);
    EXPECT_EQ(order.firstRow, c.firstRow) << c.theta;
    EXPECT_EQ(order.rowStep, c.rowStep) << c.theta;
    EXPECT_EQ(order.firstColumn, c.firstColumn) << c.theta;
    EXPECT_EQ(order.columnStep, c.columnStep) << c.theta;
    EXPECT_EQ(order.RowCount(), 7);
    // The first polygon drawn is the cell at the start.
    const SurfacePoint& start = graph.Sample(c.firstRow, c.firstColumn);
    EXPECT_EQ(Polygons().front().points.front(), (PixelPoint{start.sx, start.sy}));
  }
}

TEST_F(SurfaceRenderTest, CellsThatJumpFurtherThanTheRectangleAreLeftOut) {
  CGraph3D& graph = Graph("0*x");
  graph.SetRect(0, 0, 100, 50);
  // A unit square of pixels, then the same with one edge stretched past the rectangle.
  struct Case {
    int edge;  // 0: P0-P1, 1: P1-P2, 2: P2-P3
    int dx, dy;
    bool drawn;
  };
  const Case cases[] = {
      {0, 99, 0, true}, {0, 100, 0, false}, {1, 0, 49, true}, {1, 0, 50, false},
      {2, -99, 0, true}, {2, -100, 0, false},
  };
  for (const Case& c : cases) {
    SurfacePoint p[4];
    const int xs[4] = {0, 1, 1, 0}, ys[4] = {0, 0, 1, 1};
    for (int k = 0; k < 4; ++k) {
      p[k].sx = xs[k];
      p[k].sy = ys[k];
      p[k].depth = 1000.0;
    }
    // Moving the later end of the edge (and those after it) stretches that edge alone.
    for (int k = c.edge + 1; k < 4; ++k) {
      p[k].sx += c.dx;
      p[k].sy += c.dy;
    }
    EXPECT_EQ(CellIsDrawn(graph, {&p[0], &p[1], &p[2], &p[3]}), c.drawn) << c.edge << " " << c.dx;
  }
}

TEST_F(SurfaceRenderTest, RotationReprojectsWithoutEvaluating) {
  engine_.AppendVariable("k", 1.0);
  CGraph3D& graph = Graph("k*x*y");
  ASSERT_TRUE(Draw());
  const double before = graph.Sample(3, 4).z;
  const auto firstPicture = Polygons();
  // Were the mesh evaluated again, every z would double.
  engine_.Variables()[static_cast<std::size_t>(engine_.FindVariable("k"))].value = 2.0;
  graph.SetViewTheta(graph.ViewTheta() + 0.3);
  EXPECT_TRUE(graph.NeedProjection());
  EXPECT_FALSE(graph.NeedMesh());
  ASSERT_TRUE(Draw());
  EXPECT_EQ(graph.Sample(3, 4).z, before);
  EXPECT_NE(Polygons()[10].points, firstPicture[10].points);
  graph.SetExpression("k*x*y+0");
  ASSERT_TRUE(Draw());
  EXPECT_DOUBLE_EQ(graph.Sample(3, 4).z, 2 * before);
}

TEST_F(SurfaceRenderTest, ParseFailureDrawsOnlyTheBackgroundAndTriesAgainNextTime) {
  CGraph3D& graph = Graph("x+");
  plot_.boxed = true;
  plot_.axisType = AxisType3D::kFramed;
  EXPECT_FALSE(Draw());
  EXPECT_EQ(device_.Calls().size(), 1u);
  EXPECT_EQ(device_.Calls()[0].op, platform::DrawOp::FillRect);
  EXPECT_TRUE(graph.NeedMesh());
}

TEST_F(SurfaceRenderTest, NoValidSampleKeepsTheZRangeAndDrawsOnlyBoxAndAxes) {
  CGraph3D& graph = Graph("sqrt(-1-x^2)");
  graph.SetZRange(-2, 5);
  plot_.boxed = true;
  plot_.axisType = AxisType3D::kFramed;
  ASSERT_TRUE(Draw());
  EXPECT_EQ(graph.ZMin(), -2.0);
  EXPECT_EQ(graph.ZMax(), 5.0);
  EXPECT_EQ(Polygons().size(), 3u);  // the box faces that look at the eye
  EXPECT_GT(device_.Count(platform::DrawOp::Line), 3u);
}

TEST_F(SurfaceRenderTest, ViewpointInsideTheBoxNeitherCrashesNorMirrors) {
  CGraph3D& graph = Graph("x*y/3", 30);
  graph.SetViewMu(2.0);  // the box reaches about 5.2 from its centre
  ASSERT_TRUE(Draw());
  const auto polygons = Polygons();
  EXPECT_GT(polygons.size(), 0u);
  EXPECT_LT(polygons.size(), 13u * 13u);
  for (int i = 1; i + 1 < graph.Rows(); ++i) {
    for (int j = 1; j + 1 < graph.Columns(); ++j) {
      const SurfacePoint& p = graph.Sample(i, j);
      if (p.depth <= 0) {
        // Such a sample is in no drawn polygon.
        for (const DrawCall& call : polygons) {
          for (const PixelPoint& v : call.points) {
            EXPECT_FALSE(v.x == p.sx && v.y == p.sy && p.sx != 0) << i << "," << j;
          }
        }
      }
    }
  }
}

TEST_F(SurfaceRenderTest, FlatSurfaceSeenEdgeOnStillMapsIntoTheRectangle) {
  CGraph3D& graph = Graph("2+0*x");
  graph.SetViewPhi(std::numbers::pi / 2);
  graph.SetViewTheta(0.0);
  ASSERT_TRUE(Draw());
  EXPECT_EQ(graph.ZMin(), 2.0);
  EXPECT_EQ(graph.ZMax(), 2.0);
  const PixelRect& rect = graph.Rect();
  for (const DrawCall& call : Polygons()) {
    for (const PixelPoint& p : call.points) {
      EXPECT_GE(p.x, rect.left);
      EXPECT_LE(p.x, rect.right);
      EXPECT_GE(p.y, rect.top);
      EXPECT_LE(p.y, rect.bottom);
    }
  }
}

TEST_F(SurfaceRenderTest, ProgressiveDrawingGoesRowByRowIntoBothDevices) {
  CGraph3D& graph = Graph("x*y/3");
  ASSERT_TRUE(Draw());  // evaluated and prepared once
  plot_.axisType = AxisType3D::kFramed;
  platform::RecordingDevice picture, screen;
  SurfaceDrawing drawing(graph, picture, &screen);
  int steps = 0;
  while (!drawing.Step()) {
    ++steps;
    EXPECT_EQ(picture.Count(platform::DrawOp::Polygon), 7u * steps);
    EXPECT_EQ(picture.Count(platform::DrawOp::Text), 0u);
  }
  EXPECT_EQ(steps, 7);
  EXPECT_TRUE(drawing.Step());
  ASSERT_EQ(picture.Calls().size(), screen.Calls().size());
  EXPECT_EQ(picture.Of(platform::DrawOp::Polygon).back().points,
            screen.Of(platform::DrawOp::Polygon).back().points);
  EXPECT_EQ(picture.Texts(), screen.Texts());
  EXPECT_FALSE(picture.Texts().empty());
}

}  // namespace
}  // namespace orvella::test

namespace orvella::test {
namespace {

// The mesh, evaluated a row at a time, holds for every sample exactly what one evaluation
// at its x and y gives: the value (relative to the box centre) and whether it is invalid.
TEST_F(SurfaceRenderTest, MeshSamplesMatchSingleEvaluationsExactly) {
  struct Case {
    const char* form;
    bool hasInvalid;
  };
  const Case cases[] = {{"sqrt(x*y)", true},
                        {"1/(x-y)", true},  // the diagonal, where x and y are equal
                        {"ln(x)+y", true},
                        {"x*sqrt(y)", true},
                        {"sin(x)*cos(y)*exp(-(x^2+y^2)/8)", false}};
  for (const auto& [form, hasInvalid] : cases) {
    CGraph3D& graph = Graph(form, 20);
    graph.SetXRange(-2, 3);
    graph.SetYRange(-2, 3);
    ASSERT_EQ(EvaluateSurface(graph, engine_), kNoError) << form;
    CCalcEngine single;
    single.SetExpression(form);
    ASSERT_EQ(single.Parse(), kNoError);
    const double dx = 5.0 / (graph.Columns() - 1), dy = 5.0 / (graph.Rows() - 1);
    int invalid = 0;
    double x = -2;
    for (int i = 0; i < graph.Rows(); ++i, x += dx) {
      double y = -2;
      for (int j = 0; j < graph.Columns(); ++j, y += dy) {
        BoundVariables()[kBoundX].value = x;
        BoundVariables()[kBoundY].value = y;
        const double z = single.Evaluate();
        const bool bad = single.EvaluationError() != kNoError || !std::isfinite(z);
        const SurfacePoint& sample = graph.Sample(i, j);
        ASSERT_EQ(sample.invalid != 0, bad) << form << " at " << x << ", " << y;
        EXPECT_EQ(sample.x, x - graph.XCentre());
        EXPECT_EQ(sample.y, y - graph.YCentre());
        EXPECT_EQ(sample.z, z - graph.ZCentre()) << form << " at " << x << ", " << y;
        invalid += bad;
      }
    }
    EXPECT_EQ(invalid > 0, hasInvalid) << form;
  }
}

}  // namespace
}  // namespace orvella::test
