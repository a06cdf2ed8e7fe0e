// The finance box's rules without its window. Expected values from the annuity formulas
// worked independently (closed forms and a bisection for the rate).
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/fake/memory_settings_store.h"
#include "tools/finance_box_model.h"

namespace orvella {
namespace {

using Kind = FinanceOutcome::Kind;
using Q = FinanceQuantity;
using Boxes = FinanceBoxModel::Boxes;

constexpr int kMonthly = 4;
constexpr int kQuarterly = 2;

// Boxes in the window's order: present value, future value, rate %, years, payment.
struct CalculationCase {
  Boxes boxes;
  int frequency;
  int timing;
  Q quantity;
  const char* expected;
};

TEST(FinanceBoxModelTest, CalculatesEachQuantity) {
  const CalculationCase cases[] = {
      {{"1000", "0", "12", "1", "0"}, kMonthly, 0, Q::kPayment, "-88.85"},
      {{"0", "0", "12", "1", "-88.85"}, kMonthly, 0, Q::kPresentValue, "1000.01"},
      {{"1000", "0", "12", "1", "-88.85"}, kMonthly, 0, Q::kFutureValue, "0.02"},
      {{"1000", "0", "12", "0", "-88.85"}, kMonthly, 0, Q::kDuration, "1.00"},
      {{"1000", "0", "0", "1", "-88.85"}, kMonthly, 0, Q::kAnnualRate, "12.00"},
      // Payments at the beginning of each quarter.
      {{"0", "0", "8", "5", "-500"}, kQuarterly, 1, Q::kFutureValue, "12391.66"},
  };
  for (const CalculationCase& c : cases) {
    FinanceBoxModel model;
    ASSERT_FALSE(model.Read(c.boxes, c.frequency, c.timing).has_value());
    const FinanceOutcome outcome = model.Calculate(c.quantity);
    EXPECT_EQ(outcome.kind, Kind::kShown) << c.expected;
    EXPECT_EQ(outcome.text, c.expected);
    // The value kept is the one shown, not the full one.
    EXPECT_EQ(model.Value(c.quantity), std::strtod(c.expected, nullptr)) << c.expected;
  }
}

TEST(FinanceBoxModelTest, ResultsShowTwoDecimalsAndZeroWithoutSign) {
  const std::pair<double, const char*> cases[] = {
      {-88.848788, "-88.85"}, {1234.5, "1234.50"}, {0.0, "0"},
      {-0.004, "0"},  // would read "-0.00"
      {0.004, "0"},   {-0.006, "-0.01"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FinanceBoxModel::ResultText(value), text);
}

TEST(FinanceBoxModelTest, BoxWithoutNumberIsNamedAndNothingIsRead) {
  FinanceBoxModel model;
  ASSERT_FALSE(model.Read({"1", "2", "3", "4", "5"}, kMonthly, 0).has_value());
  EXPECT_EQ(model.Read({"7", "2", "x", "", "5"}, 0, 1), Q::kAnnualRate);
  EXPECT_EQ(model.Value(Q::kPresentValue), 1.0);
  EXPECT_EQ(model.Frequency(), kMonthly);
  EXPECT_EQ(model.Timing(), 0);
}

TEST(FinanceBoxModelTest, NonFiniteResultIsInvalidAndKeepsTheValue) {
  FinanceBoxModel model;
  // No interest and no payment: the duration is a division by zero.
  ASSERT_FALSE(model.Read({"1000", "0", "0", "3", "0"}, kMonthly, 0).has_value());
  FinanceOutcome outcome = model.Calculate(Q::kDuration);
  EXPECT_EQ(outcome.kind, Kind::kInvalid);
  EXPECT_EQ(outcome.text, kInvalidInputsMessage);
  EXPECT_EQ(model.Value(Q::kDuration), 3.0);
  // Nothing at all to pay back: not a number rather than infinite.
  ASSERT_FALSE(model.Read({"0", "0", "0", "3", "0"}, kMonthly, 0).has_value());
  EXPECT_EQ(model.Calculate(Q::kDuration).kind, Kind::kInvalid);
  // Zero periods: the payment divides by zero.
  ASSERT_FALSE(model.Read({"1000", "0", "0", "0", "0"}, kMonthly, 0).has_value());
  EXPECT_EQ(model.Calculate(Q::kPayment).kind, Kind::kInvalid);
}

TEST(FinanceBoxModelTest, RateAsksForGuessOrFindsNone) {
  FinanceBoxModel model;
  // Nothing paid: the search has a flat function and cannot converge.
  ASSERT_FALSE(model.Read({"1000", "0", "5", "1", "0"}, kMonthly, 0).has_value());
  FinanceOutcome outcome = model.Calculate(Q::kAnnualRate);
  EXPECT_EQ(outcome.kind, Kind::kNeedsGuess);
  EXPECT_EQ(outcome.text, kNewGuessPrompt);
  EXPECT_EQ(model.Value(Q::kAnnualRate), 5.0);

  // Paying back less than borrowed: the rate that fits is negative.
  ASSERT_FALSE(model.Read({"1000", "0", "5", "1", "-80"}, kMonthly, 0).has_value());
  outcome = model.Calculate(Q::kAnnualRate);
  EXPECT_EQ(outcome.kind, Kind::kNoRate);
  EXPECT_EQ(outcome.text, kNoRateMessage);
  EXPECT_EQ(model.Value(Q::kAnnualRate), 5.0);
}

TEST(FinanceBoxModelTest, PositionAndVisibilityAreStored) {
  platform::MemorySettingsStore store;
  FinanceBoxModel model;
  model.Load(store);
  EXPECT_EQ(model.left, -1);
  EXPECT_FALSE(model.visible);
  model.left = 300;
  model.top = 40;
  model.visible = true;
  model.Save(store);
  FinanceBoxModel reread;
  reread.Load(store);
  EXPECT_EQ(reread.left, 300);
  EXPECT_EQ(reread.top, 40);
  EXPECT_TRUE(reread.visible);
}

}  // namespace
}  // namespace orvella
