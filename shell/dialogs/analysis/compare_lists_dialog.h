// "Compare Lists...": two drop-down lists and the nine tests in their four groups, bound to
// CCompareListsModel. OK stays open with the model's message while it has one.
#pragma once

#include <QDialog>
#include <array>

#include "analysis/compare_lists_model.h"
#include "shell/dialogs/analysis/dialog_services.h"

class QCheckBox;
class QComboBox;

namespace orvella::shell {

class CompareListsDialog : public QDialog {
  Q_OBJECT

 public:
  CompareListsDialog(CCompareListsModel& model, DialogServices services, QWidget* parent);

  QComboBox* FirstList() const { return first_; }
  QComboBox* SecondList() const { return second_; }
  QCheckBox* TestBox(ListComparison test) const { return boxes_[static_cast<int>(test)]; }

  void accept() override;

 private:
  QWidget* BuildLists();
  QWidget* BuildGroups();
  void ShowEnabling();

  CCompareListsModel& model_;
  DialogServices services_;
  QComboBox* first_ = nullptr;
  QComboBox* second_ = nullptr;
  std::array<QCheckBox*, kListComparisonCount> boxes_{};
};

}  // namespace orvella::shell
