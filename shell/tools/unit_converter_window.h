// The unit converter: a modeless window over the main window that shows the converter's
// model and hands it what the user chose. Closing it hides it; it is destroyed, and
// stores its state, with the main window.
#pragma once

#include <QDialog>
#include <functional>
#include <string_view>

#include "platform/qt/qt_prompter.h"
#include "tools/unit_converter_model.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace orvella::platform {
class SettingsStore;
}

namespace orvella::shell {

class UnitConverterWindow final : public QDialog {
  Q_OBJECT

 public:
  using ShowHelp = std::function<void(std::string_view topic)>;

  UnitConverterWindow(QWidget* mainWindow, platform::SettingsStore& store, ShowHelp showHelp);
  ~UnitConverterWindow() override;

  // The Tools command: the worksheet's last answer becomes the value to convert, then the
  // window shows if hidden or hides if shown.
  void Toggle(double answer);
  // Whether the user has it shown (the main window hiding it at exit does not count).
  bool Shown() const { return model_.visible; }
  // Shows it when the last run left it shown.
  void ShowIfStoredVisible();
  const UnitConverterModel& Model() const { return model_; }

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BuildTop();
  QWidget* BuildOptions();
  void ShowWindow();
  void FillUnitBoxes();
  void ConvertTexts(const QString& from, const QString& to, bool reportFailure);
  void ApplySizeMode();

  platform::SettingsStore& store_;
  ShowHelp showHelp_;
  UnitConverterModel model_;
  platform::QtPrompter prompter_;
  bool placed_ = false;

  QListWidget* categories_ = nullptr;
  QComboBox* fromUnit_ = nullptr;
  QComboBox* toUnit_ = nullptr;
  QLineEdit* fromValue_ = nullptr;
  QLineEdit* toValue_ = nullptr;
  QPushButton* optionsButton_ = nullptr;
  QWidget* options_ = nullptr;
  QCheckBox* logResults_ = nullptr;
  QButtonGroup* startup_ = nullptr;
};

}  // namespace orvella::shell
