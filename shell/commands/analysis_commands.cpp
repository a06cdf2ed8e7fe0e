// The Data Analysis menu: statistics and list comparisons shown in the "Results" dialog,
// the linear and nonlinear fits that add fitted data graphs, and the matrix commands.
#include <QApplication>
#include <QGuiApplication>
#include <tuple>

#include "analysis/nonlinear_fit.h"
#include "project/linear_fit_command.h"
#include "project/matrix_commands.h"
#include "project/my_document.h"
#include "project/nonlinear_fit_command.h"
#include "project/statistics_commands.h"
#include "shell/commands/command_handlers.h"
#include "shell/commands/command_ids.h"
#include "shell/commands/command_row.h"
#include "shell/dialogs/analysis/compare_lists_dialog.h"
#include "shell/dialogs/analysis/initial_values_dialog.h"
#include "shell/dialogs/analysis/matrix_operation_dialog.h"
#include "shell/dialogs/analysis/regression_model_dialog.h"
#include "shell/help/help_viewer.h"
#include "shell/main_window.h"
#include "shell/model/analysis_recent_fits.h"

namespace orvella::shell::analysis_commands {
namespace {

// The options sheet's page of the data-analysis options.
constexpr int kDataAnalysisPage = 3;

ItemKind SelectedKind(const CommandHost& host) { return host.document.Selection().kind; }

// A fit or a decomposition may take longer than a blink.
class BusyCursor {
 public:
  // Qt keeps override cursors on a stack. Each BusyCursor pushes one wait cursor when it is built
  // and pops it when it leaves scope, early returns included. Copying is deleted because a copy
  // would pop a second time.
  BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// The help callback holds host by reference, so the services must not outlive the host.
DialogServices Services(CommandHost& host) {
  return {host.prompter, [&host](std::string_view topic) { host.help.ShowHelp(topic); }};
}

// "Analyze" has a second row in the 2D Plot menu: a selected graph is analysed there.
const CommandRow* GraphAnalysisRow() {
  // This scans the table instead of calling FindCommand. FindCommand returns the first row of an
  // id, and for kAnalyze that is the Data Analysis row, which calls this code.
  for (const CommandRow& row : CommandTable()) {
    if (row.id == cmd::kAnalyze && row.place == "2D Plot" && row.run != nullptr) return &row;
  }
  return nullptr;
}

// An index of -1 means nothing is selected, so a list or table kind alone is not enough. Matrices
// and graphs give false.
bool IsDataItemSelected(const CommandHost& host) {
  const DocumentSelection& selection = host.document.Selection();
  return selection.index >= 0 &&
         (selection.kind == ItemKind::List || selection.kind == ItemKind::DataTable);
}

// Favourite models, which nothing reads yet, live as long as the program runs.
std::vector<EquationModel>& FavouriteModels() {
  static std::vector<EquationModel> favourites;
  return favourites;
}

bool EditInitialValues(CommandHost& host, orvella::NonlinearFit& fit, QWidget* parent) {
  InitialValuesDialog dialog(fit, Services(host), parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

// AnalyzeSelection reports whether it handled the selection. When it did not, the 2D Plot row's
// handler runs, so one entry analyses either a data item or a graph.
void Analyze(CommandHost& host) {
  if (AnalyzeSelection(host.document, host.prompter, host.results)) return;
  if (const CommandRow* graphs = GraphAnalysisRow()) graphs->run(host);
}

// A null rule on the 2D Plot row counts as enabled, just as in CommandSet::UpdateStates.
bool CanAnalyze(const CommandHost& host) {
  if (IsDataItemSelected(host)) return true;
  const CommandRow* graphs = GraphAnalysisRow();
  return graphs != nullptr && (graphs->enabled == nullptr || graphs->enabled(host));
}

void Options(CommandHost& host) { tool_commands::OptionsFrom(host, kDataAnalysisPage); }

// The dialog edits the model in place. Only an accepted dialog reaches ConfirmCompareLists; a
// cancel discards the model.
void CompareLists(CommandHost& host) {
  CCompareListsModel model = MakeCompareListsModel(host.document);
  CompareListsDialog dialog(model, Services(host), &host.window);
  if (dialog.exec() != QDialog::Accepted) return;
  ConfirmCompareLists(host.document, model, host.results);
}

bool CanCompareLists(const CommandHost& host) { return orvella::CanCompareLists(host.document); }

template <int commandId>
void LinearFit(CommandHost& host) {
  const BusyCursor busy;
  RunLinearFit(host.document, host.prompter, LinearModelOfCommand(commandId));
}

bool CanFit(const CommandHost& host) { return LinearFitEnabled(host.document); }

// BeginNonlinearFit returns null when there is nothing to fit, and the command then ends before
// any dialog opens.
void NonlinearFit(CommandHost& host) {
  std::unique_ptr<orvella::NonlinearFit> fit = BeginNonlinearFit(host.document, host.prompter);
  if (fit == nullptr) return;
  CMyDocument& document = host.document;
  RegressionModelDialog dialog(
      {document.BuiltInLibrary(), document.UserLibrary(), FavouriteModels()}, document.Engine(),
      *fit, [&host](orvella::NonlinearFit& edited) {
        EditInitialValues(host, edited, QApplication::activeModalWidget());
      },
      Services(host), &host.window);
  // Accepted alone is not enough; the dialog must also hold a chosen model.
  const bool chosen = dialog.exec() == QDialog::Accepted && dialog.Chosen().has_value();
  // Edits of the user's library reach the user store file whatever the dialog's outcome.
  document.SaveUserDefinitions();
  if (!chosen) return;
  const EquationModel model = *dialog.Chosen();
  // The initial values are asked only with a nonzero prompt option and an equation that
  // SetEquation accepts. A cancel there ends the command. If SetEquation fails, the command goes
  // straight on to FinishNonlinearFit.
  if (document.Settings().dataAnalysis.prompt != 0 &&
      fit->SetEquation(model.equation) == kNoError &&
      !EditInitialValues(host, *fit, &host.window)) {
    return;
  }
  // The wait cursor starts only after every dialog has closed.
  const BusyCursor busy;
  FinishNonlinearFit(document, host.prompter, model, *fit);
}

template <int commandId>
void MatrixCommand(CommandHost& host) {
  const BusyCursor busy;
  RunMatrixCommand(host.document, host.prompter, commandId);
}

bool CanUseMatrix(const CommandHost& host) { return MatrixCommandsEnabled(host.document); }

void MatrixOperations(CommandHost& host) {
  // The dialog's callback captures this local model by reference, and the model lives until exec
  // returns. Each run of the callback performs one operation, so exec's result is not needed.
  MatrixOperationModel model(host.document.Matrices());
  MatrixOperationDialog dialog(
      model,
      [&host, &model] { return ExecuteMatrixOperation(host.document, model, host.prompter); },
      Services(host), &host.window);
  dialog.exec();
}

template <int index>
void RecentFit(CommandHost& host) {
  const BusyCursor busy;
  RunRecentFit(host.document, host.prompter, index);
}

template <int index>
bool HasRecentFit(const CommandHost& host) {
  return index < static_cast<int>(host.document.Settings().recentFits.size()) &&
         LinearFitEnabled(host.document);
}

template <int index>
std::string RecentFitLabel(const CommandHost& host) {
  return shell::RecentFitLabel(host.document.Settings().recentFits, index);
}

// The ten entries of the "Recent Models" submenu, instantiated for the command table by
// taking their addresses.
template <int... indexes>
struct RecentFitEntries {
  // Explicitly instantiating the struct instantiates these members. Taking the addresses here then
  // instantiates all thirty function templates in this file, where their definitions are.
  static constexpr auto kRuns = std::make_tuple(&RecentFit<indexes>...);
  static constexpr auto kTests = std::make_tuple(&HasRecentFit<indexes>...);
  static constexpr auto kLabels = std::make_tuple(&RecentFitLabel<indexes>...);
};
template struct RecentFitEntries<0, 1, 2, 3, 4, 5, 6, 7, 8, 9>;

// These thirteen are the ids the table passes. A new id there needs a line here, or the link
// fails.
template void LinearFit<cmd::kFitToLine>(CommandHost&);
template void LinearFit<cmd::kFitStraightLine>(CommandHost&);
template void LinearFit<cmd::kFitStraightLine + 1>(CommandHost&);
template void LinearFit<cmd::kFitStraightLine + 2>(CommandHost&);
template void LinearFit<cmd::kFitStraightLine + 3>(CommandHost&);
template void LinearFit<cmd::kFitStraightLine + 4>(CommandHost&);
template void LinearFit<cmd::kFitStraightLine + 5>(CommandHost&);
template void LinearFit<cmd::kFitStraightLine + 6>(CommandHost&);
template void MatrixCommand<cmd::kSolveMatrix>(CommandHost&);
template void MatrixCommand<cmd::kInverseMatrix>(CommandHost&);
template void MatrixCommand<cmd::kDeterminant>(CommandHost&);
template void MatrixCommand<cmd::kEigenvalues>(CommandHost&);
template void MatrixCommand<cmd::kEigenvectors>(CommandHost&);

}  // namespace orvella::shell::analysis_commands
