// The "Solve" page of the options sheet: what a new solver model starts with, bound to
// SolveOptionsModel.
#pragma once

#include "shell/model/analysis_solve_options_model.h"
#include "shell/options/options_page.h"

class QLineEdit;
class QSpinBox;

namespace orvella::shell {

class SolveOptionsPage : public OptionsPage {
  Q_OBJECT

 public:
  SolveOptionsPage(SolverModelDefaults& defaults, platform::SettingsStore& store,
                   QWidget* parent);
  void Apply() override;

  QLineEdit* IntervalMin() const { return min_; }
  QLineEdit* IntervalMax() const { return max_; }
  QSpinBox* Precision() const { return precision_; }
  QSpinBox* Steps() const { return steps_; }

 private:
  SolverModelDefaults& defaults_;
  platform::SettingsStore& store_;
  SolveOptionsModel model_;
  QLineEdit* min_;
  QLineEdit* max_;
  QSpinBox* precision_;
  QSpinBox* steps_;
};

}  // namespace orvella::shell
