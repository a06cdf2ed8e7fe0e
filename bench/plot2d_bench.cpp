// Drawing the function plot with ten rectangular graphs of 400 samples into an 800 x 600
// raster image: after a change of the y range (the samples are re-mapped, not
// recomputed), after a change of every expression (resampled), and as the floor the same
// polylines, axes and labels drawn straight with QPainter from a recording, no model.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <memory>
#include <string>
#include <vector>

#include "engine/calc_engine.h"
#include "graphing/plot2d.h"
#include "platform/fake/recording_device.h"
#include "platform/qt/picture_application.h"
#include "platform/qt/qpainter_device.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_pen.h"

namespace {

using namespace orvella;

constexpr int kGraphs = 10;
constexpr PixelRect kWindow{0, 0, 800, 600};

// Family 0 is a polynomial, which shows what the model costs; family 1 a sine, which adds
// what the C library's sin costs at each sample.
std::string Formula(int family, int graph, int variant) {
  const std::string term = family == 0 ? "(x+" + std::to_string(graph) + ")^2/20"
                                       : "sin(x+" + std::to_string(graph) + ")";
  return term + "*" + std::to_string(graph + 1) + "+x/" + std::to_string(3 + variant);
}

struct FunctionPlot {
  explicit FunctionPlot(int family)
      : image(kWindow.right, kWindow.bottom, QImage::Format_ARGB32_Premultiplied) {
    plot.SetEngine(&engine);
    plot.viewportPercent = 95;
    for (int g = 0; g < kGraphs; ++g) {
      auto graph = std::make_unique<CGraph2D>();
      graph->Set(Formula(family, g, 0), "", GraphType2D::kRectangular, -10, 10);
      plot.AddOrReplace(std::move(graph));
    }
    plot.SetRange(-10, 10, -12, 12);
  }

  void Draw() {
    platform::QPainterDevice device(image);
    plot.SetWindowRect(kWindow, device);
    plot.Draw(device);
  }

  CCalcEngine engine;
  CPlot2D plot;
  QImage image;
};

void BM_RedrawAfterRangeChange(benchmark::State& state) {
  FunctionPlot scene(static_cast<int>(state.range(0)));
  scene.Draw();
  int flip = 0;
  for (auto _ : state) {
    // Only y moves, so every domain stays and only the pixels are recomputed.
    const double y = (flip ^= 1) ? 10.0 : 12.0;
    scene.plot.SetRange(-10, 10, -y, y);
    scene.Draw();
  }
}
BENCHMARK(BM_RedrawAfterRangeChange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RedrawAfterExpressionChange(benchmark::State& state) {
  const int family = static_cast<int>(state.range(0));
  FunctionPlot scene(family);
  scene.Draw();
  int flip = 0;
  for (auto _ : state) {
    flip ^= 1;
    for (int g = 0; g < kGraphs; ++g) {
      scene.plot.Graph(g).Set(Formula(family, g, flip), "", GraphType2D::kRectangular, -10, 10);
    }
    scene.Draw();
  }
}
BENCHMARK(BM_RedrawAfterExpressionChange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor: what the plot drew, turned into QPainter's own types beforehand and drawn
// with bare QPainter calls.
struct FloorCall {
  platform::DrawOp op;
  QRect rect;
  QColor colour;
  QPen pen;
  QPolygonF points;
  QString text;
};

std::vector<FloorCall> FloorCalls(const platform::RecordingDevice& recording, int ascent) {
  std::vector<FloorCall> calls;
  for (const platform::DrawCall& call : recording.Calls()) {
    FloorCall floor{call.op, QRect(call.rect.left, call.rect.top, call.rect.Width(), call.rect.Height()),
                    platform::ColourOf(call.colour),
                    platform::QtPen(call.pen), {}, {}};
    for (PixelPoint p : call.points) floor.points.append(QPointF(p.x + 0.5, p.y + 0.5));
    if (call.op == platform::DrawOp::Text) {
      floor.points = {QPointF(call.points[0].x, call.points[0].y + ascent)};
      floor.text = QString::fromStdString(call.text);
    }
    calls.push_back(floor);
  }
  return calls;
}

void Replay(const std::vector<FloorCall>& calls, const QFont& font, QPainter& painter) {
  using platform::DrawOp;
  painter.setFont(font);
  for (const FloorCall& call : calls) {
    switch (call.op) {
      case DrawOp::FillRect: painter.fillRect(call.rect, call.colour); break;
      case DrawOp::Line:
        painter.setPen(call.pen);
        painter.drawLine(call.points[0], call.points[1]);
        break;
      case DrawOp::Polyline:
        painter.setPen(call.pen);
        painter.drawPolyline(call.points);
        break;
      case DrawOp::Text:
        painter.setPen(call.colour);
        painter.drawText(call.points[0], call.text);
        break;
      case DrawOp::SetClip: painter.setClipRect(call.rect); break;
      case DrawOp::ClearClip: painter.setClipping(false); break;
      default: break;
    }
  }
}

void BM_QPainterFloor(benchmark::State& state) {
  FunctionPlot scene(static_cast<int>(state.range(0)));
  platform::RecordingDevice recording;
  scene.plot.SetWindowRect(kWindow, recording);
  scene.plot.Draw(recording);
  const QFont font = platform::FontOf(scene.plot.axes.tickLabel.font);
  const std::vector<FloorCall> calls = FloorCalls(recording, QFontMetrics(font).ascent());
  for (auto _ : state) {
    QPainter painter(&scene.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Replay(calls, font, painter);
  }
}
BENCHMARK(BM_QPainterFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  orvella::platform::EnsurePictureApplication();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
