#include "analysis/value_extremes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

namespace orvella {
namespace {

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// What becomes of one cached extreme; `beyond(a, b)` is true when a lies strictly outside b.
enum class Side { kKept, kMoved, kLost };

template <typename Beyond>
Side UpdateSide(double extreme, double before, double after, Beyond beyond) {
  // A value strictly beyond every other one is the extreme, wherever its row.
  if (std::isfinite(after) && beyond(after, extreme)) return Side::kMoved;
  // The extreme (or the first of its equals) may have left: only a rescan knows.
  if (std::isfinite(before) && before == extreme) return Side::kLost;
  // An equal of the other sign might come first in row order.
  if (std::isfinite(after) && after == extreme && !SameBits(after, extreme)) return Side::kLost;
  return Side::kKept;
}

}  // namespace

std::optional<ValueRange> ScanFiniteRange(const std::vector<double>& slots) {
  std::optional<ValueRange> found;
  for (std::size_t row = 1; row < slots.size(); ++row) {
    const double value = slots[row];
    if (!std::isfinite(value)) continue;
    if (!found) {
      found = ValueRange{value, value};
    } else {
      found->min = std::min(found->min, value);
      found->max = std::max(found->max, value);
    }
  }
  return found;
}

std::optional<ValueRange> ExtremesCache::Get(const std::vector<double>& slots) const {
  if (!known_) {
    range_ = ScanFiniteRange(slots);
    known_ = true;
  }
  return range_;
}

void ExtremesCache::Replace(double before, double after) {
  if (!known_ || SameBits(before, after)) return;
  if (!range_) {
    // Before, no value counted; now at most the new one does.
    if (std::isfinite(after)) range_ = ValueRange{after, after};
    return;
  }
  const Side low = UpdateSide(range_->min, before, after, std::less<double>());
  const Side high = UpdateSide(range_->max, before, after, std::greater<double>());
  if (low == Side::kLost || high == Side::kLost) {
    known_ = false;
    return;
  }
  if (low == Side::kMoved) range_->min = after;
  if (high == Side::kMoved) range_->max = after;
}

}  // namespace orvella
