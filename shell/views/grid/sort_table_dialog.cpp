/*
 * Builds the Sort dialog from a SortTableModel and reads it back. The constructor copies the
 * model's column names, key column, direction and column-only flag into the widgets. Model()
 * returns the stored model with those three fields taken from the widgets' current state. The
 * prompter's warning comes from the checkbox's toggled signal, each time the box becomes checked.
 */
#include "shell/views/grid/sort_table_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/prompter.h"

namespace orvella::shell {

SortTableDialog::SortTableDialog(SortTableModel model, platform::Prompter& prompter,
                                 QWidget* parent)
    : QDialog(parent),
      model_(std::move(model)),
      key_(new QComboBox(this)),
      ascending_(new QRadioButton("Ascending", this)),
      descending_(new QRadioButton("Descending", this)),
      columnOnly_(new QCheckBox("Sort selected column only", this)) {
  setWindowTitle("Sort");
  setObjectName("SortTableDialog");
  for (const std::string& name : model_.columnNames) key_->addItem(QString::fromStdString(name));
  // The key column is used directly as the combo index, so it is zero-based and follows the order
  // of columnNames.
  key_->setCurrentIndex(model_.keyColumn);
  (model_.descending ? descending_ : ascending_)->setChecked(true);
  // The flag is set before toggled is connected below, so a preset flag does not raise the warning
  // when the dialog opens.
  columnOnly_->setChecked(model_.selectedColumnOnly);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  form->addRow("Sort by", key_);
  layout->addLayout(form);
  layout->addWidget(ascending_);
  layout->addWidget(descending_);
  layout->addWidget(columnOnly_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  // The prompter is captured by reference, so it must outlive the dialog.
  connect(columnOnly_, &QCheckBox::toggled, this, [&prompter](bool checked) {
    if (checked) prompter.Inform(kSortColumnOnlyWarning);
  });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

SortTableModel SortTableDialog::Model() const {
  SortTableModel model = model_;
  // Only these three fields come from the widgets; every other field is returned as it was passed
  // in.
  model.keyColumn = key_->currentIndex();
  model.descending = descending_->isChecked();
  model.selectedColumnOnly = columnOnly_->isChecked();
  return model;
}

}  // namespace orvella::shell
