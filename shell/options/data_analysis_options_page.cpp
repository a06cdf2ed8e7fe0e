/*
 * Builds the Data Analysis options page: a column of statistic check boxes beside a regression
 * group. Every control takes its starting state from model_, which is built over the options. A
 * statistic box writes to the model as soon as it is toggled, while the regression controls are
 * read only in Apply. Apply then has the model write into options_ and store_.
 */
#include "shell/options/data_analysis_options_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include "analysis/initial_values_model.h"
#include "platform/qt/qt_conversions.h"

namespace orvella::shell {
DataAnalysisOptionsPage::DataAnalysisOptionsPage(DataAnalysisOptions& options,
                                                 platform::SettingsStore& store, QWidget* parent)
    : OptionsPage(parent), options_(options), store_(store), model_(options) {
  setObjectName("DataAnalysisOptionsPage");
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(BuildStatistics());
  // A stretch of 1 gives the regression group any extra width.
  layout->addWidget(BuildRegression(), 1);
}

QWidget* DataAnalysisOptionsPage::BuildStatistics() {
  auto* group = new QGroupBox("Include in data analysis", this);
  auto* layout = new QVBoxLayout(group);
  for (std::size_t i = 0; i < kStatisticOptions.size(); ++i) {
    const StatisticOption& option = kStatisticOptions[i];
    auto* box = new QCheckBox(ToQt(option.pageCaption), group);
    box->setChecked(model_.IsIncluded(option.bit));
    const std::int32_t bit = option.bit;
    // The bit is captured by value because the loop's reference is not used after building.
    connect(box, &QCheckBox::toggled, this, [this, bit](bool on) { model_.SetIncluded(bit, on); });
    // Slots follow kStatisticOptions' order, which StatisticBox relies on when it looks a box up
    // by bit.
    statistics_[i] = box;
    layout->addWidget(box);
  }
  layout->addStretch();
  return group;
}

QWidget* DataAnalysisOptionsPage::BuildRegression() {
  auto* group = new QGroupBox("Regression", this);
  auto* layout = new QVBoxLayout(group);
  autoPlot_ = new QCheckBox("Automatically plot entered data", group);
  autoPlot_->setChecked(model_.autoPlot);
  prompt_ = new QCheckBox("Prompt for initial values before a nonlinear fit", group);
  prompt_->setChecked(model_.prompt);
  layout->addWidget(autoPlot_);
  layout->addWidget(prompt_);
  auto* form = new QFormLayout;
  maxIterations_ = new QSpinBox(group);
  // Because of the range, the value read in Apply always lies within the fit limits.
  maxIterations_->setRange(kMinFitIterationLimit, kMaxFitIterationLimit);
  maxIterations_->setValue(model_.maxIterations);
  form->addRow("Maximum number of iterations:", maxIterations_);
  fitMethod_ = new QComboBox(group);
  for (const FitMethodName& name : kFitMethodNames) {
    fitMethod_->addItem(ToQt(name.label));
    // When no method matches, the first item stays selected, because QComboBox selects its first
    // added item.
    if (name.method == model_.fitMethod) fitMethod_->setCurrentIndex(fitMethod_->count() - 1);
  }
  form->addRow("Fit Method:", fitMethod_);
  layout->addLayout(form);
  layout->addStretch();
  return group;
}

QCheckBox* DataAnalysisOptionsPage::StatisticBox(std::int32_t bit) const {
  for (std::size_t i = 0; i < kStatisticOptions.size(); ++i) {
    if (kStatisticOptions[i].bit == bit) return statistics_[i];
  }
  // An unknown bit has no box.
  return nullptr;
}

void DataAnalysisOptionsPage::Apply() {
  model_.autoPlot = autoPlot_->isChecked();
  model_.prompt = prompt_->isChecked();
  model_.maxIterations = maxIterations_->value();
  const int method = fitMethod_->currentIndex();
  // currentIndex is -1 when nothing is selected, and that leaves the model's method unchanged.
  if (method >= 0 && method < kFitMethodCount) model_.fitMethod = kFitMethodNames[method].method;
  // Statistic choices already reached the model when toggled, so this one call writes everything.
  model_.Apply(options_, store_);
}

}  // namespace orvella::shell
