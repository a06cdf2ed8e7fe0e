// The 3-D view as the user turns a surface: a 256 x 256 lit surface (sin(x)*cos(y)*
// exp(-(x^2+y^2)/8) on [-6, 6]^2, light gradient with grid) in an 800 x 600 view, from the
// mouse event to the painted window.
//   DragStep          a mouse move with the button held, as the program draws it (the coarse
//                     mesh of a drag), then the view painted
//   DragStepFullMesh  the same with every cell of the full mesh drawn
//   WheelStep         a wheel notch, drawn whole, then painted
//   CoreDragStep      the yardstick: the same coarse step straight through the renderer into
//                     an image of the same size, no widget and no events
//   PaintOnly         the view painted from its picture, nothing changed
// Run with --benchmark_repetitions=5 and compare medians of one run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <memory>

#include "engine/symbol_store.h"
#include "graphing/plot3d.h"
#include "graphing/rotation_model.h"
#include "platform/fake/memory_clipboard.h"
#include "platform/fake/memory_settings_store.h"
#include "platform/qt/qpainter_device.h"
#include "platform/qt/scanline_fill.h"
#include "platform/screen_metrics.h"
#include "project/my_document.h"
#include "shell/views/plot3d/plot3d_view.h"

namespace {

using namespace orvella;

struct Scene {
  Scene() : document(settings, symbols), view(document, clipboard) {
    auto graph = std::make_unique<CGraph3D>();
    graph->SetExpression("sin(x)*cos(y)*exp(-(x^2+y^2)/8)");
    graph->SetXRange(-6, 6);
    graph->SetYRange(-6, 6);
    graph->SetResolution(100);
    graph->SetFillStyle(kFillLitWithGrid);
    CPlot3D& plot = document.Plot3D();
    plot.SetCurrent(plot.AddOrReplace(std::move(graph)));
    view.resize(800, 600);
    view.show();
    view.Redraw();
    while (view.Drawing()) QApplication::processEvents();
  }

  CGraph3D& Graph() { return *document.Plot3D().CurrentGraph(); }

  void Mouse(QEvent::Type type, QPoint at) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, view.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
  }

  platform::ScopedPrimaryScreen screen{{.height = 768, .verticalDpi = 96}};
  platform::MemorySettingsStore settings;
  CSymbolStore symbols;
  platform::MemoryClipboard clipboard;
  CMyDocument document;
  shell::CPlot3DView view;
};

// Moves of two pixels to and fro, so the surface turns back and forth without drifting.
void Drag(benchmark::State& state, bool fullMesh) {
  Scene scene;
  scene.Mouse(QEvent::MouseButtonPress, {400, 300});
  if (fullMesh) scene.document.Plot3D().previewStride = 1;
  int x = 400;
  for (auto _ : state) {
    x = x == 400 ? 402 : 400;
    scene.Mouse(QEvent::MouseMove, {x, 300});
    scene.view.repaint();
  }
  state.SetLabel(fullMesh ? "64,009 cells" : "coarse mesh of a drag");
  scene.Mouse(QEvent::MouseButtonRelease, {x, 300});
}

void BM_DragStep(benchmark::State& state) { Drag(state, false); }
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);

void BM_DragStepFullMesh(benchmark::State& state) { Drag(state, true); }
BENCHMARK(BM_DragStepFullMesh)->Unit(benchmark::kMillisecond);

void BM_WheelStep(benchmark::State& state) {
  Scene scene;
  int direction = 120;
  for (auto _ : state) {
    direction = -direction;
    QWheelEvent wheel(QPointF(400, 300), scene.view.mapToGlobal(QPointF(400, 300)), {},
                      {0, direction}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&scene.view, &wheel);
    scene.view.repaint();
  }
}
BENCHMARK(BM_WheelStep)->Unit(benchmark::kMillisecond);

void BM_CoreDragStep(benchmark::State& state) {
  Scene scene;
  CPlot3D& plot = scene.document.Plot3D();
  plot.previewStride = DragStride(scene.Graph().Rows());
  QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
  double step = 0.01;
  for (auto _ : state) {
    step = -step;
    scene.Graph().SetViewTheta(scene.Graph().ViewTheta() + step);
    platform::QPainterDevice device(image);
    platform::UseFastPolygonFill(device);
    plot.Draw(device);
  }
  plot.previewStride = 1;
}
BENCHMARK(BM_CoreDragStep)->Unit(benchmark::kMillisecond);

void BM_PaintOnly(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) scene.view.repaint();
}
BENCHMARK(BM_PaintOnly)->Unit(benchmark::kMillisecond);

}  // namespace
