/*
 * Builds the Solve options page from a SolveOptionsModel made over the solver defaults. Two text
 * fields hold the default interval's ends and are filtered to number syntax, and two spin boxes
 * hold precision and steps. Apply copies the widgets back into the model, and the model then
 * writes both the defaults and the store. The page touches defaults_ only through model_.Apply, so
 * closing the sheet without Apply changes nothing.
 */
#include "shell/options/solve_options_page.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "engine/locale_chars.h"

namespace orvella::shell {
namespace {

// A number as the expression convention writes it, so that a letter cannot be typed.
QValidator* NumberValidator(QObject* parent) {
  // The decimal point comes from the expression convention and is escaped so that a '.' cannot
  // match any character. The pattern allows partial input such as "-", "1." or "2e" so typing can
  // go on; with '.', "-3.5e+2" passes and "3a" is refused.
  const QString point = QRegularExpression::escape(QString(QChar(ExpressionChars().decimalPoint)));
  return new QRegularExpressionValidator(
      QRegularExpression("[+-]?[0-9]*(" + point + "[0-9]*)?([eE][+-]?[0-9]*)?"), parent);
}

QLineEdit* NumberField(const std::string& text, QWidget* parent) {
  auto* field = new QLineEdit(QString::fromStdString(text), parent);
  // The validator is parented to the field, so the field deletes it.
  field->setValidator(NumberValidator(field));
  return field;
}

QSpinBox* IntegerField(int low, int high, int value, QWidget* parent) {
  auto* field = new QSpinBox(parent);
  field->setRange(low, high);
  field->setValue(value);
  return field;
}

}  // namespace

SolveOptionsPage::SolveOptionsPage(SolverModelDefaults& defaults, platform::SettingsStore& store,
                                   QWidget* parent)
    : OptionsPage(parent),
      defaults_(defaults),
      store_(store),
      model_(defaults),
      min_(NumberField(model_.MinText(), this)),
      max_(NumberField(model_.MaxText(), this)),
      // The solver takes 0..16 places and 1..10000 steps.
      precision_(IntegerField(0, 16, model_.decimalPlaces, this)),
      steps_(IntegerField(1, 10000, model_.steps, this)) {
  setObjectName("SolveOptionsPage");
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  auto* interval = new QHBoxLayout;
  interval->addWidget(min_);
  interval->addWidget(new QLabel("to", this));
  interval->addWidget(max_);
  form->addRow("Default interval:", interval);
  form->addRow("Default precision:", precision_);
  form->addRow("Default steps:", steps_);
  layout->addLayout(form);
  layout->addStretch();
}

void SolveOptionsPage::Apply() {
  // A field left unfinished ("-", "1e") keeps the value it had.
  model_.SetMinText(min_->text().toStdString());
  model_.SetMaxText(max_->text().toStdString());
  model_.decimalPlaces = precision_->value();
  model_.steps = steps_->value();
  // Only at this point do the edits reach defaults_ and the store.
  model_.Apply(defaults_, store_);
}

}  // namespace orvella::shell
