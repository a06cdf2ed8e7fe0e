// The finance box: a modeless window of five linked quantities, each with a Calculate
// button, over the finance box's model. Close, the close box and Escape hide it; it is
// destroyed, and stores its place, with the main window.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string_view>

#include "platform/qt/qt_prompter.h"
#include "tools/finance_box_model.h"

class QComboBox;
class QGridLayout;
class QLineEdit;

namespace orvella::platform {
class SettingsStore;
}

namespace orvella::shell {

class FinanceBoxWindow final : public QDialog {
  Q_OBJECT

 public:
  using ShowHelp = std::function<void(std::string_view topic)>;

  FinanceBoxWindow(QWidget* mainWindow, platform::SettingsStore& store, ShowHelp showHelp);
  ~FinanceBoxWindow() override;

  // The Tools command: shows the window if hidden, hides it if shown.
  void Toggle();
  bool Shown() const { return model_.visible; }
  void ShowIfStoredVisible();
  // As the button beside the quantity's box does.
  void Calculate(FinanceQuantity quantity);

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AddQuantityRow(QGridLayout& grid, int row, FinanceQuantity quantity);
  QLineEdit* Box(FinanceQuantity quantity) const;
  // False after telling the user which box holds no number.
  bool ReadBoxes();
  void Tell(platform::Prompter& prompter, std::string_view message);
  void ShowWindow();

  platform::SettingsStore& store_;
  ShowHelp showHelp_;
  FinanceBoxModel model_;
  platform::QtPrompter financePrompter_;
  platform::QtPrompter ratePrompter_;
  bool placed_ = false;

  QComboBox* frequency_ = nullptr;
  QComboBox* timing_ = nullptr;
  std::array<QLineEdit*, kFinanceQuantityCount> boxes_{};
};

}  // namespace orvella::shell
