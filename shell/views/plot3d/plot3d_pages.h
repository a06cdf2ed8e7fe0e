// The 3-D plot on paper: one page with the plot as a vector picture, as large as the page
// allows at the shape it has on the screen.
#pragma once

#include "shell/printing/print_source.h"

namespace orvella {
class CPlot3D;
}

namespace orvella::shell {

class Plot3DPages final : public PrintSource {
 public:
  explicit Plot3DPages(CPlot3D& plot) : plot_(plot) {}

  // One page while the plot has a graph; none otherwise.
  int Paginate(QPrinter& printer) override;
  void PrintPage(QPainter& painter, QPrinter& printer, int page) override;

 private:
  CPlot3D& plot_;
};

}  // namespace orvella::shell
