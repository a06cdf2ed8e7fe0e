// One notch of the mouse wheel over the function plot with ten graphs in an 800 x 600 view,
// from the wheel event to the painted window: the zoom about the pointer, the resampling
// that the new x range asks for, the picture drawn afresh and copied to the window. As the
// yardstick, measured in the same run: the same plot drawn into an image after the same
// range change, with no widget, event or window around it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWheelEvent>
#include <memory>
#include <string>

#include "engine/symbol_store.h"
#include "platform/fake/memory_clipboard.h"
#include "platform/fake/memory_settings_store.h"
#include "platform/qt/qpainter_device.h"
#include "platform/qt/qt_prompter.h"
#include "project/my_document.h"
#include "shell/model/plot2d_navigation.h"
#include "shell/views/plot2d/plot2d_view.h"

namespace {

using namespace orvella;

constexpr int kGraphs = 10;
constexpr int kWidth = 800;
constexpr int kHeight = 600;

std::string Formula(int graph) {
  return "sin(x+" + std::to_string(graph) + ")*" + std::to_string(graph + 1) + "+x/3";
}

struct Project {
  Project() : document(store, symbols) {
    document.OnNewDocument();
    for (int g = 0; g < kGraphs; ++g) {
      auto graph = std::make_unique<CGraph2D>();
      graph->Set(Formula(g), "", GraphType2D::kRectangular, -10, 10);
      document.FunctionPlot().AddOrReplace(std::move(graph));
    }
    document.FunctionPlot().SetRange(-10, 10, -12, 12);
  }
  platform::MemorySettingsStore store;
  CSymbolStore symbols;
  CMyDocument document;
};

// In and out in turn, so that the range stays where the curves are.
double NextNotch(bool& in) {
  in = !in;
  return in ? 1.0 : -1.0;
}

void BM_WheelZoomStepToPaintedView(benchmark::State& state) {
  Project project;
  platform::MemoryClipboard clipboard;
  platform::QtPrompter prompter(nullptr, "bench");
  shell::CPlotView view(project.document, clipboard, prompter);
  view.resize(kWidth, kHeight);
  view.show();
  view.repaint();
  const QPointF pointer(kWidth * 0.6, kHeight * 0.4);
  bool in = false;
  for (auto _ : state) {
    QWheelEvent wheel(pointer, view.mapToGlobal(pointer), QPoint(),
                      QPoint(0, static_cast<int>(120 * NextNotch(in))), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    view.repaint();
  }
  state.counters["draws"] = view.DrawCount();
}
BENCHMARK(BM_WheelZoomStepToPaintedView)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SameZoomDrawnIntoAnImage(benchmark::State& state) {
  Project project;
  CPlot2D& plot = project.document.FunctionPlot();
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  const PixelRect window{0, 0, kWidth, kHeight};
  {
    platform::QPainterDevice device(image);
    plot.SetWindowRect(window, device);
    plot.Draw(device);
  }
  bool in = false;
  for (auto _ : state) {
    shell::ZoomAtPixel(plot, {kWidth * 6 / 10, kHeight * 4 / 10}, NextNotch(in));
    platform::QPainterDevice device(image);
    plot.SetWindowRect(window, device);
    plot.Draw(device);
  }
}
BENCHMARK(BM_SameZoomDrawnIntoAnImage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
