// "graph EXPRESSION COMMAND": the graph analysis for scripts. The options fill the
// analysis dialog of the command as a user would, so that its checks and messages apply,
// and the command's report, tangent or value table is printed.
#include <array>
#include <optional>
#include <string>

#include "cli/graph_output.h"
#include "cli/subcommands.h"
#include "cli/typed_number.h"
#include "engine/calc_engine.h"
#include "graphing/analysis/one_curve_dialog_model.h"
#include "graphing/analysis/point_dialog_model.h"
#include "graphing/analysis/run_analysis.h"
#include "graphing/analysis/two_curve_dialog_model.h"
#include "graphing/plot2d.h"

namespace orvella::cli {
namespace {

struct GraphCommand {
  std::string_view option;
  AnalysisMode mode;
  bool takesValue;  // Y2, X or the table's rows
};

// Each command is an option of its own; ChosenCommand refuses more than one. takesValue makes the
// parser require a value, as in "--area=x-axis".
constexpr std::array<GraphCommand, 13> kGraphCommands{{
    {"--analyze", AnalysisMode::kAnalyze, false},
    {"--zeros", AnalysisMode::kZeros, false},
    {"--extrema", AnalysisMode::kExtrema, false},
    {"--integrate", AnalysisMode::kIntegrate, true},
    {"--area", AnalysisMode::kArea, true},
    {"--intersections", AnalysisMode::kIntersections, true},
    {"--volume", AnalysisMode::kVolume, true},
    {"--center", AnalysisMode::kCenterOfMass, true},
    {"--arc-length", AnalysisMode::kArcLength, false},
    {"--surface", AnalysisMode::kSurface, false},
    {"--derivative-at", AnalysisMode::kDifferentiate, true},
    {"--tangent-at", AnalysisMode::kTangent, true},
    {"--table", AnalysisMode::kValueTable, true},
}};

constexpr std::array<AcceptedOption, 4> kIntervalOptions{
    {{"--from", true}, {"--to", true}, {"--steps", true}, {"--accuracy", true}}};

// Built at compile time: the four interval options first, then each command with its takesValue,
// 17 entries in all.
constexpr std::array<AcceptedOption, kGraphCommands.size() + kIntervalOptions.size()>
AcceptedGraphOptions() {
  std::array<AcceptedOption, kGraphCommands.size() + kIntervalOptions.size()> options{};
  std::size_t i = 0;
  for (const AcceptedOption& option : kIntervalOptions) options[i++] = option;
  for (const GraphCommand& command : kGraphCommands) {
    options[i++] = {command.option, command.takesValue};
  }
  return options;
}

constexpr auto kGraphOptions = AcceptedGraphOptions();

// The function plot's default range serves the point commands when no interval is given.
constexpr double kDefaultFrom = -10.0;
constexpr double kDefaultTo = 10.0;

// What the user typed for the dialog, the command's value included.
struct GraphInputs {
  std::string expression;
  std::string value;
  double from = kDefaultFrom;
  double to = kDefaultTo;
  std::optional<double> steps;
  std::optional<double> accuracy;
};

struct Confirmed {
  FieldCheck check;
  AnalysisRequest request;
};

// The request is taken only when the check passes; otherwise it stays default-constructed and must
// not be run.
template <typename Model>
Confirmed ConfirmModel(const Model& model, CCalcEngine& engine) {
  Confirmed confirmed{model.Confirm(engine), {}};
  if (confirmed.check.Passed()) confirmed.request = model.Request();
  return confirmed;
}

void FillInterval(IntervalFields& fields, const GraphInputs& inputs) {
  if (inputs.steps) fields.steps = *inputs.steps;
  if (inputs.accuracy) fields.accuracy = *inputs.accuracy;
}

// An interval end or a point: a number or an expression such as pi/2.
std::optional<double> EvaluateInput(CCalcEngine& engine, const std::string& text,
                                    std::string& error) {
  // The engine is shared with later calls, and each call replaces its expression. Evaluation
  // happens only after a clean parse, and the evaluation error is checked afterwards.
  engine.SetExpression(text);
  CalcError code = engine.Parse();
  const double value = code == kNoError ? engine.Evaluate() : 0.0;
  if (code == kNoError) code = engine.EvaluationError();
  if (code != kNoError) {
    error = CCalcEngine::ErrorText(code);
    return std::nullopt;
  }
  return value;
}

// `number` is the point X, or the value table's rows.
Confirmed FillDialog(const GraphCommand& command, const GraphInputs& inputs, double number,
                     CCalcEngine& engine) {
  CPlot2D plot;
  // Only the x range comes from the inputs; the y range keeps the plot's default.
  plot.range = {inputs.from, inputs.to, plot.range.yMin, plot.range.yMax};
  const AnalysisContext context{plot, -1, number, kDefaultValueTableSteps, {}};
  // kOneCurve leaves the switch and uses the one-curve model below.
  switch (ModeInfo(command.mode).dialog) {
    case AnalysisDialog::kPoint: {
      CPointDialogModel model(command.mode, context);
      model.expression = inputs.expression;
      model.x = number;
      return ConfirmModel(model, engine);
    }
    case AnalysisDialog::kTwoCurve: {
      CTwoCurveDialogModel model(command.mode, context, engine);
      model.y1 = inputs.expression;
      model.y2 = inputs.value;
      FillInterval(model.fields, inputs);
      return ConfirmModel(model, engine);
    }
    case AnalysisDialog::kOneCurve:
      break;
  }
  COneCurveDialogModel model(command.mode, context, engine);
  model.SelectExpression(inputs.expression);
  FillInterval(model.fields, inputs);
  // For --table the evaluated N replaces the steps, so it overrides --steps.
  if (model.IsValueTable()) model.fields.steps = number;
  return ConfirmModel(model, engine);
}

// Checked in this order: error, then tangent graph, then value table, and otherwise the report.
CommandOutcome Printed(const AnalysisOutcome& outcome, const OutputSettings& settings) {
  if (outcome.code != kNoError) return AnalysisFailed(CCalcEngine::ErrorText(outcome.code));
  if (outcome.graph) return Succeeded(TangentOutput(*outcome.graph, settings));
  if (outcome.table) return Succeeded(ValueTableOutput(*outcome.table, settings));
  return Succeeded(ReportOutput(outcome.report, settings));
}

const GraphCommand* ChosenCommand(const CommandLine& line, std::string& error) {
  const GraphCommand* chosen = nullptr;
  // Every command is scanned so that a second one is caught; the message names the earlier one in
  // table order and the later one.
  for (const GraphCommand& command : kGraphCommands) {
    if (!line.Has(command.option)) continue;
    if (chosen != nullptr) {
      error = "graph runs one command, not " + std::string(chosen->option) + " and " +
              std::string(command.option);
      return nullptr;
    }
    chosen = &command;
  }
  if (chosen == nullptr) error = "graph needs a command, such as --zeros or --area=x-axis";
  return chosen;
}

// Reads --from, --to, --steps and --accuracy; the interval is required except by the point
// commands. Returns the message of bad usage, empty when all could be read.
std::string ReadInterval(const CommandLine& line, const GraphCommand& command,
                         const OutputSettings& settings, CCalcEngine& engine, GraphInputs& inputs) {
  // The point commands (--derivative-at, --tangent-at) may omit --from and --to and keep -10 to
  // 10; all others need both.
  const bool needsInterval = ModeInfo(command.mode).dialog != AnalysisDialog::kPoint;
  for (auto [option, end] : {std::pair{"--from", &inputs.from}, std::pair{"--to", &inputs.to}}) {
    const std::optional<std::string> text = line.Value(option);
    if (!text) {
      if (needsInterval) return std::string(option) + " is required";
      continue;
    }
    std::string error;
    // Interval ends are evaluated as expressions such as pi/2, while steps and accuracy are read
    // only as plain numbers.
    const std::optional<double> value = EvaluateInput(engine, *text, error);
    if (!value) return std::string(option) + ": " + error;
    *end = *value;
  }
  for (auto [option, field] :
       {std::pair{"--steps", &inputs.steps}, std::pair{"--accuracy", &inputs.accuracy}}) {
    const std::optional<std::string> text = line.Value(option);
    if (!text) continue;
    *field = ReadFiniteNumber(*text, settings.convention.decimalPoint);
    if (!*field) return std::string(option) + " must be a number: " + *text;
  }
  return {};
}

CommandOutcome RunGraph(const CommandLine& line, const OutputSettings& settings) {
  if (line.Positional().size() != 1) {
    return BadUsage("graph takes one expression, not " + std::to_string(line.Positional().size()));
  }
  std::string error;
  const GraphCommand* command = ChosenCommand(line, error);
  if (command == nullptr) return BadUsage(error);
  CCalcEngine engine;
  // Set before any evaluation, so the results follow the chosen format.
  engine.ResultFormat() = settings.format;
  GraphInputs inputs;
  inputs.expression = line.Positional().front();
  // Commands without a value store "", so inputs.value is empty for them.
  inputs.value = line.Value(command->option).value_or("");
  if (error = ReadInterval(line, *command, settings, engine, inputs); !error.empty()) {
    return BadUsage(error);
  }
  double number = 0.0;
  // Only these three read their value as a number, for example "--tangent-at=pi/2"; the curve
  // commands pass it as Y2 text.
  const bool numericValue = command->mode == AnalysisMode::kDifferentiate ||
                            command->mode == AnalysisMode::kTangent ||
                            command->mode == AnalysisMode::kValueTable;
  if (numericValue) {
    const std::optional<double> value = EvaluateInput(engine, inputs.value, error);
    if (!value) return BadUsage(std::string(command->option) + ": " + error);
    number = *value;
  }
  const Confirmed confirmed = FillDialog(*command, inputs, number, engine);
  // A failed dialog check is an analysis failure (status 1), not bad usage.
  if (!confirmed.check.Passed()) return AnalysisFailed(confirmed.check.message);
  return Printed(RunAnalysis(engine, confirmed.request), settings);
}

// Appended to AnalysisUsageText last, following the order of kSubcommands.
constexpr Subcommand kGraph{
    "graph",
    "  graph EXPRESSION --from=A --to=B [--steps=N] [--accuracy=D] COMMAND\n"
    "      the graph analysis of y = EXPRESSION on [A, B]; COMMAND is one of --analyze,\n"
    "      --zeros, --extrema, --integrate=Y2, --area=Y2, --intersections=Y2,\n"
    "      --volume=Y2, --center=Y2 (Y2 an expression or x-axis), --arc-length,\n"
    "      --surface, --derivative-at=X, --tangent-at=X (the line over [A, B], by\n"
    "      default [-10, 10]) or --table=N (N rows, printed as CSV); N steps of the\n"
    "      root search (default 200), D decimal places of accuracy (default 5);\n"
    "      an EXPRESSION that starts with '-' goes in parentheses\n",
    kGraphOptions, RunGraph};

}  // namespace

const Subcommand& GraphSubcommand() { return kGraph; }

}  // namespace orvella::cli
