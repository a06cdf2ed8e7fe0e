// The smallest and largest finite value of a column, kept up to date as single values
// change so that a plot can refit after a cell edit without reading the whole column.
#pragma once

#include <optional>
#include <vector>

namespace orvella {

struct ValueRange {
  double min = 0.0;
  double max = 0.0;
};

// Over the finite values of slots 1..n, as one pass from row 1 down finds them (of equal
// values the first one wins, which only tells +0 from -0); none without a finite value.
std::optional<ValueRange> ScanFiniteRange(const std::vector<double>& slots);

// The result of ScanFiniteRange, cached. Updates that cannot be answered exactly from the
// cached pair alone drop it, and the next Get rescans.
class ExtremesCache {
 public:
  std::optional<ValueRange> Get(const std::vector<double>& slots) const;
  // One value changed from `before` to `after`; a NaN stands for no value on either side
  // (an appended or inserted value, a removed one).
  void Replace(double before, double after);
  void Invalidate() { known_ = false; }

 private:
  mutable bool known_ = false;
  mutable std::optional<ValueRange> range_;
};

}  // namespace orvella
