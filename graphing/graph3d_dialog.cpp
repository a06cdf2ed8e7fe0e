/*
 * Fills the 3-D graph dialog's fields from a graph or the template, checks them for OK or "Set As
 * Default", and writes them back through the graph's setters. FieldsOfGraph turns the graph's
 * radian angles into degrees and ApplyGraph3DFields turns them back, so a round trip keeps the
 * values up to rounding. ConfirmGraph3DDialog checks the expression before CheckRanges, so an
 * empty or unparsable expression is reported first, and the memory note comes only once every
 * check has passed.
 */
#include "graphing/graph3d_dialog.h"

#include "engine/graph_expression.h"
#include "engine/text_util.h"
#include "graphing/plot3d_defaults.h"
#include "platform/settings_keys.h"

namespace orvella {

namespace {

// The note shows only for a resolution strictly above this: 76 shows it, 75 does not.
constexpr int kMemoryNoteResolution = 75;
constexpr const char* kMemoryNote =
    "Obtaining this high resolution requires a significant amount of memory. You should "
    "have no more than a few such high-resolution 3-D plots in one project.";

DialogProblem Problem(const char* message, Graph3DControl focus) { return {message, focus}; }

void ShowMemoryNoteOnce(const Graph3DDialogFields& fields, platform::SettingsStore& settings,
                        platform::Prompter& prompter) {
  const platform::SettingKey& confirmed = platform::Setting("Plot3D", "ResConfirm");
  // The resolution is tested first, so a low resolution never reads the settings store.
  if (fields.resolution <= kMemoryNoteResolution) return;
  // A nonzero stored value means the note was already shown; it is written only after Inform, so
  // the note appears once per settings store.
  if (platform::ReadIntSetting(settings, confirmed) != 0) return;
  prompter.Inform(kMemoryNote);
  platform::WriteIntSetting(settings, confirmed, 1);
}

}  // namespace

Graph3DDialogFields FieldsOfGraph(const CGraph3D& graph) {
  Graph3DDialogFields f;
  f.expression = graph.Expression();
  f.xMin = graph.XMin();
  f.xMax = graph.XMax();
  f.yMin = graph.YMin();
  f.yMax = graph.YMax();
  f.zMin = graph.ZMin();
  f.zMax = graph.ZMax();
  f.autoSize = graph.AutoSize();
  f.lineColour = graph.Colour();
  f.fillColour = graph.FillColour();
  f.lightColour = graph.LightColour();
  f.fillStyle = graph.FillStyle();
  f.resolution = graph.Resolution();
  // The graph keeps angles in radians; the dialog shows degrees, so pi/3 is shown as 60.
  f.viewThetaDegrees = graph.ViewTheta() * kDegreesPerRadian;
  f.viewPhiDegrees = graph.ViewPhi() * kDegreesPerRadian;
  f.viewMu = graph.ViewMu();
  f.lightThetaDegrees = graph.LightTheta() * kDegreesPerRadian;
  f.lightPhiDegrees = graph.LightPhi() * kDegreesPerRadian;
  f.lightMu = graph.LightMu();
  return f;
}

Graph3DDialogFields FieldsForNewGraph(const CGraph3D& graphTemplate) {
  Graph3DDialogFields f = FieldsOfGraph(graphTemplate);
  // Only the expression is cleared; every other field comes from the template.
  f.expression.clear();
  return f;
}

std::optional<DialogProblem> CheckRanges(const Graph3DDialogFields& f) {
  // Written so that a NaN fails too.
  constexpr const char* kBadDomain = "The domain you've entered is invalid";
  // Equal bounds fail as well, since xMax must be strictly greater: xMin = xMax = 2 fails. The
  // focus goes to the lower bound of the axis that failed.
  if (!(f.xMax > f.xMin)) return Problem(kBadDomain, Graph3DControl::XMin);
  if (!(f.yMax > f.yMin)) return Problem(kBadDomain, Graph3DControl::YMin);
  if (!(f.zMax > f.zMin)) return Problem("The range you've entered is invalid", Graph3DControl::ZMin);
  if (!(f.viewMu > 0)) return Problem("Invalid parameter", Graph3DControl::ViewMu);
  if (!(f.lightMu > 0)) return Problem("Invalid parameter", Graph3DControl::LightMu);
  return std::nullopt;
}

std::optional<DialogProblem> ConfirmGraph3DDialog(const Graph3DDialogFields& fields,
                                                  CCalcEngine& engine,
                                                  platform::SettingsStore& settings,
                                                  platform::Prompter& prompter) {
  // A text of only spaces trims to empty and counts as missing; the parser gets the trimmed text.
  const std::string_view expression = Trim(fields.expression);
  if (expression.empty()) return Problem("Required field missing", Graph3DControl::Expression);
  // Only x and y are switched on, and the message is the engine's own text for the code.
  if (CalcError code = ParseGraphExpression(engine, expression, {kBoundX, kBoundY})) {
    return DialogProblem{CCalcEngine::ErrorText(code), Graph3DControl::Expression};
  }
  if (auto problem = CheckRanges(fields)) return problem;
  ShowMemoryNoteOnce(fields, settings, prompter);
  return std::nullopt;
}

void ApplyGraph3DFields(const Graph3DDialogFields& f, CGraph3D& graph) {
  // The stored expression is the trimmed one.
  graph.SetExpression(Trim(f.expression));
  graph.SetXRange(f.xMin, f.xMax);
  graph.SetYRange(f.yMin, f.yMax);
  graph.SetZRange(f.zMin, f.zMax);
  graph.SetColour(f.lineColour);
  graph.SetFillColour(f.fillColour);
  graph.SetLightColour(f.lightColour);
  graph.SetFillStyle(f.fillStyle);
  graph.SetResolution(f.resolution);
  graph.SetAutoSize(f.autoSize);
  graph.SetViewTheta(f.viewThetaDegrees * kRadiansPerDegree);
  graph.SetViewPhi(f.viewPhiDegrees * kRadiansPerDegree);
  graph.SetViewMu(f.viewMu);
  graph.SetLight(f.lightThetaDegrees * kRadiansPerDegree, f.lightPhiDegrees * kRadiansPerDegree,
                 f.lightMu);
}

std::unique_ptr<CGraph3D> MakeGraph3D(const Graph3DDialogFields& fields) {
  auto graph = std::make_unique<CGraph3D>();
  // The constructor's defaults are then overwritten by every field.
  ApplyGraph3DFields(fields, *graph);
  return graph;
}

std::optional<DialogProblem> SetGraph3DDefault(const Graph3DDialogFields& fields,
                                               CGraph3D& graphTemplate,
                                               platform::SettingsStore& settings) {
  // No expression checks here; on a failure neither the template nor the settings change.
  if (auto problem = CheckRanges(fields)) return problem;
  // The template has no expression of its own: a new graph starts with an empty one.
  Graph3DDialogFields values = fields;
  // Keeping the template's expression makes the apply below a no-op for it.
  values.expression = graphTemplate.Expression();
  ApplyGraph3DFields(values, graphTemplate);
  // Written after the apply, so the settings get the new values.
  WriteGraph3DTemplate(settings, graphTemplate);
  return std::nullopt;
}

}  // namespace orvella
