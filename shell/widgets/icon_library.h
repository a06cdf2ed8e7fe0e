// The program's icons by name: the commands' and the explorer's kinds. They are drawn, not
// loaded, so they are sharp at every size and device pixel ratio and never go missing.
#pragma once

#include <QIcon>
#include <cstdint>
#include <string_view>

namespace orvella::shell {

// An empty icon for an unknown name.
QIcon ShellIcon(std::string_view name);
// The icon of an explorer image number (the kind table's tree images).
QIcon TreeImageIcon(std::int32_t treeImage);
// The program's own icon.
QIcon ApplicationIcon();

}  // namespace orvella::shell
