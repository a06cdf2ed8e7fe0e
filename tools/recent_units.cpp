/*
 * Maintains the recent units list. Add puts a new trimmed unit in front, and Assign rebuilds the
 * list from stored texts.
 */
#include "tools/recent_units.h"

#include <algorithm>

#include "engine/text_util.h"

namespace orvella {

void RecentUnits::Add(std::string_view unit) {
  unit = Trim(unit);
  if (unit.empty()) return;
  const bool listed = std::any_of(units_.begin(), units_.end(), [unit](const std::string& u) {
    return EqualsNoCase(u, unit);
  });
  if (listed) return;
  // Popping before inserting keeps the size at most kCapacity. The dropped entry is the oldest,
  // since new units always go in front.
  if (units_.size() >= static_cast<std::size_t>(kCapacity)) units_.pop_back();
  units_.insert(units_.begin(), std::string(unit));
}

void RecentUnits::Assign(const std::vector<std::string>& units) {
  units_.clear();
  for (const std::string& unit : units) {
    const std::string_view trimmed = Trim(unit);
    if (trimmed.empty()) continue;
    // Stops at capacity, so only the first kCapacity non-blank entries are kept.
    if (units_.size() >= static_cast<std::size_t>(kCapacity)) break;
    units_.emplace_back(trimmed);
  }
}

}  // namespace orvella
