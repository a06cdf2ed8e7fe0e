/*
 * Creates both tool windows as children of the main window and watches that window for its first
 * Show. On the next pass of the event loop it reopens whichever tools the stored state marks
 * visible.
 */
#include "shell/tools/tool_windows.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "shell/help/help_viewer.h"
#include "shell/tools/finance_box_window.h"
#include "shell/tools/unit_converter_window.h"

namespace orvella::shell {

ToolWindows::ToolWindows(QWidget& mainWindow, platform::SettingsStore& store, HelpViewer& help)
    : QObject(&mainWindow) {
  // help is captured by reference, so it must outlive both tool windows.
  const auto showHelp = [&help](std::string_view topic) { help.ShowHelp(topic); };
  converter_ = new UnitConverterWindow(&mainWindow, store, showHelp);
  finance_ = new FinanceBoxWindow(&mainWindow, store, showHelp);
  mainWindow.installEventFilter(this);
}

bool ToolWindows::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    // Removed at once, so only the first show reopens tools.
    watched->removeEventFilter(this);
    // After the main window is on the screen, so the tools can be placed over it.
    QTimer::singleShot(0, this, [this] {
      converter_->ShowIfStoredVisible();
      finance_->ShowIfStoredVisible();
    });
  }
  // The event is passed on and never consumed here.
  return QObject::eventFilter(watched, event);
}

}  // namespace orvella::shell
