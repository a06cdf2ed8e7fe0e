// The "3D Plot" menu: its actions, check marks and enabling come from the menu's table in
// the project; the two dialogs are opened here.
#include "project/my_document.h"
#include "project/plot3d_menu.h"
#include "shell/commands/command_handlers.h"
#include "shell/dialogs/graph3d/graph3d_dialog.h"
#include "shell/help/help_viewer.h"
#include "shell/main_window.h"
#include "shell/options/plot3d_options_page_widget.h"

namespace orvella::shell::plot3d_commands {
namespace {

Graph3DDialogContext DialogContext(CommandHost& host) {
  return {host.document.Engine(), host.document.Graph3DTemplate(), host.store, host.prompter,
          [&host] { host.help.ShowHelp("Add3DGraph.htm"); }};
}

}  // namespace

void AddGraph(CommandHost& host) {
  Graph3DDialog dialog(FieldsForNewGraph(host.document.Graph3DTemplate()), DialogContext(host),
                       "Add 3D Graph", &host.window);
  if (dialog.exec() == QDialog::Accepted) AddGraph3DFromDialog(host.document, dialog.Fields());
}

void GraphProperties(CommandHost& host) {
  const CGraph3D* graph = SelectedGraph3D(host.document);
  if (graph == nullptr) return;
  Graph3DDialog dialog(FieldsOfGraph(*graph), DialogContext(host), "Graph Properties",
                       &host.window);
  // The dialog is modal, yet the selection may have moved while it was open (a command run
  // from the keyboard): the fields belong to the graph it was opened for.
  if (dialog.exec() != QDialog::Accepted || SelectedGraph3D(host.document) != graph) return;
  ApplyGraph3DProperties(host.document, dialog.Fields());
}

bool HasGraph(const CommandHost& host) { return SelectedGraph3D(host.document) != nullptr; }

void PlotOptions(CommandHost& host) {
  CMyDocument& document = host.document;
  auto changed = [&document] {
    if (document.Frame() != nullptr) document.Frame()->Redraw3DPlotView();
    document.SetModifiedFlag(true);
  };
  Plot3DOptionsDialog dialog(
      {document.Plot3D(), document.Plot3DDefaults(), host.store, host.prompter, changed},
      &host.window);
  if (dialog.exec() == QDialog::Accepted) changed();
}

}  // namespace orvella::shell::plot3d_commands
