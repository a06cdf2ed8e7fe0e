/*
 * Runs the matrix operation dialog on a MatrixOperationModel owned by the caller. Radio buttons
 * pick the operation, two combo boxes pick the operands and a line edit names the result. Each
 * change of operation or operand lets the model work out a new result name, which ShowResultName
 * copies into the edit, while typed names go straight to the model. Execute writes the shown name
 * to the model once more, then calls the caller's execute function and closes only when that
 * returns true.
 */
#include "shell/dialogs/analysis/matrix_operation_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orvella::shell {

MatrixOperationDialog::MatrixOperationDialog(MatrixOperationModel& model,
                                             std::function<bool()> execute,
                                             DialogServices services, QWidget* parent)
    : QDialog(parent), model_(model), execute_(std::move(execute)), services_(std::move(services)) {
  setWindowTitle(ToQt(kMatrixOperationCaption));
  setObjectName("MatrixOperationDialog");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildOperations());
  layout->addWidget(BuildOperands());
  auto* buttons = new QDialogButtonBox(this);
  executeButton_ = buttons->addButton("Execute", QDialogButtonBox::ActionRole);
  executeButton_->setDefault(true);
  // Execute is enabled only when the model has operands; this is set once, at construction.
  executeButton_->setEnabled(model_.HasOperands());
  // With the reject role, Close ends the dialog the same way Esc does.
  QPushButton* close = buttons->addButton("Close", QDialogButtonBox::RejectRole);
  QPushButton* help = buttons->addButton("Help", QDialogButtonBox::HelpRole);
  layout->addWidget(buttons);
  connect(executeButton_, &QPushButton::clicked, this, &MatrixOperationDialog::Execute);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this,
          [this] { services_.showHelp("MatrixOperations.htm"); });
}

QWidget* MatrixOperationDialog::BuildOperations() {
  auto* group = new QGroupBox("Operation", this);
  auto* layout = new QVBoxLayout(group);
  // The slot index is cast to MatrixOperation and also indexes kMatrixOperationLabels, so both
  // must follow the order of the three slots in operations_.
  for (std::size_t code = 0; code < operations_.size(); ++code) {
    auto* button = new QRadioButton(ToQt(kMatrixOperationLabels[code]), group);
    const auto operation = static_cast<MatrixOperation>(code);
    // The check is set before the toggled signal is connected, so the initial state does not call
    // SetOperation.
    button->setChecked(model_.Operation() == operation);
    connect(button, &QRadioButton::toggled, this, [this, operation](bool on) {
      // toggled fires for the button that goes off as well as the one that comes on; only the
      // button that comes on updates the model.
      if (!on) return;
      model_.SetOperation(operation);
      ShowResultName();
    });
    operations_[code] = button;
    layout->addWidget(button);
  }
  return group;
}

QWidget* MatrixOperationDialog::BuildOperands() {
  auto* group = new QGroupBox("Operands", this);
  auto* form = new QFormLayout(group);
  first_ = new QComboBox(group);
  second_ = new QComboBox(group);
  for (QComboBox* box : {first_, second_}) {
    // Both boxes list the model's matrix names in the same order, so a combo index is the index
    // that SelectFirstMatrix or SelectSecondMatrix expects.
    for (const std::string& name : model_.MatrixNames()) box->addItem(ToQt(name));
    box->setEnabled(model_.HasOperands());
  }
  first_->setObjectName("FirstMatrix");
  second_->setObjectName("SecondMatrix");
  result_ = new QLineEdit(ToQt(model_.ResultName()), group);
  result_->setObjectName("ResultName");
  form->addRow("First Matrix:", first_);
  form->addRow("Second Matrix:", second_);
  form->addRow("Result:", result_);
  // These signals are connected after the boxes are filled, so the index 0 that the first addItem
  // sets never reaches the model.
  connect(first_, &QComboBox::currentIndexChanged, this, [this](int index) {
    model_.SelectFirstMatrix(index);
    ShowResultName();
  });
  connect(second_, &QComboBox::currentIndexChanged, this, [this](int index) {
    model_.SelectSecondMatrix(index);
    ShowResultName();
  });
  connect(result_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.SetResultName(text.toStdString()); });
  return group;
}

void MatrixOperationDialog::ShowResultName() { result_->setText(ToQt(model_.ResultName())); }

void MatrixOperationDialog::Execute() {
  // The name shown in the edit is written to the model before execute_ reads it, so the two agree
  // whatever set the text last.
  model_.SetResultName(result_->text().toStdString());
  // When execute_ returns false, the dialog stays open with its fields unchanged.
  if (execute_()) accept();
}

}  // namespace orvella::shell
