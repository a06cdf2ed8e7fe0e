// The 2-D plot view in its slot of the data window, and what the main window wires to it.
#pragma once

#include <memory>

#include "shell/views/view_provider.h"

namespace orvella::shell {

class CPlotView;
class CommandSet;
class DataWindow;
class StatusPanes;

std::unique_ptr<ViewProvider> MakePlot2DView(ViewContext& context, QWidget* parent);

// The 2-D plot view of the data window; null while it is missing.
CPlotView* Plot2DView(const DataWindow& views);

// The view's menus and keys from the command table, its pointer text in the status bar.
void ConnectPlot2DView(DataWindow& views, CommandSet& commands, StatusPanes& status);

}  // namespace orvella::shell
