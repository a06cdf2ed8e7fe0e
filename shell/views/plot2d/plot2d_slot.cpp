#include "shell/views/plot2d/plot2d_slot.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>

#include "platform/qt/qpainter_device.h"
#include "project/my_document.h"
#include "shell/commands/command_set.h"
#include "shell/printing/print_source.h"
#include "shell/views/data_window.h"
#include "shell/views/plot2d/plot2d_view.h"
#include "shell/widgets/status_panes.h"

namespace orvella::shell {
namespace {

// The plot is laid out at screen resolution, so its fonts and pen widths keep their
// proportions, and the printer scales the vector picture to the page.
constexpr double kLayoutDpi = 96.0;

class Plot2DProvider final : public ViewProvider, public PrintSource {
 public:
  Plot2DProvider(ViewContext& context, QWidget* parent)
      : document_(context.document),
        view_(new CPlotView(context.document, context.clipboard, context.prompter, parent)) {}

  QWidget* Widget() override { return view_; }
  void Refresh() override { view_->Refresh(); }
  PrintSource* Printing() override { return this; }

  // The function plot on one page, whichever plot the view shows.
  int Paginate(QPrinter& /*printer*/) override { return 1; }

  void PrintPage(QPainter& painter, QPrinter& printer, int /*page*/) override {
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const double scale = printer.resolution() / kLayoutDpi;
    const PixelRect area{0, 0, static_cast<std::int32_t>(page.width() / scale),
                         static_cast<std::int32_t>(page.height() / scale)};
    QPicture picture;
    {
      platform::QPainterDevice device(picture);
      document_.FunctionPlot().DrawElsewhere(device, area);
    }
    painter.save();
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, picture);
    painter.restore();
  }

 private:
  CMyDocument& document_;
  CPlotView* view_;  // owned by the data window through Qt parentage
};

}  // namespace

std::unique_ptr<ViewProvider> MakePlot2DView(ViewContext& context, QWidget* parent) {
  return std::make_unique<Plot2DProvider>(context, parent);
}

CPlotView* Plot2DView(const DataWindow& views) {
  return qobject_cast<CPlotView*>(views.ViewWidget(ViewId::Plot2D));
}

void ConnectPlot2DView(DataWindow& views, CommandSet& commands, StatusPanes& status) {
  CPlotView* view = Plot2DView(views);
  if (view == nullptr) return;
  view->SetCommands({
      [&commands](int id) { return commands.Action(id); },
      [&commands](std::string_view title, QWidget* parent) {
        return commands.BuildPopup(title, parent);
      },
      [&commands](int id) { return commands.Trigger(id); },
      [&commands] { commands.UpdateStates(); },
  });
  QObject::connect(view, &CPlotView::pointerText, &status, &StatusPanes::ShowPointer);
}

}  // namespace orvella::shell
