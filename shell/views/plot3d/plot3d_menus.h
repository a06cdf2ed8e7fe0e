// The "3D Plot" menu as the 3-D plot's popups: over the view, with Copy at its end, and
// over a 3-D graph in the explorer, with Remove at its end. The entries are the menu bar's
// own actions, so their check marks, enabling and status prompts are the same.
#pragma once

class QPoint;
class QWidget;

namespace orvella::shell {

class CommandSet;
class CPlot3DView;

void ShowPlot3DViewMenu(CommandSet& commands, CPlot3DView& view, const QPoint& at);
void ShowGraph3DMenu(CommandSet& commands, QWidget* parent, const QPoint& at);

}  // namespace orvella::shell
