/*
 * The dialog edits a CCompareListsModel by reference, so the model must outlive it. Both
 * drop-downs list the model's list names, and each choice goes to the model by index, after which
 * every test box's enabled state is refreshed. The test check boxes come from
 * kComparisonCheckBoxes, are kept in `boxes_` indexed by test, and write each toggle into the
 * model. OK runs the model's `Apply` into a scratch report only to learn whether a message blocks
 * closing.
 */
#include "shell/dialogs/analysis/compare_lists_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/prompter.h"

namespace orvella::shell {
namespace {

QComboBox* ListChoice(const std::vector<std::string>& names, QWidget* parent) {
  auto* box = new QComboBox(parent);
  for (const std::string& name : names) box->addItem(ToQt(name));
  return box;
}

}  // namespace

// Both builders must run before `ShowEnabling`, which dereferences every entry of `boxes_`.
CompareListsDialog::CompareListsDialog(CCompareListsModel& model, DialogServices services,
                                       QWidget* parent)
    : QDialog(parent), model_(model), services_(std::move(services)) {
  setWindowTitle("Compare Lists");
  setObjectName("CompareListsDialog");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildLists());
  layout->addWidget(BuildGroups());
  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  buttons->button(QDialogButtonBox::Help)->setText("Help");
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this,
          [this] { services_.showHelp("intro.htm"); });
  ShowEnabling();
}

QWidget* CompareListsDialog::BuildLists() {
  auto* holder = new QWidget(this);
  auto* form = new QFormLayout(holder);
  form->setContentsMargins(0, 0, 0, 0);
  // Both boxes get the same names, so an index means the same position in `ListNames()` for either
  // list and is passed to the model unchanged.
  first_ = ListChoice(model_.ListNames(), holder);
  second_ = ListChoice(model_.ListNames(), holder);
  first_->setObjectName("FirstList");
  second_->setObjectName("SecondList");
  form->addRow("List 1:", first_);
  form->addRow("List 2:", second_);
  // The signals are connected only after the boxes are filled. So the index change caused by
  // adding the first item never reaches the model, which keeps its own starting selection.
  connect(first_, &QComboBox::currentIndexChanged, this, [this](int index) {
    model_.SelectFirst(index);
    ShowEnabling();
  });
  connect(second_, &QComboBox::currentIndexChanged, this, [this](int index) {
    model_.SelectSecond(index);
    ShowEnabling();
  });
  return holder;
}

// The groups in the model's order, two to a row.
QWidget* CompareListsDialog::BuildGroups() {
  auto* holder = new QWidget(this);
  auto* grid = new QGridLayout(holder);
  grid->setContentsMargins(0, 0, 0, 0);
  QGroupBox* group = nullptr;
  QVBoxLayout* column = nullptr;
  int groups = 0;
  for (const ComparisonCheckBox& row : kComparisonCheckBoxes) {
    // A new group starts whenever a row's group differs from the previous row's, so rows of one
    // group must be consecutive. Four groups fill grid cells (0,0), (0,1), (1,0) and (1,1).
    if (group == nullptr || group->title() != ToQt(row.group)) {
      group = new QGroupBox(ToQt(row.group), holder);
      column = new QVBoxLayout(group);
      grid->addWidget(group, groups / 2, groups % 2);
      ++groups;
    }
    auto* box = new QCheckBox(ToQt(row.caption), group);
    const ListComparison test = row.test;
    connect(box, &QCheckBox::toggled, this, [this, test](bool on) { model_.SetChecked(test, on); });
    // Each test's box is stored at its enum value, which is what `TestBox` and `ShowEnabling`
    // index by.
    boxes_[static_cast<int>(test)] = box;
    column->addWidget(box);
  }
  return holder;
}

void CompareListsDialog::ShowEnabling() {
  for (const ComparisonCheckBox& row : kComparisonCheckBoxes) {
    // Enabling comes from the model alone, so it is refreshed after each list choice.
    boxes_[static_cast<int>(row.test)]->setEnabled(model_.IsEnabled(row.test));
  }
}

// The comparison itself runs once the dialog has closed; here only whether it can.
void CompareListsDialog::accept() {
  // The report is thrown away; only whether `Apply` returns a message matters here.
  CResultReport scratch;
  const std::string message = model_.Apply(scratch);
  if (!message.empty()) {
    services_.prompter.Inform(message);
    return;
  }
  QDialog::accept();
}

}  // namespace orvella::shell
