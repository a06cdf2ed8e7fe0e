/*
 * Builds the 3-D plot's popups from the command set's "3D Plot" menu. Both copy that menu's
 * actions after refreshing their states, then add Copy (over the view) or the command set's Remove
 * action (over a graph). When that menu is absent, no popup appears.
 */
#include "shell/views/plot3d/plot3d_menus.h"

#include <QMenu>

#include "shell/commands/command_ids.h"
#include "shell/commands/command_set.h"
#include "shell/views/plot3d/plot3d_view.h"

namespace orvella::shell {
namespace {

// The menu bar's "3D Plot" entries, up to date, in a popup of their own.
bool FillWithPlotMenu(CommandSet& commands, QMenu& popup) {
  QMenu* plotMenu = commands.Menu("3D Plot");
  if (plotMenu == nullptr) return false;
  // Refreshed first so that the shared actions show their current enabling and checks.
  commands.UpdateStates();
  popup.addActions(plotMenu->actions());
  popup.addSeparator();
  return true;
}

}  // namespace

void ShowPlot3DViewMenu(CommandSet& commands, CPlot3DView& view, const QPoint& at) {
  QMenu popup("3D Plot", &view);
  if (!FillWithPlotMenu(commands, popup)) return;
  QAction* copy = popup.addAction("Copy", &view, &CPlot3DView::CopyPlot);
  copy->setStatusTip("Copy the plot to the clipboard");
  popup.exec(at);
}

void ShowGraph3DMenu(CommandSet& commands, QWidget* parent, const QPoint& at) {
  QMenu popup("3D Graph", parent);
  if (!FillWithPlotMenu(commands, popup)) return;
  if (QAction* remove = commands.Action(cmd::kRemove)) popup.addAction(remove);
  popup.exec(at);
}

}  // namespace orvella::shell
