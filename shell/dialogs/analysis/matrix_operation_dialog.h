// "Perform matrix operation": the operation, the two operands and the result's name, bound
// to MatrixOperationModel. "Execute" hands the model to the program, which adds the result
// and says whether the dialog may close.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "analysis/matrix_operation_model.h"
#include "shell/dialogs/analysis/dialog_services.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvella::shell {

class MatrixOperationDialog : public QDialog {
  Q_OBJECT

 public:
  // `execute` adds the model's result; true when the dialog closes.
  MatrixOperationDialog(MatrixOperationModel& model, std::function<bool()> execute,
                        DialogServices services, QWidget* parent);

  QRadioButton* OperationButton(MatrixOperation operation) const {
    return operations_[static_cast<std::size_t>(operation)];
  }
  QComboBox* FirstMatrix() const { return first_; }
  QComboBox* SecondMatrix() const { return second_; }
  QLineEdit* ResultName() const { return result_; }
  QPushButton* ExecuteButton() const { return executeButton_; }

 private:
  QWidget* BuildOperations();
  QWidget* BuildOperands();
  void ShowResultName();
  void Execute();

  MatrixOperationModel& model_;
  std::function<bool()> execute_;
  DialogServices services_;
  std::array<QRadioButton*, 3> operations_{};
  QComboBox* first_ = nullptr;
  QComboBox* second_ = nullptr;
  QLineEdit* result_ = nullptr;
  QPushButton* executeButton_ = nullptr;
};

}  // namespace orvella::shell
