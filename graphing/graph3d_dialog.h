// The model of the "Add 3D Graph" dialog, also shown by "Graph Properties..." of a 3-D
// graph: its fields in the units the dialog shows (angles in degrees), the checks of OK
// and "Set As Default" in their order, and applying the fields through the graph's setters.
// The desktop program binds its widgets to it; the model holds every rule.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/calc_engine.h"
#include "graphing/graph3d.h"
#include "platform/prompter.h"
#include "platform/settings_store.h"

namespace orvella {

inline constexpr double kDegreesPerRadian = 57.29577951308232;
inline constexpr double kRadiansPerDegree = 0.017453292519943295;

// The controls a failed check puts the focus on.
enum class Graph3DControl { Expression, XMin, YMin, ZMin, ViewMu, LightMu };

struct DialogProblem {
  std::string message;
  Graph3DControl focus = Graph3DControl::Expression;
};

struct Graph3DDialogFields {
  std::string expression;
  double xMin = -3, xMax = 3, yMin = -3, yMax = 3, zMin = -3, zMax = 3;
  bool autoSize = true;
  std::int32_t lineColour = 0;  // -1: the picker's automatic entry
  std::int32_t fillColour = 0;
  std::int32_t lightColour = 0;
  std::int32_t fillStyle = kFillLitWithGrid;
  int resolution = kDefaultResolution;
  double viewThetaDegrees = 60, viewPhiDegrees = 60, viewMu = 1000;
  double lightThetaDegrees = 60, lightPhiDegrees = 60, lightMu = 1000;
};

// The dialog filled from a graph, its expression included; "Add 3D Graph" fills it from
// the template and empties the expression.
Graph3DDialogFields FieldsOfGraph(const CGraph3D& graph);
Graph3DDialogFields FieldsForNewGraph(const CGraph3D& graphTemplate);

// The checks from the domain on: the domains, the range, the two distances. The first
// failure, or nothing.
std::optional<DialogProblem> CheckRanges(const Graph3DDialogFields& fields);

// OK: the expression is required and must parse with only x and y on (the engine's own
// message otherwise), then CheckRanges. Once all pass, a resolution above 75 shows the
// memory note the first time on this installation (Plot3D/ResConfirm).
std::optional<DialogProblem> ConfirmGraph3DDialog(const Graph3DDialogFields& fields,
                                                  CCalcEngine& engine,
                                                  platform::SettingsStore& settings,
                                                  platform::Prompter& prompter);

// Through the setters, in the dialog's order, so the graph's flags say what to redo.
void ApplyGraph3DFields(const Graph3DDialogFields& fields, CGraph3D& graph);
// A new graph with its own defaults and then the fields applied.
std::unique_ptr<CGraph3D> MakeGraph3D(const Graph3DDialogFields& fields);

// "Set As Default": CheckRanges, then the fields applied to the template and the template
// written to the settings. The failure, or nothing.
std::optional<DialogProblem> SetGraph3DDefault(const Graph3DDialogFields& fields,
                                               CGraph3D& graphTemplate,
                                               platform::SettingsStore& settings);

}  // namespace orvella
