// The number format page of the options sheet: format type, places, input base and angle
// mode, with the sample the page shows, applied to the worksheet's engine on OK.
#pragma once

#include <string>

#include "engine/number_format.h"

namespace orvella {
class CCalcEngine;
namespace platform {
class SettingsStore;
}
}  // namespace orvella

namespace orvella::shell {

inline constexpr double kNumberFormatSample = 123456789;
inline constexpr int kMaxPagePlaces = 15;

// The base radio buttons: Decimal, Hexadecimal, Octal, Binary, Other.
enum class BaseChoice { Decimal, Hexadecimal, Octal, Binary, Other };

struct NumberFormatPageModel {
  NumberFormatType type = NumberFormatType::General;
  int places = 5;
  BaseChoice baseChoice = BaseChoice::Decimal;
  int otherBase = 10;  // used with Other
  int angleMode = 1;   // 0 degrees, 1 radians, 2 gradians

  static NumberFormatPageModel From(const CCalcEngine& engine);
  // 123456789 as the chosen format and places print it.
  std::string Sample() const;
  // The base the choice stands for, clamped to 2..36.
  int Base() const;
  void Apply(CCalcEngine& engine, platform::SettingsStore& store) const;
};

}  // namespace orvella::shell
