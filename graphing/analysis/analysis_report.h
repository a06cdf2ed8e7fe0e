// The rows the graph-analysis reports are made of: the curves and the interval they were
// asked for, counts that read "None" when nothing was found, and points in the current
// number format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/number_format.h"
#include "worksheet/result_report.h"

namespace orvella {

class CCalcEngine;

// "[%g, %g]" of the interval's ends.
std::string IntervalText(double min, double max);

// "y = " expression and "Interval: " of the one-curve reports.
void AddCurveRows(CResultReport& report, std::string_view expression, double min, double max);
// "y1 = ", "y2 = " and the interval of the two-curve reports, under the label they have
// always been stored with ("Inverval: ").
void AddTwoCurveRows(CResultReport& report, std::string_view y1, std::string_view y2, double min,
                     double max);

// An integer row with the count, or the text "None" for none.
void AddCountRow(CResultReport& report, std::string_view label, std::size_t count);

// A text row without a label holding "(x = <x>, y = <y>)".
void AddPointRow(CResultReport& report, const CNumberFormat& format, double x, double y);

// A point for every x: (x, f(x)) with f the expression parsed in the engine now. A failing
// evaluation shows the value the engine left.
void AddPointRows(CResultReport& report, CCalcEngine& engine, const std::vector<double>& xs);

}  // namespace orvella
