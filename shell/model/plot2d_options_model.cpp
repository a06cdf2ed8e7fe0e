/*
 * Converts between a 2-D plot's settings and the "Plot Options" sheet's fields, checks those
 * fields, and writes them back to a plot or to the stored defaults. FieldsOfPlot fills the fields
 * from a plot. CheckPlotPage and CheckAxesPage each return the first problem they find, together
 * with the box that should take focus. ApplyPlotOptions and ApplyDataPlotOptions both copy fields
 * into plots through the shared ApplySettings; only ApplyPlotOptions also passes the range to
 * SetRange. The apply functions do no checking of their own, while SetPlotOptionsDefault runs
 * every check before it applies or writes anything.
 */
#include "shell/model/plot2d_options_model.h"

#include <algorithm>
#include <cmath>

#include "graphing/plot2d_defaults.h"

namespace orvella::shell {
namespace {

// Returning the optional directly lets each check hand back its problem in one line.
std::optional<PlotOptionsProblem> Problem(std::string_view message, PlotOptionsBox box) {
  return PlotOptionsProblem{std::string(message), box};
}

// PenOf and SetPen carry the same three pen properties in opposite directions.
PenFields PenOf(const CGraphBase& pen) { return {pen.Colour(), pen.Style(), pen.Width()}; }

void SetPen(const PenFields& fields, CGraphBase& pen) {
  pen.SetColour(fields.colour);
  pen.SetStyle(fields.style);
  pen.SetWidth(fields.width);
}

// A plot draws 10 to 10000 samples per graph; a negative count must never reach the
// sampler, which sizes its arrays by it.
std::int32_t DrawableSteps(double steps) {
  // The check earlier only turns away zero and NaN, so a negative or huge count arrives here and
  // is clamped, and the cast drops any fraction: 400.7 becomes 400.
  const double clamped =
      std::clamp(steps, static_cast<double>(kMinPlotSteps), static_cast<double>(kMaxPlotSteps));
  return static_cast<std::int32_t>(clamped);
}

// Everything but the range: what the table preview plot shares with the data plot.
void ApplySettings(const PlotOptionsFields& fields, CPlot2D& plot) {
  // A negative colour marks the automatic entry and is stored as the fixed automatic colour.
  plot.backColour = fields.backColour < 0 ? kAutomaticBackColour : fields.backColour;
  const std::int32_t steps = DrawableSteps(fields.steps);
  // Graphs are marked for resampling only when the count really changes, so pressing OK with the
  // same steps costs no resample.
  if (steps != plot.steps) {
    plot.steps = steps;
    for (const auto& graph : plot.Graphs()) graph->MarkNeedResample();
  }
  // Truncated as in CheckPlotPage, so 2.7 is stored as 2.
  plot.zoomFactor = std::trunc(fields.zoomFactor);
  CPlotAxes& axes = plot.axes;
  axes.axisType = fields.axisType;
  axes.boxed = fields.boxed;
  axes.showTicks = !fields.noTicks;
  axes.xTickInterval = fields.xTick;
  axes.yTickInterval = fields.yTick;
  axes.autoTicks = fields.autoTicks;
  axes.showArrows = fields.showArrows;
  axes.showGrid = fields.showGrid;
  axes.showLabels = fields.showLabels;
  SetPen(fields.axisPen, axes.axisPen);
  // The grid pen is copied so that its automatic colour can be replaced without touching the
  // caller's fields; the axis pen's colour goes through as it is.
  PenFields grid = fields.gridPen;
  if (grid.colour < 0) grid.colour = kAutomaticGridColour;
  SetPen(grid, axes.gridPen);
}

}  // namespace

// The data plot gets rangeEditable false, so the checks skip its range and the apply functions
// leave it alone. Colours are read as stored, so an automatic colour comes back as the concrete
// colour.
PlotOptionsFields FieldsOfPlot(const CPlot2D& plot, bool isDataPlot) {
  PlotOptionsFields fields;
  fields.backColour = plot.backColour;
  fields.steps = plot.steps;
  fields.zoomFactor = std::trunc(plot.zoomFactor);
  fields.xMin = plot.range.xMin;
  fields.xMax = plot.range.xMax;
  fields.yMin = plot.range.yMin;
  fields.yMax = plot.range.yMax;
  fields.rangeEditable = !isDataPlot;
  const CPlotAxes& axes = plot.axes;
  fields.axisType = axes.axisType;
  fields.boxed = axes.boxed;
  fields.noTicks = !axes.showTicks;
  fields.xTick = axes.xTickInterval;
  fields.yTick = axes.yTickInterval;
  fields.autoTicks = axes.autoTicks;
  fields.showArrows = axes.showArrows;
  fields.showGrid = axes.showGrid;
  fields.showLabels = axes.showLabels;
  fields.axisPen = PenOf(axes.axisPen);
  fields.gridPen = PenOf(axes.gridPen);
  return fields;
}

std::optional<PlotOptionsProblem> CheckPlotPage(const PlotOptionsFields& fields) {
  if (fields.rangeEditable) {
    // Written as !(max > min) so that NaN fails too; equal bounds such as 5 and 5 are also
    // rejected.
    if (!(fields.xMax > fields.xMin)) return Problem(kInvalidIntervalMessage, PlotOptionsBox::XMin);
    if (!(fields.yMax > fields.yMin)) return Problem(kInvalidIntervalMessage, PlotOptionsBox::YMin);
  }
  // Only zero and NaN are refused here; a negative count passes and is clamped when applied.
  if (fields.steps == 0 || std::isnan(fields.steps)) {
    return Problem(kPlotInvalidParameterMessage, PlotOptionsBox::Steps);
  }
  // Only whole factors are offered; one below 1 would turn Zoom In into a zoom out.
  if (!(std::trunc(fields.zoomFactor) > 0)) {
    return Problem(kPlotInvalidParameterMessage, PlotOptionsBox::ZoomFactor);
  }
  return std::nullopt;
}

std::optional<PlotOptionsProblem> CheckAxesPage(const PlotOptionsFields& fields) {
  // The negated form also rejects NaN as well as zero and negative intervals.
  if (!(fields.xTick > 0)) return Problem(kPlotInvalidParameterMessage, PlotOptionsBox::XTick);
  if (!(fields.yTick > 0)) return Problem(kPlotInvalidParameterMessage, PlotOptionsBox::YTick);
  return std::nullopt;
}

std::optional<PlotOptionsProblem> CheckPlotOptions(const PlotOptionsFields& fields) {
  // The first problem wins, so the Plot page's problems are shown before those of the Axes page.
  if (auto problem = CheckPlotPage(fields)) return problem;
  return CheckAxesPage(fields);
}

void ApplyPlotOptions(const PlotOptionsFields& fields, CPlot2D& plot) {
  ApplySettings(fields, plot);
  if (fields.rangeEditable) plot.SetRange(fields.xMin, fields.xMax, fields.yMin, fields.yMax);
}

void ApplyDataPlotOptions(const PlotOptionsFields& fields, CPlot2D& dataPlot,
                          CPlot2D& previewPlot) {
  ApplySettings(fields, dataPlot);
  // The preview plot gets the same settings but keeps its own range, because ApplySettings never
  // touches the range.
  ApplySettings(fields, previewPlot);
}

std::optional<PlotOptionsProblem> SetPlotOptionsDefault(const PlotOptionsFields& fields,
                                                        CPlot2D& defaults,
                                                        platform::SettingsStore& store,
                                                        std::string_view section) {
  // Nothing is written to the plot or the store when a check fails.
  if (auto problem = CheckPlotOptions(fields)) return problem;
  PlotOptionsFields withRange = fields;
  // The data plot's defaults keep the range boxes' values too, though they are disabled.
  withRange.rangeEditable = true;
  ApplyPlotOptions(withRange, defaults);
  // The record is written only after the fields have been applied to it, so the store gets the
  // clamped steps and the truncated zoom factor.
  WritePlotDefaults(store, section, defaults);
  return std::nullopt;
}

}  // namespace orvella::shell
