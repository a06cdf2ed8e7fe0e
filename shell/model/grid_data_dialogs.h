// The models of the Data menu's dialogs on the selected item: "Fill Data" and "Transform
// data" (one expression applied to every value) and the table's "Sort".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/calc_error.h"

namespace orvella {
class CCalcEngine;
class CDataItem;
class CDataTable;
}  // namespace orvella

namespace orvella::shell {

inline constexpr std::string_view kExpressionMissing = "Please enter an expression.";
inline constexpr std::string_view kExpressionInvalid = "The expression you've entered is invalid.";
inline constexpr std::string_view kFillQuestion =
    "This will replace the existing data values with the specified value.  Continue?";
inline constexpr std::string_view kTransformQuestion =
    "This will replace the existing data with the transformed data.  Continue?";
inline constexpr std::string_view kSortColumnOnlyWarning =
    "Sorting only the selected column will cause the data columns to be non-synchronous.  Do "
    "not select this option if you have paired data values.";

// Fill and Transform are one operation: every value v becomes the expression at x = v (a
// Fill text without x fills with a constant).
struct ValueExpressionModel {
  bool transform = false;  // "Transform data"; otherwise "Fill Data"
  std::string text;

  std::string_view Title() const { return transform ? "Transform data" : "Fill Data"; }
  std::string_view Question() const { return transform ? kTransformQuestion : kFillQuestion; }
  // Parses the text into the engine; the message that keeps the dialog open, or empty.
  std::string_view Check(CCalcEngine& engine) const;
};

// After a successful Check and the user's Yes: the walk over the item's values, which
// stops at the first evaluation error with the values so far replaced.
CalcError ApplyValueExpression(CDataItem& item, CCalcEngine& engine);

struct SortTableModel {
  std::vector<std::string> columnNames;  // "Sort by"
  int keyColumn = 0;                     // 0-based; the first column preselected
  bool descending = false;
  bool selectedColumnOnly = false;

  static SortTableModel For(const CDataTable& table, bool descending);
  // The whole table by the key column, or the key column alone; a table whose columns
  // differ in length is left as it is (code 15, no message).
  CalcError Apply(CDataTable& table) const;
};

}  // namespace orvella::shell
