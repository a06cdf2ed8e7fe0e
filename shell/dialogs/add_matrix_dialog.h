// "Add new matrix": binds the name and size fields to AddMatrixModel.
#pragma once

#include <QDialog>

#include "shell/model/add_matrix_model.h"

class QLineEdit;
class QSpinBox;

namespace orvella::shell {

class AddMatrixDialog : public QDialog {
  Q_OBJECT

 public:
  AddMatrixDialog(AddMatrixModel model, QWidget* parent);
  const AddMatrixModel& Model() const { return model_; }

  void accept() override;

 private:
  AddMatrixModel model_;
  QLineEdit* name_;
  QSpinBox* rows_;
  QSpinBox* columns_;
};

}  // namespace orvella::shell
