// The Grid slot of the data window: the grid of a table, list or matrix, or the page of
// any other item, whichever the selection asks for.
#pragma once

#include <memory>

#include "shell/views/view_provider.h"

namespace orvella::shell {

std::unique_ptr<ViewProvider> MakeGridView(ViewContext& context, QWidget* parent);

}  // namespace orvella::shell
