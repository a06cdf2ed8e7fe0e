/*
 * Holds the dialog's state apart from the fit until Apply. Each parameter's entry keeps the exact
 * value, the text first shown and the text now in the field. Iteration texts are kept per method.
 * Rows map onto entries through the current page, so every per-row call goes through EntryOfRow,
 * which returns null past the last parameter. Apply writes flags, values, the method and any valid
 * iteration limits back into the fit.
 */
#include "analysis/initial_values_model.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "analysis/nonlinear_fit.h"
#include "engine/text_util.h"

namespace orvella {
namespace {

std::optional<int> WholeNumber(std::string_view text) {
  // Trimming first lets " 50 " read as 50. strtol skips leading blanks but would stop at trailing
  // ones and fail the end check.
  const std::string trimmed(Trim(text));
  if (trimmed.empty()) return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(trimmed.c_str(), &end, 10);
  // The parse must consume the whole text, so "12.5" or "50x" is refused.
  if (end != trimmed.c_str() + trimmed.size()) return std::nullopt;
  // The range is checked on the long before the narrowing cast to int.
  if (value < kMinFitIterationLimit || value > kMaxFitIterationLimit) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

InitialValuesModel::InitialValuesModel(const NonlinearFit& fit) : method_(fit.Method()) {
  for (const FitMethodName& name : kFitMethodNames) {
    // Every method's limit is loaded, not only the chosen one's, so switching the method shows
    // that method's own limit.
    iterationTexts_[FitMethodIndex(name.method)] = std::to_string(fit.IterationLimit(name.method));
  }
  for (int i = 0; i < fit.ParameterCount(); ++i) {
    Entry entry;
    entry.name = fit.ParameterName(i);
    entry.value = fit.InitialValue(i);
    // shownText is remembered so that Apply can tell an untouched field from an edited one.
    entry.shownText = PrintGeneral(entry.value, 6);
    entry.valueText = entry.shownText;
    entry.autoValue = fit.IsAuto(i);
    entry.constant = fit.IsConstant(i);
    parameters_.push_back(std::move(entry));
  }
}

int InitialValuesModel::PageCount() const {
  // The division rounds up, with never fewer than one page: 0 or 20 parameters give 1 page, and 21
  // give 2.
  return std::max(1, (ParameterCount() + kInitialValueRows - 1) / kInitialValueRows);
}

// std::clamp needs its lower bound at or below the upper one, which holds because PageCount() is
// at least 1.
void InitialValuesModel::ShowPage(int page) { page_ = std::clamp(page, 0, PageCount() - 1); }

InitialValuesModel::Entry* InitialValuesModel::EntryOfRow(int row) {
  // The lookup is shared with the const overload; casting away const is sound because this object
  // is non-const.
  return const_cast<Entry*>(std::as_const(*this).EntryOfRow(row));
}

const InitialValuesModel::Entry* InitialValuesModel::EntryOfRow(int row) const {
  if (row < 0 || row >= kInitialValueRows) return nullptr;
  // For example, page 1, row 3 stands for parameter 23.
  const int index = page_ * kInitialValueRows + row;
  return index < ParameterCount() ? &parameters_[index] : nullptr;
}

InitialValueRow InitialValuesModel::Row(int row) const {
  const Entry* entry = EntryOfRow(row);
  if (entry == nullptr) return {};
  return InitialValueRow{true,          entry->name,      entry->valueText,
                         !entry->autoValue, entry->autoValue, entry->constant};
}

void InitialValuesModel::SetAuto(int row, bool checked) {
  if (Entry* entry = EntryOfRow(row)) {
    entry->autoValue = checked;
    // Checking either box clears the other; unchecking leaves both off.
    entry->constant = false;
  }
}

void InitialValuesModel::SetConstant(int row, bool checked) {
  if (Entry* entry = EntryOfRow(row)) {
    entry->constant = checked;
    entry->autoValue = false;
  }
}

void InitialValuesModel::SetValueText(int row, std::string text) {
  if (Entry* entry = EntryOfRow(row)) entry->valueText = std::move(text);
}

void InitialValuesModel::Apply(NonlinearFit& fit) const {
  // Stops at the shorter count, so a fit whose parameter count differs from the model's is never
  // indexed past its end.
  for (int i = 0; i < ParameterCount() && i < fit.ParameterCount(); ++i) {
    const Entry& entry = parameters_[i];
    fit.SetAuto(i, entry.autoValue);
    fit.SetConstant(i, entry.constant);
    // Texts are compared, not values, so typing back exactly the shown text counts as unedited.
    const bool edited = entry.valueText != entry.shownText;
    fit.SetInitialValue(i, edited ? std::strtod(entry.valueText.c_str(), nullptr) : entry.value);
  }
  fit.SetMethod(method_);
  for (const FitMethodName& name : kFitMethodNames) {
    const std::string& text = iterationTexts_[FitMethodIndex(name.method)];
    // Text that fails WholeNumber leaves that method's stored limit as it was.
    if (std::optional<int> limit = WholeNumber(text)) fit.SetIterationLimit(name.method, *limit);
  }
}

}  // namespace orvella
