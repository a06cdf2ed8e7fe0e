/*
 * Holds the Solve page's default interval, precision and steps, and takes the interval back from
 * text. The constructor copies the current defaults. SetMinText and SetMaxText change a bound only
 * when the whole trimmed text reads as one number. Apply copies all four values into the defaults,
 * writes them under the SolverModel section and then saves the store.
 */
#include "shell/model/analysis_solve_options_model.h"

#include <cmath>

#include "analysis/number_text.h"
#include "engine/locale_chars.h"
#include "engine/text_util.h"
#include "platform/settings_keys.h"

namespace orvella::shell {
namespace {

// The whole text must be the number: "12abc" is as wrong as "abc".
std::optional<double> ReadWholeNumber(std::string_view text) {
  // Trimming first lets surrounding spaces pass while other extra characters still fail.
  const std::string_view trimmed = Trim(text);
  const LeadingNumber number = ReadLeadingNumber(trimmed, ExpressionChars().decimalPoint);
  // A length of 0 means no number starts the text; a shorter length means trailing characters. For
  // example, "12abc" reads 2 of its 5 characters and is refused.
  if (number.length == 0 || number.length != trimmed.size()) return std::nullopt;
  // A reading that comes out as NaN is refused even when it used the whole text.
  if (std::isnan(number.value)) return std::nullopt;
  return number.value;
}

}  // namespace

SolveOptionsModel::SolveOptionsModel(const SolverModelDefaults& defaults)
    : decimalPlaces(defaults.decimalPlaces),
      steps(defaults.steps),
      min_(defaults.min),
      max_(defaults.max) {}

std::string SolveOptionsModel::MinText() const { return CellText(min_); }
std::string SolveOptionsModel::MaxText() const { return CellText(max_); }

bool SolveOptionsModel::SetMinText(std::string_view text) {
  const std::optional<double> value = ReadWholeNumber(text);
  // On refusal the previous bound is kept, and the false return lets the page report it.
  if (value) min_ = *value;
  return value.has_value();
}

bool SolveOptionsModel::SetMaxText(std::string_view text) {
  const std::optional<double> value = ReadWholeNumber(text);
  if (value) max_ = *value;
  return value.has_value();
}

void SolveOptionsModel::Apply(SolverModelDefaults& defaults,
                              platform::SettingsStore& store) const {
  using platform::Setting;
  defaults.min = min_;
  defaults.max = max_;
  defaults.steps = steps;
  defaults.decimalPlaces = decimalPlaces;
  platform::WriteDoubleSetting(store, Setting("SolverModel", "Min"), min_);
  platform::WriteDoubleSetting(store, Setting("SolverModel", "Max"), max_);
  platform::WriteIntSetting(store, Setting("SolverModel", "Steps"), steps);
  platform::WriteIntSetting(store, Setting("SolverModel", "DecimalPlaces"), decimalPlaces);
  // Saved once, after all four keys are written.
  store.Save();
}

}  // namespace orvella::shell
