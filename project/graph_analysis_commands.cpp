/*
 * Connects the graph-analysis menu rows and dialog models to the project document. A command is
 * enabled only while the selection is a 2-D graph whose index lies inside the function plot. A
 * confirmed dialog builds an AnalysisRequest, RunAnalysis computes it on the document's engine,
 * and Present puts the outcome into the project as a graph, a table or a report.
 */
#include "project/graph_analysis_commands.h"

#include <utility>

#include "engine/calc_engine.h"
#include "graphing/analysis/derived_graphs.h"
#include "graphing/analysis/run_analysis.h"
#include "platform/prompter.h"
#include "project/my_document.h"

namespace orvella {
namespace {

// The selected 2-D graph; null while the selection is something else.
const CGraph2D* SelectedGraph(const CMyDocument& document) {
  const DocumentSelection& selection = document.Selection();
  if (selection.kind != ItemKind::Graph2D) return nullptr;
  const CPlot2D& plot = document.FunctionPlot();
  // A selection index past the plot's graphs counts as no selection, so a stale index does not
  // reach Graph.
  if (selection.index < 0 || selection.index >= plot.GraphCount()) return nullptr;
  return &plot.Graph(selection.index);
}

void Present(CMyDocument& document, AnalysisOutcome outcome, ResultsWindow& window) {
  // A graph takes precedence over a table, and a report is shown only when neither is present; the
  // bool that AddGraph or AddTable returns is discarded.
  if (outcome.graph) {
    document.AddGraph(ItemKind::Graph2D, std::move(outcome.graph));
  } else if (outcome.table) {
    document.AddTable(std::move(outcome.table));
  } else {
    // The report is kept in the document first and then shown from there.
    document.Report() = std::move(outcome.report);
    ShowResults(document, window, document.Report());
  }
}

void RunConfirmed(CMyDocument& document, const AnalysisRequest& request,
                  platform::Prompter& prompter, ResultsWindow& window) {
  AnalysisOutcome outcome = RunAnalysis(document.Engine(), request);
  if (outcome.code != kNoError) {
    // Modes for which ReportsFailures is false drop the error without a message; in either case
    // nothing is added.
    if (ReportsFailures(request.mode)) prompter.Inform(CCalcEngine::ErrorText(outcome.code));
    return;
  }
  Present(document, std::move(outcome), window);
}

template <typename Model>
FieldCheck Confirm(CMyDocument& document, const Model& model, platform::Prompter& prompter,
                   ResultsWindow& window) {
  FieldCheck check = model.Confirm(document.Engine());
  // A failed check returns before the request is built, so the project is untouched.
  if (!check.Passed()) return check;
  const AnalysisRequest request = model.Request();
  // The row count is kept before the run, so it stays even when the run then fails.
  if (request.mode == AnalysisMode::kValueTable) document.valueTableSteps = request.rows;
  RunConfirmed(document, request, prompter, window);
  return check;
}

}  // namespace

const GraphAnalysisCommand* FindGraphAnalysisCommand(int id) {
  // A linear scan over the 14 rows, in which the first matching id wins.
  for (const GraphAnalysisCommand& command : kGraphAnalysisCommands) {
    if (command.id == id) return &command;
  }
  return nullptr;
}

bool GraphAnalysisEnabled(const CMyDocument& document) {
  return SelectedGraph(document) != nullptr;
}

std::optional<AnalysisMode> AnalysisDialogFor(const CMyDocument& document, int commandId) {
  const GraphAnalysisCommand* command = FindGraphAnalysisCommand(commandId);
  if (command == nullptr || !GraphAnalysisEnabled(document)) return std::nullopt;
  // Draw Derivative's row has no mode, so it yields none here too.
  return command->mode;
}

AnalysisContext MakeAnalysisContext(CMyDocument& document, double pointerX) {
  const DocumentSelection& selection = document.Selection();
  // This is -1 when anything other than a 2-D graph is selected.
  const int selected = selection.kind == ItemKind::Graph2D ? selection.index : -1;
  // The name check captures the document by reference and reports whether a data table already has
  // that name.
  return {document.FunctionPlot(), selected, pointerX, document.valueTableSteps,
          [&document](std::string_view name) { return document.Tables().IndexOf(name) >= 0; }};
}

FieldCheck ConfirmAnalysisDialog(CMyDocument& document, const CPointDialogModel& model,
                                 platform::Prompter& prompter, ResultsWindow& window) {
  return Confirm(document, model, prompter, window);
}

FieldCheck ConfirmAnalysisDialog(CMyDocument& document, const CTwoCurveDialogModel& model,
                                 platform::Prompter& prompter, ResultsWindow& window) {
  return Confirm(document, model, prompter, window);
}

FieldCheck ConfirmAnalysisDialog(CMyDocument& document, const COneCurveDialogModel& model,
                                 platform::Prompter& prompter, ResultsWindow& window) {
  return Confirm(document, model, prompter, window);
}

void DrawDerivative(CMyDocument& document, platform::Prompter& prompter) {
  const CGraph2D* graph = SelectedGraph(document);
  // Non-rectangular graphs and an empty selection return without a message.
  if (graph == nullptr || graph->Type() != GraphType2D::kRectangular) return;
  std::unique_ptr<CGraph2D> derivative;
  if (MakeDerivativeGraph(*graph, derivative) != kNoError) {
    prompter.Inform(kNotDifferentiableMessage);
    return;
  }
  document.AddGraph(ItemKind::Graph2D, std::move(derivative));
}

}  // namespace orvella
