// The document's side of graph analysis: the "2D Plot" menu's analysis commands with
// their enabling rule, the three dialogs' models built from the project, and what their OK
// and Draw Derivative do to the project: a warning, a report in the results display, or a
// graph or a value table added through the item commands.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "graphing/analysis/analysis_context.h"
#include "graphing/analysis/dialog_fields.h"
#include "graphing/analysis/one_curve_dialog_model.h"
#include "graphing/analysis/point_dialog_model.h"
#include "graphing/analysis/two_curve_dialog_model.h"
#include "project/show_results.h"

namespace orvella {

class CMyDocument;
namespace platform {
class Prompter;
}

// "Analyze..." shares its id with the data-analysis "Analyze", which runs the graph
// analysis while a 2-D graph is selected.
inline constexpr int kAnalyzeCommand = 32863;
inline constexpr int kDrawDerivativeCommand = 32832;

struct GraphAnalysisCommand {
  int id;
  std::string_view label;
  // The mode of the dialog the command opens; none for Draw Derivative, which opens none.
  std::optional<AnalysisMode> mode;
};

// In the order of the "2D Plot" menu.
inline constexpr std::array<GraphAnalysisCommand, 14> kGraphAnalysisCommands{{
    {kAnalyzeCommand, "Analyze...", AnalysisMode::kAnalyze},
    {32794, "Integrate...", AnalysisMode::kIntegrate},
    {32795, "Differentiate...", AnalysisMode::kDifferentiate},
    {32822, "Draw Tangent...", AnalysisMode::kTangent},
    {kDrawDerivativeCommand, "Draw Derivative", std::nullopt},
    {32791, "Find Zeros...", AnalysisMode::kZeros},
    {32792, "Find Extrema...", AnalysisMode::kExtrema},
    {32796, "Find Intersections...", AnalysisMode::kIntersections},
    {32797, "Find Area...", AnalysisMode::kArea},
    {32986, "Find Arc Length...", AnalysisMode::kArcLength},
    {32987, "Find Surface Area...", AnalysisMode::kSurface},
    {32985, "Find Volume of Revolution...", AnalysisMode::kVolume},
    {32988, "Find Center of Mass...", AnalysisMode::kCenterOfMass},
    {32821, "Value Table...", AnalysisMode::kValueTable},
}};

// The row of a command id; null for an id that is not a graph-analysis command.
const GraphAnalysisCommand* FindGraphAnalysisCommand(int id);

// Every graph-analysis command is enabled only while a 2-D graph is selected.
bool GraphAnalysisEnabled(const CMyDocument& document);

// The mode of the analysis dialog that the command opens for the current selection; none
// for other commands, for Draw Derivative, and while no 2-D graph is selected (then
// "Analyze" belongs to the statistics of a table or list).
std::optional<AnalysisMode> AnalysisDialogFor(const CMyDocument& document, int commandId);

// The dialogs start from the function plot, its selected graph, the last pointer x over
// the plot (world units) and the project's value-table steps. The document must outlive
// the context.
AnalysisContext MakeAnalysisContext(CMyDocument& document, double pointerX);

// OK of each dialog: when the model's checks pass, the command runs and the result goes
// to the project; the returned check is then passed and the dialog closes. Otherwise the
// check names the message to show and the box to focus, and nothing has changed. An engine
// failure of the command is shown through the prompter as a warning (Find Zeros, Find
// Extrema and Analyze report "None" instead); reports go to the results display; a tangent
// is added as a 2-D graph and a value table as a data table, each after the overwrite
// confirmation of the item commands. Value Table also keeps its row count as the
// project's value-table steps.
FieldCheck ConfirmAnalysisDialog(CMyDocument& document, const CPointDialogModel& model,
                                 platform::Prompter& prompter, ResultsWindow& window);
FieldCheck ConfirmAnalysisDialog(CMyDocument& document, const CTwoCurveDialogModel& model,
                                 platform::Prompter& prompter, ResultsWindow& window);
FieldCheck ConfirmAnalysisDialog(CMyDocument& document, const COneCurveDialogModel& model,
                                 platform::Prompter& prompter, ResultsWindow& window);

// Draw Derivative: for a selected rectangular graph, adds its derivative as a 2-D graph, or
// shows "The function is not differentiable". Anything else selected: nothing happens.
void DrawDerivative(CMyDocument& document, platform::Prompter& prompter);

}  // namespace orvella
