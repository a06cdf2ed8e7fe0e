/*
 * Runs the nonlinear fit command on either side of its dialogs. BeginNonlinearFit checks the
 * selected table and hands back a NonlinearFit set up with the stored method and the clamped
 * iteration limit. The dialogs work on that object, and FinishNonlinearFit takes it back together
 * with the chosen model. Finish writes the recent models and the method into the settings before
 * it fits, re-reads the selection, runs the fit and adds a data graph that owns the filled report.
 * Each failure after that point is shown through the prompter and returned as its code.
 */
#include "project/nonlinear_fit_command.h"

#include <algorithm>

#include "analysis/initial_values_model.h"
#include "engine/text_util.h"
#include "platform/prompter.h"
#include "project/fitted_graph.h"
#include "project/my_document.h"

namespace orvella {
namespace {

// A table this short is turned away before the model dialog; the fit itself wants three
// rows and says so after the model is chosen.
constexpr int kMinimumRowsToStart = 2;

// Null unless the selection is a data table; otherwise the result is whatever Tables().Find gives
// for the selection's index.
const CDataTable* SelectedTable(CMyDocument& document) {
  const DocumentSelection& selection = document.Selection();
  if (selection.kind != ItemKind::DataTable) return nullptr;
  return document.Tables().Find(selection.index);
}

RecentFitModel RecentRecord(const EquationModel& model) {
  RecentFitModel record;
  record.listName = model.category;
  record.name = model.name;
  record.equation = model.equation;
  return record;
}

// The classic method unless the trust region was the last choice.
FitMethod StoredMethod(std::int32_t index) {
  return index == FitMethodIndex(FitMethod::kTrustRegion) ? FitMethod::kTrustRegion
                                                           : FitMethod::kLevenbergMarquardt;
}

// Shows the error's text and passes the code back, so each failure in FinishNonlinearFit is a
// single return statement.
CalcError Failed(platform::Prompter& prompter, CalcError code) {
  prompter.Inform(ErrorText(code));
  return code;
}

}  // namespace

bool NonlinearFitEnabled(const CMyDocument& document) {
  // Only the kind and a non-negative index are checked here, so BeginNonlinearFit can still get no
  // table from Find and return null without a message.
  return document.Selection().kind == ItemKind::DataTable && document.Selection().index >= 0;
}

std::unique_ptr<NonlinearFit> BeginNonlinearFit(CMyDocument& document,
                                                platform::Prompter& prompter) {
  const CDataTable* table = SelectedTable(document);
  if (table == nullptr) return nullptr;
  // Tables of 0 or 1 rows stop here with the message; a 2-row table gets through and is left to
  // the fit's own row check in Run.
  if (table->RowCount() < kMinimumRowsToStart) {
    prompter.Inform(kTooFewRowsToFit);
    return nullptr;
  }
  auto fit = std::make_unique<NonlinearFit>();
  fit->SetTable(table);
  // The option the user sets as "Maximum number of iterations" is the fit's limit.
  const DataAnalysisOptions& options = document.Settings().dataAnalysis;
  // Only the Levenberg-Marquardt limit is set. The option is clamped into [kMinFitIterationLimit,
  // kMaxFitIterationLimit], so an option of 0 becomes the minimum.
  fit->SetIterationLimit(FitMethod::kLevenbergMarquardt,
                         std::clamp<int>(options.maxIterations, kMinFitIterationLimit,
                                         kMaxFitIterationLimit));
  fit->SetMethod(StoredMethod(options.fitMethod));
  return fit;
}

CalcError FinishNonlinearFit(CMyDocument& document, platform::Prompter& prompter,
                             const EquationModel& model, NonlinearFit& fit) {
  // Both settings are written before the equation is set and the fit runs, so a model that fails
  // still enters the recent list and the method is still stored.
  RememberRecentFit(document.Settings().recentFits, model);
  document.Settings().dataAnalysis.fitMethod = FitMethodIndex(fit.Method());
  if (CalcError code = fit.SetEquation(model.equation)) return Failed(prompter, code);
  fit.SetModelName(model.name);
  // The selection is looked up again because it may have changed while the dialogs were open. The
  // table set in BeginNonlinearFit is replaced with this one.
  const CDataTable* table = SelectedTable(document);
  if (table == nullptr) return Failed(prompter, kInvalidData);
  fit.SetTable(table);
  if (CalcError code = fit.Run()) return Failed(prompter, code);
  auto report = std::make_unique<CResultReport>();
  // The report is filled with the engine's result format, then moved into the fitted graph, which
  // owns it from then on.
  fit.FillReport(*report, document.Engine().ResultFormat());
  document.AddGraph(ItemKind::DataGraph, MakeFittedGraph(document, *table, fit.FittedEquation(), std::move(report)));
  return kNoError;
}

void RememberRecentFit(std::vector<RecentFitModel>& recent, const EquationModel& model) {
  const auto same = std::find_if(recent.begin(), recent.end(), [&](const RecentFitModel& r) {
    return EqualsNoCase(r.name, model.name);
  });
  // A name already at the front stays there. Its record, category included, is rewritten only when
  // the equation differs ignoring case.
  if (same != recent.end() && same == recent.begin()) {
    if (!EqualsNoCase(same->equation, model.equation)) *same = RecentRecord(model);
    return;
  }
  // A name found further down is removed and put back in front, so the size stays the same. A new
  // name with the list at 10 of 10, for example, trims to 9 and then the insert makes 10 again.
  if (same != recent.end()) {
    recent.erase(same);
  } else if (static_cast<int>(recent.size()) >= kMaxRecentFits) {
    recent.resize(kMaxRecentFits - 1);
  }
  recent.insert(recent.begin(), RecentRecord(model));
}

}  // namespace orvella
