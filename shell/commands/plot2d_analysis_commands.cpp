// The graph analyses of the "2D Plot" menu: each opens its dialog over the function plot's
// selected graph; OK runs it and the report goes to the "Results" dialog and the worksheet.
#include "project/graph_analysis_commands.h"
#include "project/my_document.h"
#include "shell/commands/command_handlers.h"
#include "shell/commands/command_ids.h"
#include "shell/dialogs/graph2d/analysis_dialogs.h"
#include "shell/help/help_viewer.h"
#include "shell/main_window.h"
#include "shell/views/data_window.h"
#include "shell/views/plot2d/plot2d_slot.h"
#include "shell/views/plot2d/plot2d_view.h"

namespace orvella::shell::plot2d_commands {
namespace {

// The x of the pointer's last position over the 2-D plot view, read from the view's model; with no
// 2-D plot view open it is 0.0, so the analysis context still gets a value.
double LastPointerX(const CommandHost& host) {
  CPlotView* view = Plot2DView(host.views);
  return view != nullptr ? view->Model().LastPointer().x : 0.0;
}

// Opens the dialog of `Dialog` over `model`; OK confirms through the document.
template <typename Dialog, typename Model>
void RunDialog(CommandHost& host, Model& model) {
  // Both callbacks capture `host` and `model` by reference. This holds only because `exec` runs
  // the dialog modally inside this function, while the caller's `model` is still alive.
  AnalysisDialogServices services{
      host.prompter,
      [&host, &model] {
        return ConfirmAnalysisDialog(host.document, model, host.prompter, host.results);
      },
      [&host] { host.help.ShowHelp(kGraphAnalysisHelpTopic); }};
  Dialog dialog(model, std::move(services), &host.window);
  dialog.exec();
  // Redraws whichever way the dialog closed, accepted or cancelled.
  host.views.Redraw2DPlotView();
}

}  // namespace

// The command id is mapped to an analysis mode by `AnalysisDialogFor`. That mode's info then picks
// one of three dialog kinds, and a model of the matching type is built on the stack for it. The
// two-curve and one-curve models also take the document's engine; the point model does not.
template <int command>
void Analyse(CommandHost& host) {
  CMyDocument& document = host.document;
  const std::optional<AnalysisMode> mode = AnalysisDialogFor(document, command);
  // With no mode for this command, nothing opens and nothing is redrawn.
  if (!mode) return;
  // The context is built before the dialog opens, so it carries the pointer position from the
  // moment the command was invoked.
  const AnalysisContext context = MakeAnalysisContext(document, LastPointerX(host));
  // There is no default case: a dialog kind other than these three opens nothing.
  switch (ModeInfo(*mode).dialog) {
    case AnalysisDialog::kPoint: {
      CPointDialogModel model(*mode, context);
      RunDialog<PointAnalysisDialog>(host, model);
      break;
    }
    case AnalysisDialog::kTwoCurve: {
      CTwoCurveDialogModel model(*mode, context, document.Engine());
      RunDialog<TwoCurveAnalysisDialog>(host, model);
      break;
    }
    case AnalysisDialog::kOneCurve: {
      COneCurveDialogModel model(*mode, context, document.Engine());
      RunDialog<OneCurveAnalysisDialog>(host, model);
      break;
    }
  }
}

// One enabling rule, read from the document, serves every `Analyse` instance alike.
bool CanAnalyse(const CommandHost& host) { return GraphAnalysisEnabled(host.document); }

// Draws the derivative directly, with no dialog, then redraws the plot view.
void DrawDerivative(CommandHost& host) {
  orvella::DrawDerivative(host.document, host.prompter);
  host.views.Redraw2DPlotView();
}

// The command table names each of these.
template void Analyse<cmd::kAnalyze>(CommandHost&);
template void Analyse<cmd::kIntegrate>(CommandHost&);
template void Analyse<cmd::kDifferentiate>(CommandHost&);
template void Analyse<cmd::kDrawTangent>(CommandHost&);
template void Analyse<cmd::kFindZeros>(CommandHost&);
template void Analyse<cmd::kFindExtrema>(CommandHost&);
template void Analyse<cmd::kFindIntersections>(CommandHost&);
template void Analyse<cmd::kFindArea>(CommandHost&);
template void Analyse<cmd::kFindArcLength>(CommandHost&);
template void Analyse<cmd::kFindSurfaceArea>(CommandHost&);
template void Analyse<cmd::kFindVolume>(CommandHost&);
template void Analyse<cmd::kFindCenterOfMass>(CommandHost&);
template void Analyse<cmd::kValueTable>(CommandHost&);

}  // namespace orvella::shell::plot2d_commands
