/*
 * Edits one 2-D graph's fields. The type radio buttons decide whether the single expression row or
 * the x(t)/y(t) rows are visible, and the boxes are read back into a copy of the fields given at
 * construction. OK runs CheckGraph2DFields against the engine. A problem is shown through the
 * prompter with its box focused and the dialog stays open; otherwise the checked text is written
 * back into the boxes before the dialog closes. "Set As Default" hands the current fields to the
 * setAsDefault service without closing.
 */
#include "shell/dialogs/graph2d/graph2d_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/prompter.h"
#include "shell/dialogs/graph2d/pen_boxes.h"
#include "shell/views/worksheet/colour_picker_button.h"
#include "platform/qt/qt_conversions.h"

namespace orvella::shell {
namespace {

// This is indexed by the GraphType2D value: button i stands for GraphType2D(i).
constexpr const char* kTypeNames[] = {"Rectangular", "Polar", "Parametric"};

QLineEdit* ExpressionBox(const std::string& text, QWidget* parent, const char* name) {
  auto* box = new QLineEdit(ToQt(text), parent);
  box->setObjectName(name);
  box->setMinimumWidth(260);
  return box;
}

}  // namespace

Graph2DDialog::Graph2DDialog(const QString& title, const Graph2DFields& fields,
                             Services services, QWidget* parent)
    : QDialog(parent), services_(std::move(services)), fields_(fields) {
  setObjectName("Graph2DDialog");
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);

  auto* typeGroup = new QGroupBox("Type", this);
  auto* typeRow = new QHBoxLayout(typeGroup);
  for (int type = 0; type < 3; ++type) {
    types_[type] = new QRadioButton(kTypeNames[type], typeGroup);
    // The button is checked before its toggled signal is connected, so setting the initial state
    // never runs FollowType before the captions and boxes below exist. FollowType is run once
    // explicitly at the end.
    types_[type]->setChecked(static_cast<int>(fields.type) == type);
    typeRow->addWidget(types_[type]);
    // toggled fires for the button turning off as well as the one turning on. FollowType reads all
    // three buttons, so both calls give the same layout.
    connect(types_[type], &QRadioButton::toggled, this, &Graph2DDialog::FollowType);
  }
  layout->addWidget(typeGroup);

  auto* equation = new QFormLayout;
  expressionCaption_ = new QLabel(this);
  expression_ = ExpressionBox(fields.expression, this, "Expression");
  xCaption_ = new QLabel("x(t) = ", this);
  xOfT_ = ExpressionBox(fields.xOfT, this, "XOfT");
  yCaption_ = new QLabel("y(t) = ", this);
  yOfT_ = ExpressionBox(fields.yOfT, this, "YOfT");
  equation->addRow(expressionCaption_, expression_);
  equation->addRow(xCaption_, xOfT_);
  equation->addRow(yCaption_, yOfT_);
  layout->addLayout(equation);

  auto* domain = new QGroupBox("Domain", this);
  auto* domainRow = new QHBoxLayout(domain);
  min_ = MakeNumberBox(fields.domainMin, domain, "DomainMin");
  max_ = MakeNumberBox(fields.domainMax, domain, "DomainMax");
  domainRow->addWidget(new QLabel("Min:", domain));
  domainRow->addWidget(min_);
  domainRow->addWidget(new QLabel("Max:", domain));
  domainRow->addWidget(max_);
  layout->addWidget(domain);

  auto* look = new QGroupBox("Appearance", this);
  auto* lookForm = new QFormLayout(look);
  colour_ = new ColourPickerButton(fields.colour, look);
  colour_->setObjectName("GraphColour");
  style_ = MakeStyleBox(true, look);
  style_->setObjectName("GraphStyle");
  ShowPenValue(*style_, fields.style);
  width_ = MakeWidthBox(true, look);
  width_->setObjectName("GraphWidth");
  ShowPenValue(*width_, fields.width);
  lookForm->addRow("Color:", colour_);
  lookForm->addRow("Style:", style_);
  lookForm->addRow("Thickness:", width_);
  layout->addWidget(look);

