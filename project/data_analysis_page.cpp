/*
 * Turns the stored integer options into the page's typed fields when built, lets the output bits
 * be switched one mask at a time, and writes everything back on Apply. Apply fills the
 * DataAnalysisOptions first and then copies the same five values to the settings store before
 * saving it. A stored fitMethod that is not the trust-region index becomes Levenberg-Marquardt.
 */
#include "project/data_analysis_page.h"

#include "platform/settings_keys.h"

namespace orvella {

CDataAnalysisPageModel::CDataAnalysisPageModel(const DataAnalysisOptions& options)
    : autoPlot(options.autoPlot != 0),
      maxIterations(options.maxIterations),
      prompt(options.prompt != 0),
      fitMethod(options.fitMethod == FitMethodIndex(FitMethod::kTrustRegion)
                    ? FitMethod::kTrustRegion
                    : FitMethod::kLevenbergMarquardt),
      outputBits_(options.outputBits) {}

void CDataAnalysisPageModel::SetIncluded(std::int32_t bit, bool included) {
  // Only the bits set in `bit` change: with outputBits_ 5, including 2 gives 7, and excluding 4
  // from 7 gives 3.
  outputBits_ = included ? (outputBits_ | bit) : (outputBits_ & ~bit);
}

void CDataAnalysisPageModel::Apply(DataAnalysisOptions& options,
                                   platform::SettingsStore& store) const {
  using platform::Setting;
  options.outputBits = outputBits_;
  options.autoPlot = autoPlot ? 1 : 0;
  options.maxIterations = maxIterations;
  options.prompt = prompt ? 1 : 0;
  options.fitMethod = FitMethodIndex(fitMethod);
  platform::WriteIntSetting(store, Setting("DataAnalysis", "Options"), options.outputBits);
  platform::WriteIntSetting(store, Setting("DataAnalysis", "AutoPlot"), options.autoPlot);
  platform::WriteIntSetting(store, Setting("DataAnalysis", "Prompt"), options.prompt);
  platform::WriteIntSetting(store, Setting("DataAnalysis", "MaxIters"), options.maxIterations);
  platform::WriteIntSetting(store, Setting("DataAnalysis", "FitMethod"), options.fitMethod);
  store.Save();
}

}  // namespace orvella
