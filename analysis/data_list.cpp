/*
 * Keeps a list's values in a vector where slot 0 stays 0 and the user's values sit in slots 1..n,
 * and checks every row-based edit against that layout. Single-value edits tell the extremes cache
 * which value left and which came in, with NaN for the missing side, so the finite range stays
 * current without a rescan. Resizing, restoring and sorting invalidate the cache instead. The
 * edits mark the item modified; RestoreSlots, which loads the stored form, does not.
 */
#include "analysis/data_list.h"

#include <algorithm>
#include <limits>

#include "analysis/item_limits.h"
#include "analysis/value_order.h"
#include "engine/calc_engine.h"

namespace orvella {
namespace {

// The other side of an appended, inserted or removed value.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// ValidRow also rejects row 0, so the reserved slot never reads out as a user value.
double CDataList::Value(int row) const { return ValidRow(row) ? values_[row] : 0.0; }

void CDataList::SetValue(int row, double value) {
  if (!ValidRow(row)) return;
  // The cache is told the old value before it is overwritten; with the order swapped it would be
  // given the new value twice.
  extremes_.Replace(values_[row], value);
  values_[row] = value;
  SetModified(true);
}

bool CDataList::Append(double value) {
  if (Count() >= kMaxItemRows) return false;
  values_.push_back(value);
  // NaN as the old value tells the cache that nothing left the list.
  extremes_.Replace(kNoValue, value);
  SetModified(true);
  return true;
}

bool CDataList::SetCount(int count) {
  if (count < 0 || count > kMaxItemRows) return false;
  // The +1 keeps slot 0: count 3 gives four slots, with values in 1..3; growing pads with 0,
  // shrinking drops from the end.
  values_.resize(static_cast<std::size_t>(count) + 1, 0.0);
  extremes_.Invalidate();
  SetModified(true);
  return true;
}

bool CDataList::RestoreSlots(std::vector<double> slots) {
  // The empty check must come first, because size() - 1 on an empty vector would wrap around to a
  // huge unsigned value.
  if (slots.empty() || slots.size() - 1 > static_cast<std::size_t>(kMaxItemRows)) return false;
  // Whatever was stored, slot 0 is forced back to 0 to keep the reserved-slot rule.
  slots[0] = 0.0;
  values_ = std::move(slots);
  extremes_.Invalidate();
  return true;
}

bool CDataList::InsertRow(int row) {
  if (!ValidRow(row) || Count() >= kMaxItemRows) return false;
  // Inserting at begin() + row shifts old value `row` and all after it up one slot: row 1 of [0,
  // a, b] gives [0, 0, a, b].
  values_.insert(values_.begin() + row, 0.0);
  extremes_.Replace(kNoValue, 0.0);
  SetModified(true);
  return true;
}

bool CDataList::DeleteRow(int row) {
  if (!ValidRow(row)) return false;
  extremes_.Replace(values_[row], kNoValue);
  values_.erase(values_.begin() + row);
  SetModified(true);
  return true;
}

void CDataList::CopyFrom(const CDataList& other) {
  values_ = other.values_;
  extremes_ = other.extremes_;
  SetModified(true);
}

CalcError CDataList::Transform(CCalcEngine& engine) {
  for (int row = 1; row <= Count(); ++row) {
    double result = engine.EvaluateAt(values_[row]);
    // The engine's error is checked after each value, so a failing result is neither stored nor
    // given to the cache.
    if (engine.EvaluationError() != kNoError) return engine.EvaluationError();
    extremes_.Replace(values_[row], result);
    values_[row] = result;
    SetModified(true);
  }
  return kNoError;
}

CalcError CDataList::Sort(bool descending, int /*keyColumn*/) {
  // Starting at begin() + 1 keeps the reserved 0 out of the ordering.
  std::sort(values_.begin() + 1, values_.end(),
            [descending](double a, double b) { return SortsBefore(a, b, descending); });
  // Equal values of either sign may now come in another order.
  extremes_.Invalidate();
  SetModified(true);
  return kNoError;
}

}  // namespace orvella
