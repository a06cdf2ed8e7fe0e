// The "Solve" page of the options sheet: the interval, precision and steps a new solver
// model starts with. The page checks nothing: an interval with min >= max only means that
// new models keep -1E300 .. 1E300.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "project/document_settings.h"

namespace orvella::platform {
class SettingsStore;
}

namespace orvella::shell {

class SolveOptionsModel {
 public:
  explicit SolveOptionsModel(const SolverModelDefaults& defaults);

  // "Default interval:" as the fields show them ("%.15g" with the expression's decimal
  // point) and take them back: a text that starts no number is refused and the value kept.
  std::string MinText() const;
  std::string MaxText() const;
  bool SetMinText(std::string_view text);
  bool SetMaxText(std::string_view text);

  // "Default precision:" (decimal places) and "Default steps:".
  std::int32_t decimalPlaces;
  std::int32_t steps;

  double Min() const { return min_; }
  double Max() const { return max_; }

  // OK: the document's defaults and SolverModel/Min, Max, Steps and DecimalPlaces.
  void Apply(SolverModelDefaults& defaults, platform::SettingsStore& store) const;

 private:
  double min_;
  double max_;
};

}  // namespace orvella::shell
