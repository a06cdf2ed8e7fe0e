// The "Data Analysis" page of the options sheet: the statistics "Analyze" includes and the
// regression options, bound to CDataAnalysisPageModel.
#pragma once

#include <QWidget>
#include <array>

#include "analysis/analysis_options.h"
#include "project/data_analysis_page.h"
#include "shell/options/options_page.h"

// The data analysis page holds its targets by reference, so the options object and the store must
// outlive the page.
class QCheckBox;
class QComboBox;
class QSpinBox;

namespace orvella::shell {

class DataAnalysisOptionsPage : public OptionsPage {
  Q_OBJECT

 public:
  DataAnalysisOptionsPage(DataAnalysisOptions& options, platform::SettingsStore& store,
                          QWidget* parent);
  void Apply() override;

  // Looks up the statistic box for the given bit.
  QCheckBox* StatisticBox(std::int32_t bit) const;
  QCheckBox* AutoPlot() const { return autoPlot_; }
  QCheckBox* Prompt() const { return prompt_; }
  QSpinBox* MaxIterations() const { return maxIterations_; }
  QComboBox* FitMethod() const { return fitMethod_; }

 private:
  QWidget* BuildStatistics();
  QWidget* BuildRegression();

  DataAnalysisOptions& options_;
  platform::SettingsStore& store_;
  // This is the edited model the page works on.
  CDataAnalysisPageModel model_;
  // There is one check box per entry of kStatisticOptions, sized at compile time so the array
  // follows that table. The entries start as null until the page builds them.
  std::array<QCheckBox*, kStatisticOptions.size()> statistics_{};
  QCheckBox* autoPlot_ = nullptr;
  QCheckBox* prompt_ = nullptr;
  QSpinBox* maxIterations_ = nullptr;
  QComboBox* fitMethod_ = nullptr;
};

}  // namespace orvella::shell
