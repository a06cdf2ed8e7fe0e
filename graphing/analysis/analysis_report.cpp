/*
 * Builds the rows of the analysis reports from a CResultReport's text and integer rows. Intervals
 * print with 6 significant digits. Points are evaluated in the engine's current expression and
 * formatted in its result format.
 */
#include "graphing/analysis/analysis_report.h"

#include "engine/calc_engine.h"
#include "engine/text_util.h"

namespace orvella {

std::string IntervalText(double min, double max) {
  // For example, 0 and 3.14159265 give "[0, 3.14159]".
  return "[" + PrintGeneral(min, 6) + ", " + PrintGeneral(max, 6) + "]";
}

void AddCurveRows(CResultReport& report, std::string_view expression, double min, double max) {
  report.AddText("y = ", std::string(expression));
  report.AddText("Interval: ", IntervalText(min, max));
}

void AddTwoCurveRows(CResultReport& report, std::string_view y1, std::string_view y2, double min,
                     double max) {
  report.AddText("y1 = ", std::string(y1));
  report.AddText("y2 = ", std::string(y2));
  report.AddText("Inverval: ", IntervalText(min, max));
}

void AddCountRow(CResultReport& report, std::string_view label, std::size_t count) {
  // Zero becomes the text "None" rather than an integer row of 0.
  if (count == 0) {
    report.AddText(std::string(label), "None");
  } else {
    report.AddInteger(std::string(label), static_cast<double>(count));
  }
}

void AddPointRow(CResultReport& report, const CNumberFormat& format, double x, double y) {
  report.AddText("", FormatPoint(format, x, y));
}

void AddPointRows(CResultReport& report, CCalcEngine& engine, const std::vector<double>& xs) {
  // Each y is computed from the expression already parsed in the engine, so the caller must parse
  // it before this call.
  for (double x : xs) AddPointRow(report, engine.ResultFormat(), x, engine.EvaluateAt(x));
}

}  // namespace orvella
