/*
 * A modal dialog that edits its own copy of an AddMatrixModel, seeded from the model's name, row
 * count and column count. On OK, `accept` copies the three fields back into the model and runs the
 * model's `Check`. The dialog closes only when `Check` returns an empty string; otherwise it shows
 * the problem text and stays open. Callers read the result through `Model()` once `exec` returns.
 */
#include "shell/dialogs/add_matrix_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>

namespace orvella::shell {
namespace {

QSpinBox* SizeBox(int value, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  // The box allows 0 to 1,000,000; any limit tighter than that is left to the model's `Check`.
  box->setRange(0, 1'000'000);
  box->setValue(value);
  return box;
}

}  // namespace

AddMatrixDialog::AddMatrixDialog(AddMatrixModel model, QWidget* parent)
    : QDialog(parent),
      model_(std::move(model)),
      name_(new QLineEdit(QString::fromStdString(model_.name), this)),
      rows_(SizeBox(model_.rows, this)),
      columns_(SizeBox(model_.columns, this)) {
  setWindowTitle("Add new matrix");
  setObjectName("AddMatrixDialog");
  auto* form = new QFormLayout(this);
  form->addRow("&Name:", name_);
  form->addRow("Number of &Rows:", rows_);
  form->addRow("Number of &Columns:", columns_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The dialog stays open on a message, with the faulty field focused.
void AddMatrixDialog::accept() {
  // The model is updated before checking, so it holds the last attempt even when the dialog stays
  // open.
  model_.name = name_->text().toStdString();
  model_.rows = rows_->value();
  model_.columns = columns_->value();
  const std::string problem = model_.Check();
  if (problem.empty()) {
    QDialog::accept();
    return;
  }
  // The name field gets focus only for the missing-name message; every other problem focuses the
  // rows box.
  QMessageBox::warning(this, windowTitle(), QString::fromStdString(problem));
  (problem == kMatrixNameMissing ? static_cast<QWidget*>(name_) : rows_)->setFocus();
}

}  // namespace orvella::shell
