/*
 * Dispatches a confirmed analysis request to its command through a fixed table that pairs each
 * mode with a runner function. The whole run shares one evaluation budget, and x is restored when
 * it returns. RunAnalysis starts from kBadArgument, so a mode missing from the table comes back as
 * that failure. A failing command then has everything but its code wiped from the outcome.
 * ReportsFailures marks out the three root searches, which report "None" rather than fail.
 */
#include "graphing/analysis/run_analysis.h"

#include <array>

#include "engine/bound_variables.h"
#include "engine/evaluation_budget.h"
#include "graphing/analysis/integral_commands.h"
#include "graphing/analysis/point_commands.h"
#include "graphing/analysis/root_commands.h"
#include "graphing/analysis/value_table.h"

namespace orvella {
namespace {

using Runner = CalcError (*)(CCalcEngine&, const AnalysisRequest&, AnalysisOutcome&);

// Integrate, Area and Volume share one runner, which is given the whole request, mode included.
struct CommandRow {
  AnalysisMode mode;
  Runner run;
};

constexpr std::array<CommandRow, 13> kCommands{{
    {AnalysisMode::kDifferentiate, RunDifferentiate},
    {AnalysisMode::kTangent, RunTangent},
    {AnalysisMode::kIntegrate, RunTwoCurveIntegral},
    {AnalysisMode::kArea, RunTwoCurveIntegral},
    {AnalysisMode::kVolume, RunTwoCurveIntegral},
    {AnalysisMode::kCenterOfMass, RunCenterOfMass},
    {AnalysisMode::kIntersections, RunIntersections},
    {AnalysisMode::kZeros, RunZeros},
    {AnalysisMode::kExtrema, RunExtrema},
    {AnalysisMode::kAnalyze, RunAnalyze},
    {AnalysisMode::kArcLength, RunDerivativeIntegral},
    {AnalysisMode::kSurface, RunDerivativeIntegral},
    {AnalysisMode::kValueTable, RunValueTable},
}};

// The routines write x at every evaluation; the worksheet reads it afterwards.
class BoundXKeeper {
 public:
  // Saves x here and writes it back on destruction, so it is restored on every return path;
  // copying is deleted so only one restore can happen.
  BoundXKeeper() : saved_(BoundVariables()[kBoundX].value) {}
  ~BoundXKeeper() { BoundVariables()[kBoundX].value = saved_; }
  BoundXKeeper(const BoundXKeeper&) = delete;
  BoundXKeeper& operator=(const BoundXKeeper&) = delete;

 private:
  double saved_;
};

}  // namespace

AnalysisOutcome RunAnalysis(CCalcEngine& engine, const AnalysisRequest& request) {
  AnalysisOutcome outcome;
  outcome.code = kBadArgument;
  BoundXKeeper keeper;
  EvaluationBudgetScope budget;
  for (const CommandRow& command : kCommands) {
    // Every row is checked, and a mode that matches none keeps kBadArgument.
    if (command.mode == request.mode) outcome.code = command.run(engine, request, outcome);
  }
  // A failed command shows its failure and nothing else.
  if (outcome.code != kNoError) {
    // The code is kept aside because resetting the outcome would also reset it.
    const CalcError code = outcome.code;
    outcome = AnalysisOutcome{};
    outcome.code = code;
  }
  return outcome;
}

bool ReportsFailures(AnalysisMode mode) {
  return mode != AnalysisMode::kZeros && mode != AnalysisMode::kExtrema &&
         mode != AnalysisMode::kAnalyze;
}

}  // namespace orvella
