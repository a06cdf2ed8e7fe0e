#include "shell/views/plot3d/plot3d_pages.h"

#include <QBuffer>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include "graphing/plot3d.h"
#include "platform/qt/qpainter_device.h"

namespace orvella::shell {
namespace {

// A plot never shown on the screen prints at the window size a new plot has.
constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 600;

// The plot drawn directly into an SVG picture of `width` x `height` logical pixels: the
// printer gets lines, polygons and text, not a bitmap.
QByteArray PlotPicture(CPlot3D& plot, int width, int height) {
  QByteArray svg;
  QBuffer buffer(&svg);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize({width, height});
  generator.setViewBox(QRect(0, 0, width, height));
  {
    platform::QPainterDevice device(generator);
    plot.DrawElsewhere(device, {0, 0, width, height});
  }
  return svg;
}

}  // namespace

int Plot3DPages::Paginate(QPrinter&) { return plot_.CurrentGraph() != nullptr ? 1 : 0; }

void Plot3DPages::PrintPage(QPainter& painter, QPrinter& printer, int) {
  int width = plot_.windowRect.Width();
  int height = plot_.windowRect.Height();
  if (width <= 0 || height <= 0) {
    width = kDefaultWidth;
    height = kDefaultHeight;
  }
  QSvgRenderer picture(PlotPicture(plot_, width, height));
  // The page's printable area, in the painter's coordinates; the plot keeps its shape.
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const double scale = std::min(page.width() / width, page.height() / height);
  picture.render(&painter, QRectF(0, 0, width * scale, height * scale));
}

}  // namespace orvella::shell
