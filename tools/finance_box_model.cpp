/*
 * Holds the finance box's state: the number boxes as read, the payment frequency, the payment
 * timing, and the window's position and visibility. Read takes the box texts as a set, and
 * Calculate solves one quantity from the values of the last Read that succeeded. Calculate turns
 * the annual percent rate and the duration in years into per-period terms for the annuity library,
 * then converts the answer back. Show rounds a result to two decimals and stores that rounded
 * value, so the next calculation works from the number the user sees. Load and Save keep only the
 * position and visibility, under "FinanceBox".
 */
#include "tools/finance_box_model.h"

#include <cmath>

#include "engine/text_util.h"
#include "library/financial.h"
#include "platform/settings_keys.h"
#include "tools/number_box.h"

namespace orvella {
namespace {

using platform::Setting;

constexpr auto& kLeftKey = Setting("FinanceBox", "Left");
constexpr auto& kTopKey = Setting("FinanceBox", "Top");
constexpr auto& kVisibleKey = Setting("FinanceBox", "Visible");

// Periods per year for each payment frequency index; PeriodsPerYear uses at(), which throws
// std::out_of_range for an index outside this table.
constexpr std::array<int, kPaymentFrequencies.size()> kPeriodsPerYear = {1, 2, 4, 6, 12, 24,
                                                                         365};

std::size_t Index(FinanceQuantity quantity) { return static_cast<std::size_t>(quantity); }

}  // namespace

int FinanceBoxModel::PeriodsPerYear(int frequency) {
  return kPeriodsPerYear.at(static_cast<std::size_t>(frequency));
}

std::string FinanceBoxModel::ResultText(double value) {
  std::string text = PrintFixed(value, 2);
  // A result that rounds to zero, such as 0.004, shows as plain "0" rather than in its fixed
  // two-decimal form.
  if (ReadNumberBox(text) == 0.0) return "0";
  return text;
}

std::optional<FinanceQuantity> FinanceBoxModel::Read(const Boxes& boxes, int frequency,
                                                     int timing) {
  std::array<double, kFinanceQuantityCount> read{};
  // Returns the first box that is not a number. values_ is assigned only after every box reads, so
  // a failed Read leaves the earlier values whole.
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const std::optional<double> value = ReadNumberBox(boxes[i]);
    if (!value) return static_cast<FinanceQuantity>(i);
    read[i] = *value;
  }
  values_ = read;
  // A frequency or timing out of range is ignored and the previous one kept, so frequency_ stays a
  // valid index for PeriodsPerYear.
  if (frequency >= 0 && frequency < static_cast<int>(kPaymentFrequencies.size())) {
    frequency_ = frequency;
  }
  if (timing == 0 || timing == 1) timing_ = timing;
  return std::nullopt;
}

double FinanceBoxModel::Value(FinanceQuantity quantity) const { return values_[Index(quantity)]; }

std::string FinanceBoxModel::Text(FinanceQuantity quantity) const {
  return NumberBoxText(Value(quantity));
}

FinanceOutcome FinanceBoxModel::Calculate(FinanceQuantity quantity) {
  if (quantity == FinanceQuantity::kAnnualRate) return CalculateRate();
  const double n = PeriodsPerYear(frequency_);
  annuity::Terms terms;
  // The rate box holds an annual percentage. For example, 6 with monthly payments (n = 12) gives 6
  // * 0.01 / 12 = 0.005 per period, and a duration of 10 years gives 120 periods.
  terms.rate = Value(FinanceQuantity::kAnnualRate) * 0.01 / n;
  terms.periods = n * Value(FinanceQuantity::kDuration);
  terms.payment = Value(FinanceQuantity::kPayment);
  terms.presentValue = Value(FinanceQuantity::kPresentValue);
  terms.futureValue = Value(FinanceQuantity::kFutureValue);
  terms.type = timing_;
  double result = 0.0;
  CalcError code = kNoError;
  switch (quantity) {
    case FinanceQuantity::kPresentValue:
      code = annuity::PresentValue(terms, result);
      break;
    case FinanceQuantity::kFutureValue:
      code = annuity::FutureValue(terms, result);
      break;
    case FinanceQuantity::kPayment:
      code = annuity::Payment(terms, result);
      break;
    case FinanceQuantity::kDuration:
      code = annuity::Periods(terms, result);
      // The library counts periods; dividing by n gives years again, so 120 monthly periods shows
      // as 10.
      result /= n;
      break;
    case FinanceQuantity::kAnnualRate:
      break;  // above
  }
  // A domain error is a result that is not a number.
  if (code != kNoError) result = std::nan("");
  return Show(quantity, result);
}

FinanceOutcome FinanceBoxModel::CalculateRate() {
  const double n = PeriodsPerYear(frequency_);
  annuity::Terms terms;
  terms.periods = n * Value(FinanceQuantity::kDuration);
  terms.payment = Value(FinanceQuantity::kPayment);
  terms.presentValue = Value(FinanceQuantity::kPresentValue);
  terms.futureValue = Value(FinanceQuantity::kFutureValue);
  terms.type = timing_;
  double rate = 0.0;
  // The guess is an annual percentage as well, scaled the same way. If the solver fails, the user
  // is asked for a different guess rather than shown an error.
  if (annuity::Rate(terms, rateGuess * 0.01 / n, rate) != kNoError) {
    return {FinanceOutcome::Kind::kNeedsGuess, std::string(kNewGuessPrompt)};
  }
  // A zero, negative or NaN rate fails this test and is reported as no rate.
  if (!(rate > 0.0)) return {FinanceOutcome::Kind::kNoRate, std::string(kNoRateMessage)};
  // Back to an annual percentage: 0.005 per period * 12 * 100 = 6.
  return Show(FinanceQuantity::kAnnualRate, rate * n * 100.0);
}

FinanceOutcome FinanceBoxModel::Show(FinanceQuantity quantity, double result) {
  if (!std::isfinite(result)) {
    return {FinanceOutcome::Kind::kInvalid, std::string(kInvalidInputsMessage)};
  }
  std::string text = ResultText(result);
  // The stored value is the rounded text read back, so a following Calculate uses exactly what the
  // box shows.
  values_[Index(quantity)] = *ReadNumberBox(text);
  return {FinanceOutcome::Kind::kShown, std::move(text)};
}

void FinanceBoxModel::Load(const platform::SettingsStore& store) {
  left = ReadIntSetting(store, kLeftKey);
  top = ReadIntSetting(store, kTopKey);
  // Only a stored 1 counts as visible; any other value, including a missing entry, opens the box
  // hidden.
  visible = ReadIntSetting(store, kVisibleKey) == 1;
}

void FinanceBoxModel::Save(platform::SettingsStore& store) const {
  WriteIntSetting(store, kLeftKey, left);
  WriteIntSetting(store, kTopKey, top);
  WriteIntSetting(store, kVisibleKey, visible ? 1 : 0);
}

}  // namespace orvella
