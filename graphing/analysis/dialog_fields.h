// What the three analysis dialogs check alike when OK is pressed, and the engine settings
// two of them store: the messages, the box each message focuses, the expression test and
// the interval fields.
#pragma once

#include <string>
#include <string_view>

namespace orvella {

class CCalcEngine;

inline constexpr std::string_view kExpressionMissingMessage =
    "Please select or enter an expression of x";
inline constexpr std::string_view kSameEquationsMessage = "The two equations must be different";
inline constexpr std::string_view kInvalidParameterMessage = "Invalid parameter";
inline constexpr std::string_view kRequiredFieldMessage = "Required field missing";
// The rows a value table may have are bounded by what a data table holds.
inline constexpr std::string_view kValueTableRowsMessage = "A value table has 1 to 1000000 rows";

// The dialog boxes a failed check puts the focus on.
enum class AnalysisField {
  kNone,
  kExpression,  // the point and one-curve dialogs' "Equation"
  kY1,
  kY2,
  kX,
  kMin,
  kMax,
  kSteps,
  kAccuracy,
  kTableName,
};

// The outcome of OK: an empty message when the dialog may close.
struct FieldCheck {
  std::string message;
  AnalysisField field = AnalysisField::kNone;

  bool Passed() const { return message.empty(); }
};

inline FieldCheck Passed() { return {}; }
inline FieldCheck Refused(std::string_view message, AnalysisField field) {
  return {std::string(message), field};
}

// A trimmed expression must be non-empty and pass the graph-expression test for x with the
// project engine (its message otherwise). With `xAxisAllowed`, "x-axis" in any letter case
// passes as it is.
FieldCheck CheckCurveExpression(CCalcEngine& engine, std::string_view expression, bool xAxisAllowed,
                                AnalysisField field);

// Min, Max, Steps and Accuracy as the interval dialogs hold them.
struct IntervalFields {
  double min = 0.0;
  double max = 0.0;
  double steps = 0.0;
  double accuracy = 0.0;
};

// The fields start from the function plot's x range and the engine's steps and accuracy.
IntervalFields InitialIntervalFields(double xMin, double xMax, const CCalcEngine& engine);

// Steps in (0, 1e30] and accuracy >= 0, else "Invalid parameter". Min and Max are used as
// entered, in either order, but must be numbers.
FieldCheck CheckIntervalFields(const IntervalFields& fields);

// Steps clamped to 1..10000 become the engine's steps; an accuracy outside 0..16 is read
// as 2, and the tolerance follows it.
void StoreSolverSettings(const IntervalFields& fields, CCalcEngine& engine);

// True for "x-axis" in any letter case, blanks around it ignored.
bool IsXAxisEntry(std::string_view text);

}  // namespace orvella
