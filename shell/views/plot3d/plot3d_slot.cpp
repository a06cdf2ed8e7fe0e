/*
 * Plot3DProvider fills the data window's 3-D plot slot. It creates the CPlot3DView as a child of
 * parent and gives it a copy chooser that asks through AskCopyPlot and turns the answer into a
 * PlotCopyRequest. It redraws the view on Refresh and serves Plot3DPages for printing.
 */
#include "shell/views/plot3d/plot3d_slot.h"

#include "project/my_document.h"
#include "shell/dialogs/copy_plot_dialog.h"
#include "shell/views/data_window.h"
#include "shell/views/plot3d/plot3d_pages.h"
#include "shell/views/plot3d/plot3d_view.h"

namespace orvella::shell {
namespace {

class Plot3DProvider final : public ViewProvider {
 public:
  Plot3DProvider(ViewContext& context, QWidget* parent)
      : view_(new CPlot3DView(context.document, context.clipboard, parent)),
        pages_(context.document.Plot3D()) {
    // The copy asks the same "Copy plot to clipboard" question as the 2-D plot's.
    CMyDocument& document = context.document;
    platform::Prompter& prompter = context.prompter;
    // Captures references to the document and prompter, not to context, so both must outlive the
    // view.
    view_->SetCopyChooser([&document, &prompter](QWidget* parent) -> std::optional<PlotCopyRequest> {
      const std::optional<CopyPlotRequest> chosen =
          AskCopyPlot(parent, document.Settings().plotCopy, document.Store(), prompter);
      if (!chosen) return std::nullopt;
      return PlotCopyRequest{chosen->asBitmap, chosen->size.width, chosen->size.height};
    });
  }

  QWidget* Widget() override { return view_; }
  void Refresh() override { view_->Redraw(); }
  PrintSource* Printing() override { return &pages_; }

 private:
  CPlot3DView* view_;  // owned by the data window through Qt parentage
  Plot3DPages pages_;
};

}  // namespace

std::unique_ptr<ViewProvider> MakePlot3DView(ViewContext& context, QWidget* parent) {
  return std::make_unique<Plot3DProvider>(context, parent);
}

CPlot3DView* Plot3DView(const DataWindow& views) {
  // qobject_cast gives null when the slot holds no widget or a widget of another type.
  return qobject_cast<CPlot3DView*>(views.ViewWidget(ViewId::Plot3D));
}

}  // namespace orvella::shell
