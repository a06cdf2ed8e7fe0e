/*
 * Decides a tool window's first position. The stored top-left is used when the window's frame
 * there lies wholly on the screens' available areas, as LiesWhollyOn judges it; otherwise the
 * window is centred over its parent, or over its own screen when it has no parent.
 */
#include "shell/tools/tool_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <vector>

#include "shell/model/run_settings.h"

namespace orvella::shell {
namespace {

bool FitsOnAScreen(const QRect& frame) {
  WindowPlacement placement;
  placement.left = frame.left();
  placement.top = frame.top();
  // QRect's right and bottom are inclusive, so 1 is added to get exclusive edges; a frame at 100
  // with width 300 has right() 399 and is passed as 400.
  placement.right = frame.right() + 1;
  placement.bottom = frame.bottom() + 1;
  std::vector<ScreenRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->availableGeometry();
    screens.push_back({area.left(), area.top(), area.right() + 1, area.bottom() + 1});
  }
  return LiesWhollyOn(placement, screens);
}

}  // namespace

void PlaceToolWindow(QWidget& tool, int left, int top) {
  const QSize size = tool.frameGeometry().size();
  // A place on a screen that is gone would leave the window where nobody can reach it.
  if (left >= 0 && FitsOnAScreen(QRect(QPoint(left, top), size))) {
    tool.move(left, top);
    return;
  }
  const QWidget* owner = tool.parentWidget();
  // Without a parent, the tool's own screen area is used instead.
  const QRect over = owner != nullptr ? owner->frameGeometry()
                                      : tool.screen()->availableGeometry();
  // Moves the top-left so that the window's centre lands on the area's centre.
  tool.move(over.center() - QPoint(size.width() / 2, size.height() / 2));
}

}  // namespace orvella::shell
