/*
 * Builds the "Recent Models" menu labels from the document's recent fits and refits the selected
 * table with one of them. RunRecentFit copies the chosen record, lets BeginNonlinearFit prepare
 * the fit, builds an EquationModel from the record's list name, name and equation, and passes both
 * to FinishNonlinearFit.
 */
#include "shell/model/analysis_recent_fits.h"

#include "analysis/equation_library.h"
#include "analysis/nonlinear_fit.h"
#include "project/my_document.h"
#include "project/nonlinear_fit_command.h"

namespace orvella::shell {

std::string RecentFitLabel(const std::vector<RecentFitModel>& recent, int index) {
  // An empty list still gets one "None" entry at index 0; every other index of an empty list falls
  // through to the range check and yields an empty label.
  if (recent.empty() && index == 0) return std::string(kNoRecentFits);
  if (index < 0 || index >= static_cast<int>(recent.size())) return {};
  // Index 0 with name "A&B" gives "1 A&&B": the number is 1-based and each '&' is doubled.
  std::string label = std::to_string(index + 1) + " ";
  for (char c : recent[static_cast<std::size_t>(index)].name) {
    label += c;
    if (c == '&') label += '&';
  }
  return label;
}

CalcError RunRecentFit(CMyDocument& document, platform::Prompter& prompter, int index) {
  const std::vector<RecentFitModel>& recent = document.Settings().recentFits;
  if (index < 0 || index >= static_cast<int>(recent.size())) return kInvalidData;
  // A copy: the fit moves the record to the front of the list.
  const RecentFitModel record = recent[static_cast<std::size_t>(index)];
  // A null fit means no fit could be started, reported as kInvalidData without building the model.
  std::unique_ptr<NonlinearFit> fit = BeginNonlinearFit(document, prompter);
  if (fit == nullptr) return kInvalidData;
  // The two trailing members are value-initialised, so the record supplies only the list name,
  // name and equation.
  const EquationModel model{record.listName, record.name, record.equation, {}, {}};
  return FinishNonlinearFit(document, prompter, model, *fit);
}

}  // namespace orvella::shell
