/*
 * Lets the user enter the expression for a fill or a transform and keeps the dialog open until the
 * model accepts it. The constructor picks its labels by model_.transform. accept() stores the
 * field's text in the model and has the model check it against the calc engine. It then either
 * closes the dialog as accepted or shows the problem and puts focus back on the field.
 */
#include "shell/views/grid/value_expression_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/prompter.h"
#include "platform/qt/qt_conversions.h"

namespace orvella::shell {
ValueExpressionDialog::ValueExpressionDialog(ValueExpressionModel model, CCalcEngine& engine,
                                             platform::Prompter& prompter, QWidget* parent)
    : QDialog(parent),
      model_(std::move(model)),
      engine_(engine),
      prompter_(prompter),
      expression_(new QLineEdit(QString::fromStdString(model_.text), this)) {
  setWindowTitle(ToQt(model_.Title()));
  setObjectName("ValueExpressionDialog");
  expression_->setObjectName("expression");
  auto* layout = new QVBoxLayout(this);
  if (model_.transform) {
    layout->addWidget(new QLabel("Apply the following tranformation to each value in the data set", this));
    layout->addWidget(expression_);
    layout->addWidget(new QLabel(
                                 "'x+2' will add 2 to each value in the selected data set\n"
                                 "'1/x' will replace each value with its inverse\n"
                                 "'sin(x)' will replace each value  with its sine function",
                                 this));
  } else {
    layout->addWidget(new QLabel("Fill data set with the following value:", this));
    layout->addWidget(expression_);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  expression_->setFocus();
}

void ValueExpressionDialog::accept() {
  // The text is stored before the check, so Model() holds what the user typed even after a refused
  // OK.
  model_.text = expression_->text().toStdString();
  const std::string_view problem = model_.Check(engine_);
  // An empty problem means the expression passed; any other text names what is wrong.
  if (problem.empty()) {
    QDialog::accept();
    return;
  }
  // The dialog stays open, without accepting, so the user can correct the field.
  prompter_.Inform(problem);
  expression_->setFocus();
}

}  // namespace orvella::shell
