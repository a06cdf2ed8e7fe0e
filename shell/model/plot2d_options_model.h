// The "Plot Options" sheet of a 2-D plot: the "Plot" page (background, steps, zoom factor,
// range) and the "Axes" page (axis type, box, ticks, arrows, grid, labels, pens). The same
// fields serve the function plot and the data plot; the data plot's range follows its data,
// and what OK gives it the table preview plot gets too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "graphing/plot2d.h"

namespace orvella::platform {
class SettingsStore;
}

namespace orvella::shell {

inline constexpr std::string_view kInvalidIntervalMessage = "The interval you've entered is invalid";
inline constexpr std::string_view kPlotInvalidParameterMessage = "Invalid parameter";
// What the automatic entries of the colour pickers stand for.
inline constexpr std::int32_t kAutomaticBackColour = 0xffffff;
inline constexpr std::int32_t kAutomaticGridColour = 0xe6e6e6;

enum class PlotOptionsBox { None, XMin, YMin, Steps, ZoomFactor, XTick, YTick };

struct PlotOptionsProblem {
  std::string message;
  PlotOptionsBox focus = PlotOptionsBox::None;
};

struct PenFields {
  std::int32_t colour = 0;  // -1: automatic
  std::int32_t style = 0;
  std::int32_t width = 1;
};

struct PlotOptionsFields {
  // Plot page
  std::int32_t backColour = kAutomaticBackColour;
  double steps = 400;
  double zoomFactor = 2;
  double xMin = -10, xMax = 10, yMin = -10, yMax = 10;
  bool rangeEditable = true;  // false for the data plot
  // Axes page
  AxisType axisType = AxisType::kNormal;
  bool boxed = false;
  bool noTicks = false;
  double xTick = 1, yTick = 1;
  bool autoTicks = true;
  bool showArrows = true;
  bool showGrid = true;
  bool showLabels = true;
  PenFields axisPen;
  PenFields gridPen{kAutomaticGridColour, 2, 1};
};

PlotOptionsFields FieldsOfPlot(const CPlot2D& plot, bool isDataPlot);

// The "Plot" page's checks: the range (when it can be edited), then steps and zoom factor.
std::optional<PlotOptionsProblem> CheckPlotPage(const PlotOptionsFields& fields);
// The "Axes" page's check: both tick intervals positive.
std::optional<PlotOptionsProblem> CheckAxesPage(const PlotOptionsFields& fields);
// Both pages, "Plot" first.
std::optional<PlotOptionsProblem> CheckPlotOptions(const PlotOptionsFields& fields);

// OK: the fields into the plot, the range through SetRange when it can be edited. Steps are
// kept to the sample counts a plot can draw.
void ApplyPlotOptions(const PlotOptionsFields& fields, CPlot2D& plot);
// The data plot's OK: its settings follow to the table preview plot, whose range stays.
void ApplyDataPlotOptions(const PlotOptionsFields& fields, CPlot2D& dataPlot,
                          CPlot2D& previewPlot);

// "Set As Default": both pages' checks, then the fields into the defaults record of the plot
// and the record into its section (Plot2DDef or PlotDataDef).
std::optional<PlotOptionsProblem> SetPlotOptionsDefault(const PlotOptionsFields& fields,
                                                        CPlot2D& defaults,
                                                        platform::SettingsStore& store,
                                                        std::string_view section);

}  // namespace orvella::shell