  // A fitted curve keeps the fit's equation and domain; only its look may change.
  for (QWidget* box : {static_cast<QWidget*>(typeGroup), static_cast<QWidget*>(expression_),
                       static_cast<QWidget*>(xOfT_), static_cast<QWidget*>(yOfT_),
                       static_cast<QWidget*>(domain)}) {
    // Disabling the group boxes also disables the radio buttons and the domain boxes inside them.
    box->setEnabled(fields.equationEditable);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                           QDialogButtonBox::Help,
                                       this);
  // An ActionRole button does not close the dialog, so defaults can be set and editing can
  // continue.
  QPushButton* byDefault = buttons->addButton("Set As Default", QDialogButtonBox::ActionRole);
  byDefault->setObjectName("SetAsDefault");
  connect(byDefault, &QPushButton::clicked, this, &Graph2DDialog::SetAsDefault);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] {
    if (services_.showHelp) services_.showHelp();
  });
  layout->addWidget(buttons);
  // Shows the rows for the initial type and fits the dialog to them.
  FollowType();
  expression_->setFocus();
}

void Graph2DDialog::FollowType() {
  // The type stays rectangular if no button is checked.
  GraphType2D type = GraphType2D::kRectangular;
  for (int i = 0; i < 3; ++i) {
    if (types_[i]->isChecked()) type = static_cast<GraphType2D>(i);
  }
  const bool parametric = type == GraphType2D::kParametric;
  expressionCaption_->setText(ToQt(ExpressionCaption(type)));
  expressionCaption_->setVisible(!parametric);
  expression_->setVisible(!parametric);
  for (QWidget* box : {static_cast<QWidget*>(xCaption_), static_cast<QWidget*>(xOfT_),
                       static_cast<QWidget*>(yCaption_), static_cast<QWidget*>(yOfT_)}) {
    box->setVisible(parametric);
  }
  // Shrinks or grows the dialog to fit the rows now visible.
  adjustSize();
}

Graph2DFields Graph2DDialog::Fields() const {
  // Starting from fields_ keeps the fields that no box edits, such as equationEditable.
  Graph2DFields fields = fields_;
  for (int i = 0; i < 3; ++i) {
    if (types_[i]->isChecked()) fields.type = static_cast<GraphType2D>(i);
  }
  fields.expression = expression_->text().toStdString();
  fields.xOfT = xOfT_->text().toStdString();
  fields.yOfT = yOfT_->text().toStdString();
  // NumberOf returns NaN for unreadable domain text, and the check then refuses it.
  fields.domainMin = NumberOf(*min_);
  fields.domainMax = NumberOf(*max_);
  fields.colour = colour_->Color();
  fields.style = PenValueOf(*style_);
  fields.width = PenValueOf(*width_);
  return fields;
}

QWidget* Graph2DDialog::BoxOf(Graph2DBox box) const {
  switch (box) {
    case Graph2DBox::Expression: return expression_;
    case Graph2DBox::XOfT: return xOfT_;
    case Graph2DBox::YOfT: return yOfT_;
    case Graph2DBox::DomainMin: return min_;
  }
  // This is reached only for a value outside the listed cases, with the expression box as the
  // fallback.
  return expression_;
}

void Graph2DDialog::ShowProblem(const Graph2DProblem& problem) {
  services_.prompter.Inform(problem.message);
  QWidget* box = BoxOf(problem.focus);
  box->setFocus();
  if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
}

void Graph2DDialog::accept() {
  Graph2DFields fields = Fields();
  // The check receives `fields` and may change them. The boxes and fields_ are then refilled from
  // what the check left, so Fields() after OK returns the checked text.
  if (auto problem = CheckGraph2DFields(fields, services_.engine)) {
    ShowProblem(*problem);
    return;
  }
  fields_ = fields;
  expression_->setText(ToQt(fields.expression));
  xOfT_->setText(ToQt(fields.xOfT));
  yOfT_->setText(ToQt(fields.yOfT));
  QDialog::accept();
}

void Graph2DDialog::SetAsDefault() {
  if (!services_.setAsDefault) return;
  // The fields are passed unchecked. A returned problem is shown as an OK failure would be, and
  // nothing is shown on success.
  if (auto problem = services_.setAsDefault(Fields())) ShowProblem(*problem);
}

}  // namespace orvella::shell
