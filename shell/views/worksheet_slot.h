// The worksheet view in its slot of the data window: the view itself, its text for the
// project's modified flag, and its pages for the print loop.
#pragma once

#include <memory>

#include "shell/views/view_provider.h"

class QWidget;

namespace orvella {
class CRichWorkspace;
}

namespace orvella::shell {

class DataWindow;

std::unique_ptr<ViewProvider> MakeWorksheetView(ViewContext& context, QWidget* parent);

// The worksheet view of the data window; null while it is missing.
CRichWorkspace* WorksheetView(const DataWindow& views);

}  // namespace orvella::shell
