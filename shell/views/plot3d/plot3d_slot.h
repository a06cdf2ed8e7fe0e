// The 3-D plot view in its slot of the data window: the view, its redraw when the document
// says so, and its page for the print loop.
#pragma once

#include <memory>

#include "shell/views/view_provider.h"

namespace orvella::shell {

class CPlot3DView;
class DataWindow;

std::unique_ptr<ViewProvider> MakePlot3DView(ViewContext& context, QWidget* parent);

// The 3-D plot view of the data window; null while it is missing.
CPlot3DView* Plot3DView(const DataWindow& views);

}  // namespace orvella::shell
