/*
 * Builds the graph-analysis dialogs on a shared base. Each subclass constructor adds its rows to
 * the base's form, registers each box under its AnalysisField with Focusable, and calls AddButtons
 * last so the buttons sit below the form. On OK the base calls the subclass's ReadFields to copy
 * the boxes into the model, then runs the `confirm` service: a passing check closes the dialog,
 * and a refusal keeps it open. The base builds and reads the interval rows (min, max, steps and an
 * optional accuracy) for the two subclasses that use them.
 */
#include "shell/dialogs/graph2d/analysis_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/prompter.h"
#include "shell/dialogs/graph2d/pen_boxes.h"
#include "platform/qt/qt_conversions.h"

namespace orvella::shell {
namespace {

// An editable list of the plot's expressions, showing `current`.
QComboBox* ExpressionList(const std::vector<std::string>& choices, const std::string& current,
                          QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setEditable(true);
  // The box is editable so any expression can be typed. NoInsert keeps typed text out of the list,
  // and currentText still returns that text.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setMinimumWidth(240);
  for (const std::string& choice : choices) box->addItem(ToQt(choice));
  // This is set after the items are added, so `current` shows even when it is not one of the
  // choices.
  box->setEditText(ToQt(current));
  return box;
}

}  // namespace

GraphAnalysisDialog::GraphAnalysisDialog(std::string_view title, AnalysisDialogServices services,
                               QWidget* parent)
    : QDialog(parent), services_(std::move(services)) {
  setObjectName("AnalysisDialog");
  setWindowTitle(ToQt(title));
  auto* layout = new QVBoxLayout(this);
  form_ = new QFormLayout;
  layout->addLayout(form_);
}

// This must be called after all rows are added, because the button box is appended to the top
// layout below the form.
void GraphAnalysisDialog::AddButtons() {
  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] {
    if (services_.showHelp) services_.showHelp();
  });
  // layout() is the QVBoxLayout made in the constructor, which is what makes this cast hold.
  static_cast<QVBoxLayout*>(layout())->addWidget(buttons);
}

void GraphAnalysisDialog::AddIntervalRows(const IntervalFields& fields, bool withAccuracy) {
  min_ = MakeNumberBox(fields.min, this, "Min");
  max_ = MakeNumberBox(fields.max, this, "Max");
  steps_ = MakeNumberBox(fields.steps, this, "Steps");
  form_->addRow("Min:", min_);
  form_->addRow("Max", max_);
  form_->addRow("Steps:", steps_);
  Focusable(AnalysisField::kMin, min_);
  Focusable(AnalysisField::kMax, max_);
  Focusable(AnalysisField::kSteps, steps_);
  // Without accuracy, accuracy_ stays null and ReadInterval leaves fields.accuracy untouched.
  if (!withAccuracy) return;
  accuracy_ = MakeNumberBox(fields.accuracy, this, "Accuracy");
  form_->addRow("Accuracy:", accuracy_);
  Focusable(AnalysisField::kAccuracy, accuracy_);
}

void GraphAnalysisDialog::ReadInterval(IntervalFields& fields) const {
  // An entry that is not a number reads as NaN, and the check is left to judge it.
  fields.min = NumberOf(*min_);
  fields.max = NumberOf(*max_);
  fields.steps = NumberOf(*steps_);
  if (accuracy_ != nullptr) fields.accuracy = NumberOf(*accuracy_);
}

void GraphAnalysisDialog::accept() {
  // The model is filled before the check so that `confirm` sees the current boxes. Without a
  // `confirm`, the check passes and OK simply closes the dialog.
  ReadFields();
  const FieldCheck check = services_.confirm ? services_.confirm() : Passed();
  if (check.Passed()) {
    QDialog::accept();
    return;
  }
  services_.prompter.Inform(check.message);
  // Only boxes registered with Focusable can be focused. A field with no box, such as accuracy
  // when it is not shown, gets the message alone.
  const auto box = boxes_.find(check.field);
  if (box == boxes_.end()) return;
  box->second->setFocus();
  // Line edits get their text selected so that retyping replaces it. Combo boxes only take focus.
  if (auto* line = qobject_cast<QLineEdit*>(box->second)) line->selectAll();
}

PointAnalysisDialog::PointAnalysisDialog(CPointDialogModel& model, AnalysisDialogServices services,
                                         QWidget* parent)
    : GraphAnalysisDialog(model.Title(), std::move(services), parent), model_(model) {
  expression_ = ExpressionList(model.Expressions(), model.expression, this, "Equation");
  x_ = MakeNumberBox(model.x, this, "X");
  Form().addRow("Equation", expression_);
  Form().addRow("X = ", x_);
  Focusable(AnalysisField::kExpression, expression_);
  Focusable(AnalysisField::kX, x_);
  AddButtons();
}

void PointAnalysisDialog::ReadFields() {
  model_.expression = expression_->currentText().toStdString();
  model_.x = NumberOf(*x_);
}

TwoCurveAnalysisDialog::TwoCurveAnalysisDialog(CTwoCurveDialogModel& model,
                                               AnalysisDialogServices services, QWidget* parent)
    : GraphAnalysisDialog(model.Title(), std::move(services), parent), model_(model) {
  y1_ = ExpressionList(model.Choices(), model.y1, this, "Y1");
  y2_ = ExpressionList(model.Choices(), model.y2, this, "Y2");
  Form().addRow("y1 = ", y1_);
  Form().addRow("y2 = ", y2_);
  Focusable(AnalysisField::kY1, y1_);
  Focusable(AnalysisField::kY2, y2_);
  AddIntervalRows(model.fields, true);
  AddButtons();
}

void TwoCurveAnalysisDialog::ReadFields() {
  model_.y1 = y1_->currentText().toStdString();
  model_.y2 = y2_->currentText().toStdString();
  ReadInterval(model_.fields);
}

OneCurveAnalysisDialog::OneCurveAnalysisDialog(COneCurveDialogModel& model,
                                               AnalysisDialogServices services, QWidget* parent)
    : GraphAnalysisDialog(model.Title(), std::move(services), parent), model_(model) {
  expression_ = ExpressionList(model.Expressions(), model.expression, this, "Equation");
  Form().addRow("Equation", expression_);
  Focusable(AnalysisField::kExpression, expression_);
  AddIntervalRows(model.fields, model.ShowsAccuracy());
  if (model.ShowsTableName()) {
    tableName_ = new QLineEdit(ToQt(model.tableName), this);
    tableName_->setObjectName("TableName");
    Form().addRow("Table Name:", tableName_);
    Focusable(AnalysisField::kTableName, tableName_);
    // Choosing an expression names the table after it.
    connect(expression_, &QComboBox::textActivated, this, [this](const QString& chosen) {
      model_.SelectExpression(chosen.toStdString());
      tableName_->setText(ToQt(model_.tableName));
    });
  }
  AddButtons();
}

void OneCurveAnalysisDialog::ReadFields() {
  model_.expression = expression_->currentText().toStdString();
  ReadInterval(model_.fields);
  // The box text, including any hand edits, replaces whatever name SelectExpression chose.
  if (tableName_ != nullptr) model_.tableName = tableName_->text().toStdString();
}

}  // namespace orvella::shell
