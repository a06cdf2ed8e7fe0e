// The "General" page: result format, decimal places, input base and angle mode.
#pragma once

#include "shell/model/number_format_page_model.h"
#include "shell/options/options_page.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QSpinBox;

namespace orvella {
class CCalcEngine;
namespace platform {
class SettingsStore;
}
}  // namespace orvella

namespace orvella::shell {

class NumberFormatPage : public OptionsPage {
  Q_OBJECT

 public:
  // Holds the engine and the store by reference, so both must outlive the page; nothing changes in
  // the engine until Apply.
  NumberFormatPage(CCalcEngine& engine, platform::SettingsStore& store, QWidget* parent);
  void Apply() override;
  const NumberFormatPageModel& Model() const { return model_; }

 private:
  // Copies every control into model_, then refreshes the sample and the other-base box.
  void Read();
  QWidget* BuildFormatGroup();
  QWidget* BuildBaseGroup();
  QWidget* BuildAngleGroup();

  CCalcEngine& engine_;
  platform::SettingsStore& store_;
  // An edited copy built from the engine's current state, which Model() exposes for reading.
  NumberFormatPageModel model_;
  QListWidget* formats_ = nullptr;
  QSpinBox* places_ = nullptr;
  QLabel* sample_ = nullptr;
  QButtonGroup* bases_ = nullptr;
  QSpinBox* otherBase_ = nullptr;
  QButtonGroup* angles_ = nullptr;
};

}  // namespace orvella::shell
