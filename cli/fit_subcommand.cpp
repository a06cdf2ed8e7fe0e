// "fit FILE --linear=MODEL" and "fit FILE --model=EQUATION": the regressions of a table.
#include <array>

#include "analysis/fit_weights.h"
#include "analysis/linear_fit.h"
#include "analysis/linear_models.h"
#include "analysis/nonlinear_fit.h"
#include "cli/data_file.h"
#include "cli/named_choices.h"
#include "cli/nonlinear_fit_options.h"
#include "cli/subcommands.h"
#include "engine/text_util.h"

namespace orvella::cli {
namespace {

// All seven take a value, none optionally, so both "--linear=quadratic" and "--linear quadratic"
// work.
constexpr std::array<AcceptedOption, 7> kFitOptions{{
    {"--linear", true},
    {"--model", true},
    {"--method", true},
    {"--start", true},
    {"--constant", true},
    {"--iterations", true},
    {"--weights", true},
}};

// ChoiceNames lists them in this order in the error message.
constexpr std::array<NamedChoice<FitWeights>, 3> kWeightChoices{{
    {"relative", FitWeights::kRelative},
    {"none", FitWeights::kNone},
    {"column", FitWeights::kColumn},
}};

// Without --weights the default is relative with no error; a non-empty error means the choice is
// refused.
struct WeightsChoice {
  FitWeights weights = FitWeights::kRelative;
  std::string error;  // why the choice cannot be had
};

// --weights, checked against the table: column weights need the errors in a third column.
WeightsChoice ChooseWeights(const CommandLine& line, const CDataTable& table) {
  // The last --weights given wins.
  const std::optional<std::string> name = line.Value("--weights");
  if (!name) return {};
  const auto weights = FindChoice<FitWeights>(kWeightChoices, *name);
  if (!weights) {
    return {FitWeights::kRelative, "unknown weights: " + *name + " (one of " +
                                       ChoiceNames<FitWeights>(kWeightChoices) + ")"};
  }
  // Needs the loaded table, so ChooseWeights must run after LoadTable.
  if (*weights == FitWeights::kColumn && !table.HasErrorColumn()) {
    return {*weights, "--weights=column needs a third column with the errors of y"};
  }
  return {*weights, {}};
}

// Refused together with --linear; see CheckFitKind.
constexpr std::array<std::string_view, 4> kNonlinearOnlyOptions = {"--method", "--start",
                                                                   "--constant", "--iterations"};

// "Straight" of "Straight line": what a user types.
std::string_view ShortName(const LinearModel& model) {
  // Text up to the first blank; a name without a blank comes back whole.
  const std::string_view full = model.name;
  return full.substr(0, full.find(' '));
}

// A model by its name or the name's first word, letter case aside.
const LinearModel* FindLinearModelByName(std::string_view name) {
  for (const LinearModel& model : kLinearModels) {
    // Compares the full name or its first word, letter case aside; the first model in
    // kLinearModels order that matches wins.
    if (EqualsNoCase(model.name, name) || EqualsNoCase(ShortName(model), name)) return &model;
  }
  return nullptr;
}

// "straight, logarithmic, ...": the names as the usage lists them.
std::string LinearModelNames() {
  std::string names;
  for (const LinearModel& model : kLinearModels) {
    if (!names.empty()) names += ", ";
    // ASCII lowercasing: 'A' (65) plus 32 gives 'a' (97); other characters pass unchanged.
    for (char c : ShortName(model)) names += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  }
  return names;
}

CommandOutcome RunLinearFit(const std::string& modelName, FitWeights weights,
                            const CDataTable& table, const OutputSettings& settings) {
  const LinearModel* model = FindLinearModelByName(modelName);
  if (model == nullptr) {
    // An unknown model is bad usage (status 2), while a fit that fails is an analysis failure
    // (status 1).
    return BadUsage("unknown linear model: " + modelName + " (one of " + LinearModelNames() + ")");
  }
  LinearFit fit(table);
  fit.SetModel(model->code);
  fit.SetWeights(weights);
  CResultReport report;
  // On an error the partly filled report is dropped and only the error text is returned.
  if (CalcError code = fit.Run(report, settings.format); code != kNoError) {
    return AnalysisFailed(ErrorText(code));
  }
  // What the fitted graph carries as its result.
  report.resultText = "Linear fit - " + std::string(model->name) + " of " + table.Name();
  return Succeeded(ReportOutput(report, settings));
}

CommandOutcome RunNonlinearFit(const CommandLine& line, FitWeights weights,
                               const CDataTable& table, const OutputSettings& settings) {
  // The dereference holds because RunFit reaches here only without --linear, and CheckFitKind then
  // ensures --model is present.
  const FitModelChoice choice = ChooseFitModel(*line.Value("--model"));
  if (choice.equation.empty()) return BadUsage("--model needs an equation or a model name");
  NonlinearFit fit;
  if (CalcError code = fit.SetEquation(choice.equation); code != kNoError) {
    return AnalysisFailed(ErrorText(code));
  }
  fit.SetModelName(choice.name);
  // --start, --constant, --iterations and --method are applied after the equation is set and
  // before the table, reading numbers in the chosen convention.
  if (std::string error = ApplyFitOptions(line, settings.convention, fit); !error.empty()) {
    return BadUsage(error);
  }
  fit.SetTable(&table);
  fit.SetWeights(weights);
  if (CalcError code = fit.Run(); code != kNoError) return AnalysisFailed(ErrorText(code));
  CResultReport report;
  fit.FillReport(report, settings.format);
  return Succeeded(ReportOutput(report, settings));
}

// Exactly one of the two kinds of fit, and the nonlinear options only with --model.
std::string CheckFitKind(const CommandLine& line) {
  const bool linear = line.Has("--linear");
  // Equal when both or neither are given; either case is refused.
  if (linear == line.Has("--model")) return "fit needs either --linear or --model";
  for (std::string_view option : kNonlinearOnlyOptions) {
    if (linear && line.Has(option)) return std::string(option) + " needs --model";
  }
  return {};
}

CommandOutcome RunFit(const CommandLine& line, const OutputSettings& settings) {
  // Exactly one data file; anything else is reported with the count that was given.
  if (line.Positional().size() != 1) return WrongFileCount("fit", 1, line.Positional().size());
  if (std::string error = CheckFitKind(line); !error.empty()) return BadUsage(error);
  CDataTable table;
  // The file's numbers are read with the convention's decimal point, so with --decimal-comma "1,5"
  // is one and a half.
  if (std::string error =
          LoadTable(line.Positional().front(), settings.convention.decimalPoint, table);
      !error.empty()) {
    return BadUsage(error);
  }
  const WeightsChoice weights = ChooseWeights(line, table);
  if (!weights.error.empty()) return BadUsage(weights.error);
  // --linear chooses the linear fit; otherwise CheckFitKind has ensured --model.
  if (auto model = line.Value("--linear")) {
    return RunLinearFit(*model, weights.weights, table, settings);
  }
  return RunNonlinearFit(line, weights.weights, table, settings);
}

// The usage text is also appended to AnalysisUsageText, in subcommand order.
constexpr Subcommand kFit{
    "fit",
    "  fit FILE --linear=MODEL [--weights=relative|none|column]\n"
    "      linear regression; MODEL: straight, logarithmic, exponential, power,\n"
    "      quadratic, cubic or quartic\n"
    "  fit FILE --model=EQUATION|NAME [--start=a=1,b=2] [--constant=b]\n"
    "          [--iterations=N] [--method=lm|trust-region]\n"
    "      nonlinear regression of y = EQUATION, or of a built-in model by its name\n"
    "      (\"Power curve\"); --start gives starting values, --constant holds\n"
    "      parameters at them, --iterations limits the iterations (1 to 10000,\n"
    "      default 100; 1000 with --method=trust-region)\n"
    "      --weights: relative (the default, as the desktop program fits) weighs each\n"
    "      point by sigma = 5% of |y| unless a third column gives its error, which\n"
    "      favours points near y = 0; none is ordinary unweighted least squares;\n"
    "      column takes the third column as sigma. The report names the weights.\n",
    kFitOptions, RunFit};

}  // namespace

const Subcommand& FitSubcommand() { return kFit; }

}  // namespace orvella::cli
