// "Fill Data" and "Transform data": one edit field for the expression applied to every
// value of the item; OK checks it (the message keeps the dialog open on the field).
#pragma once

#include <QDialog>

#include "shell/model/grid_data_dialogs.h"

class QLineEdit;

namespace orvella {
class CCalcEngine;
namespace platform {
class Prompter;
}
}  // namespace orvella

namespace orvella::shell {

class ValueExpressionDialog final : public QDialog {
  Q_OBJECT

 public:
  ValueExpressionDialog(ValueExpressionModel model, CCalcEngine& engine,
                        platform::Prompter& prompter, QWidget* parent);
  const ValueExpressionModel& Model() const { return model_; }
  void accept() override;

 private:
  ValueExpressionModel model_;
  CCalcEngine& engine_;
  platform::Prompter& prompter_;
  QLineEdit* expression_;
};

}  // namespace orvella::shell
