// The grid view of the pages of non-data items in its slot of the data window.
#pragma once

#include <memory>

#include "shell/views/view_provider.h"

class QWidget;

namespace orvella::shell {

// Shows the page of the selected item that is no data table, list or matrix; double-clicked
// entries are typed into the data window's worksheet as the user would type them.
std::unique_ptr<ViewProvider> MakePageGridView(ViewContext& context, QWidget* parent);

}  // namespace orvella::shell
