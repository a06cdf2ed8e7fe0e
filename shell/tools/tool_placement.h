// Where a tool window goes when it first shows: its stored place when that lies wholly on
// a screen, else centred over the main window.
#pragma once

class QWidget;

namespace orvella::shell {

// left < 0 means no stored place.
void PlaceToolWindow(QWidget& tool, int left, int top);

}  // namespace orvella::shell
