// The unit converter's categories in list order, and the units each fixed category offers.
// The last two categories have no fixed units: they list the user conversions' units and
// the recently used units.
#pragma once

#include <span>
#include <string_view>

namespace orvella {

inline constexpr int kUnitCategoryCount = 17;
inline constexpr int kUserDefinedCategory = 15;
inline constexpr int kRecentlyUsedCategory = 16;

struct UnitCategory {
  std::string_view name;
  std::span<const std::string_view> units;  // empty for the two last categories
};

std::span<const UnitCategory> UnitCategories();

}  // namespace orvella
