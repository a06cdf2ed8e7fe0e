// The two modeless tools of the main window, created with it: the unit converter and the
// finance box. The windows are the main window's children, so they go, storing their
// state, when it goes.
#pragma once

#include <QObject>

class QWidget;

namespace orvella::platform {
class SettingsStore;
}

namespace orvella::shell {

class FinanceBoxWindow;
class HelpViewer;
class UnitConverterWindow;

class ToolWindows final : public QObject {
 public:
  ToolWindows(QWidget& mainWindow, platform::SettingsStore& store, HelpViewer& help);

  UnitConverterWindow& Converter() { return *converter_; }
  FinanceBoxWindow& Finance() { return *finance_; }

 protected:
  // The tools the last run left open show when the main window first does.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Created after this object, so Qt deletes them after it.
  UnitConverterWindow* converter_ = nullptr;
  FinanceBoxWindow* finance_ = nullptr;
};

}  // namespace orvella::shell
