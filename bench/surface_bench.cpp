// A 3-D surface at the highest resolution: sin(x)*cos(y)*exp(-(x^2+y^2)/8) on [-6, 6]^2,
// a 256 x 256 mesh, lit with grid, drawn into an 800 x 600 raster image.
//   Evaluate          the mesh alone, through the engine
//   EvaluateNative    the same samples computed by compiled C++: the floor of the libm calls
//   RotationStep      one turn of the view: project, map, shade and draw, no evaluation,
//                     with the fast fill of small cells
//   RotationQPainter  the same step with every cell through QPainter (no fast fill)
//   RotationDragged   the step while the mouse drags: the coarser mesh of the rotation model
//   QPainterCells     the reference: the same 64,009 cells with their final colours, in
//                     the same order, each drawn by its own QPainter polygon call
// Run with --benchmark_repetitions=5 and compare medians of one run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/calc_engine.h"
#include "graphing/plot3d.h"
#include "graphing/rotation_model.h"
#include "graphing/surface_evaluation.h"
#include "platform/fake/recording_device.h"
#include "platform/qt/picture_application.h"
#include "platform/qt/qpainter_device.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/scanline_fill.h"
#include "platform/screen_metrics.h"

namespace {

using namespace orvella;

constexpr double kRotationStep = 0.01;

// The plot of the benchmark, with its mesh evaluated once.
struct Scene {
  platform::ScopedPrimaryScreen screen{{.height = 768, .verticalDpi = 96}};
  CCalcEngine engine;
  CPlot3D plot;
  CGraph3D* graph = nullptr;

  Scene() {
    ResetBoundVariables();
    plot.SetEngine(&engine);
    auto made = std::make_unique<CGraph3D>();
    made->SetExpression("sin(x)*cos(y)*exp(-(x^2+y^2)/8)");
    made->SetXRange(-6, 6);
    made->SetYRange(-6, 6);
    made->SetResolution(100);
    made->SetFillStyle(kFillLitWithGrid);
    plot.AddOrReplace(std::move(made));
    graph = &plot.Graph(0);
    EvaluateSurface(*graph, engine);
  }
};

QImage Canvas() {
  QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  return image;
}

void Evaluate(benchmark::State& state) {
  Scene scene;
  bool wide = false;
  for (auto _ : state) {
    // Alternating the domain by a hair makes every round a full evaluation.
    scene.graph->SetXRange(-6, wide ? 6.000001 : 6);
    wide = !wide;
    benchmark::DoNotOptimize(EvaluateSurface(*scene.graph, scene.engine));
  }
  state.counters["samples"] = scene.graph->Rows() * scene.graph->Columns();
}

void EvaluateNative(benchmark::State& state) {
  constexpr int n = 256;
  std::vector<double> z(static_cast<std::size_t>(n) * n);
  for (auto _ : state) {
    const double step = 12.0 / (n - 1);
    double x = -6.0;
    for (int i = 0; i < n; ++i, x += step) {
      double y = -6.0;
      for (int j = 0; j < n; ++j, y += step) {
        z[static_cast<std::size_t>(i) * n + j] =
            std::sin(x) * std::cos(y) * std::exp(-(x * x + y * y) / 8.0);
      }
    }
    benchmark::DoNotOptimize(z.data());
  }
}

void Rotation(benchmark::State& state, bool fastFill, int stride = 1) {
  Scene scene;
  scene.plot.previewStride = stride;
  QImage image = Canvas();
  platform::QPainterDevice device(image);
  if (fastFill) platform::UseFastPolygonFill(device);
  for (auto _ : state) {
    scene.graph->SetViewTheta(scene.graph->ViewTheta() + kRotationStep);
    scene.plot.Draw(device);
  }
}

void RotationStep(benchmark::State& state) { Rotation(state, true); }
void RotationQPainter(benchmark::State& state) { Rotation(state, false); }
void RotationDragged(benchmark::State& state) {
  Rotation(state, true, DragStride(256));
}

void QPainterCells(benchmark::State& state) {
  Scene scene;
  scene.plot.axisType = AxisType3D::kNone;
  scene.plot.windowRect = {0, 0, 800, 600};
  platform::RecordingDevice recorded;
  scene.plot.Draw(recorded);
  struct Cell {
    QPolygonF points;
    QColor pen;
    QColor brush;
  };
  std::vector<Cell> cells;
  for (const platform::DrawCall& call : recorded.Of(platform::DrawOp::Polygon)) {
    QPolygonF points;
    for (const PixelPoint& p : call.points) points.append(QPointF(p.x + 0.5, p.y + 0.5));
    cells.push_back(
        {points, platform::ColourOf(call.pen.colour), platform::ColourOf(call.brush.colour)});
  }
  QImage image = Canvas();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (auto _ : state) {
    for (const Cell& cell : cells) {
      painter.setPen(cell.pen);
      painter.setBrush(cell.brush);
      painter.drawPolygon(cell.points);
    }
  }
  state.counters["cells"] = static_cast<double>(cells.size());
}

}  // namespace

BENCHMARK(Evaluate)->Unit(benchmark::kMillisecond);
BENCHMARK(EvaluateNative)->Unit(benchmark::kMillisecond);
BENCHMARK(RotationStep)->Unit(benchmark::kMillisecond);
BENCHMARK(RotationQPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(RotationDragged)->Unit(benchmark::kMillisecond);
BENCHMARK(QPainterCells)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  orvella::platform::EnsurePictureApplication();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
