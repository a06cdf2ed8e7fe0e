// The grid view of data items in the Grid slot of the data window: the view, the Edit
// menu's actions on it and its pages for the print loop.
#pragma once

#include <memory>

#include "shell/views/view_provider.h"

namespace orvella::shell {

class DataGridView;
class DataWindow;

std::unique_ptr<ViewProvider> MakeDataGridView(ViewContext& context, QWidget* parent);

// The data window's grid of data items; null while it is missing.
DataGridView* FindDataGrid(const DataWindow& views);

}  // namespace orvella::shell
