// The finance box's state and rules: five linked quantities, the payment frequency and
// timing, the calculation of one quantity from the other four with the annuity formulas,
// how a result is shown and the three messages. The window only shows this.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvella::platform {
class SettingsStore;
}

namespace orvella {

// The five number boxes, in the window's order.
enum class FinanceQuantity { kPresentValue, kFutureValue, kAnnualRate, kDuration, kPayment };
inline constexpr int kFinanceQuantityCount = 5;

inline constexpr std::string_view kFinanceBoxTitle = "Finance Box";
inline constexpr std::string_view kRateTitle = "APR Calculation";
inline constexpr std::string_view kInvalidInputsMessage =
    "One or more of the inputs are invalid.  Please try again.";
inline constexpr std::string_view kNoRateMessage =
    "No interest rate satisfies the given parameters.  Please change one or more values.";
inline constexpr std::string_view kNewGuessPrompt =
    "Failed to converge, please enter a new guess for the interest rate (without the % sign):";

inline constexpr std::array<std::string_view, 7> kPaymentFrequencies = {
    "Annually", "Semi-annually", "Quarterly", "Bi-monthly", "Monthly", "Semi-monthly", "Daily"};
inline constexpr std::array<std::string_view, 2> kPaymentTimings = {"End of period",
                                                                   "Begin of period"};

// What a Calculate asks the window to do.
struct FinanceOutcome {
  enum class Kind {
    kShown,       // text is the quantity's box's new text
    kInvalid,     // the result is not a finite number: kInvalidInputsMessage
    kNeedsGuess,  // the rate did not converge: ask for a new guess, then calculate again
    kNoRate,      // the rate converged to none above 0: kNoRateMessage
  };
  Kind kind = Kind::kShown;
  std::string text;
};

class FinanceBoxModel {
 public:
  using Boxes = std::array<std::string, kFinanceQuantityCount>;

  static int PeriodsPerYear(int frequency);
  // A result as its box shows it: two decimals, and "0" for whatever reads back as zero
  // (so never "-0.00").
  static std::string ResultText(double value);

  // Takes what the window holds: the five boxes' texts in quantity order and the two
  // lists' choices (out of range ones keep the last good choice). Returns the first box
  // that does not hold a number, leaving every value as it was; nothing when all are read.
  std::optional<FinanceQuantity> Read(const Boxes& boxes, int frequency, int timing);

  // Computes one quantity from the values last read. A shown result is also the new value
  // (the two-decimal one); every other outcome leaves all values unchanged.
  FinanceOutcome Calculate(FinanceQuantity quantity);

  double Value(FinanceQuantity quantity) const;
  std::string Text(FinanceQuantity quantity) const;
  int Frequency() const { return frequency_; }
  int Timing() const { return timing_; }

  // The annual rate in percent the rate's search starts from; the user gives a new one
  // when the search fails.
  double rateGuess = 10.0;

  void Load(const platform::SettingsStore& store);
  void Save(platform::SettingsStore& store) const;
  bool visible = false;
  int left = -1;  // below 0: centred on the main window
  int top = -1;

 private:
  FinanceOutcome Show(FinanceQuantity quantity, double result);
  FinanceOutcome CalculateRate();

  std::array<double, kFinanceQuantityCount> values_{};
  int frequency_ = 4;  // monthly
  int timing_ = 0;     // end of period
};

}  // namespace orvella
