/*
 * Runs the "Initial Values" dialog over an InitialValuesModel built from the fit. A fixed grid of
 * rows and a fit-method combo box write the user's typing and clicks into the model as they
 * happen. Any click that can change other rows or the page calls ShowRows, which redraws every row
 * from the model, so the widgets keep no state of their own. The fit is changed only in accept,
 * where the model is applied to it.
 */
#include "shell/dialogs/analysis/initial_values_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "analysis/nonlinear_fit.h"

namespace orvella::shell {

// The rows are built before the method box, and ShowRows runs last, so labels and values are
// filled from the model only once every row widget exists.
InitialValuesDialog::InitialValuesDialog(NonlinearFit& fit, DialogServices services,
                                         QWidget* parent)
    : QDialog(parent), fit_(fit), services_(std::move(services)), model_(fit) {
  setWindowTitle("Initial Values");
  setObjectName("InitialValuesDialog");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildRows());
  layout->addWidget(BuildMethod());
  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  buttons->button(QDialogButtonBox::Help)->setText("&Help");
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this,
          [this] { services_.showHelp("NonlinearRegression.htm"); });
  ShowRows();
}

QWidget* InitialValuesDialog::BuildRows() {
  auto* group = new QGroupBox("Initial values for the parameters", this);
  auto* grid = new QGridLayout(group);
  grid->addWidget(new QLabel("Auto", group), 0, 2, Qt::AlignHCenter);
  grid->addWidget(new QLabel("Constant", group), 0, 3, Qt::AlignHCenter);
  // Grid row 0 holds the column headings, so row `row` sits at grid row row + 1; the same
  // kInitialValueRows sets of widgets serve every page.
  for (int row = 0; row < kInitialValueRows; ++row) {
    RowWidgets& widgets = rows_[static_cast<std::size_t>(row)];
    widgets.label = new QLabel(group);
    widgets.value = new QLineEdit(group);
    widgets.autoValue = new QCheckBox(group);
    widgets.constant = new QCheckBox(group);
    grid->addWidget(widgets.label, row + 1, 0);
    grid->addWidget(widgets.value, row + 1, 1);
    grid->addWidget(widgets.autoValue, row + 1, 2, Qt::AlignHCenter);
    grid->addWidget(widgets.constant, row + 1, 3, Qt::AlignHCenter);
    // textEdited fires only for the user's typing, not for the setText calls in ShowRows, so the
    // text reaches the model without echoing back, and no redraw follows.
    connect(widgets.value, &QLineEdit::textEdited, this,
            [this, row](const QString& text) { model_.SetValueText(row, text.toStdString()); });
    // clicked fires only for the user's clicks, not for setChecked; Auto may change what the row
    // shows, such as whether its value box is enabled, so all rows are redrawn.
    connect(widgets.autoValue, &QCheckBox::clicked, this, [this, row](bool on) {
      model_.SetAuto(row, on);
      ShowRows();
    });
    connect(widgets.constant, &QCheckBox::clicked, this, [this, row](bool on) {
      model_.SetConstant(row, on);
      ShowRows();
    });
  }
  // The paging controls exist only when the model has more than one page; otherwise previous_,
  // next_ and pageLabel_ stay null, which ShowRows checks before using them.
  if (model_.PageCount() > 1) {
    auto* paging = new QHBoxLayout;
    previous_ = new QPushButton("Previous", group);
    next_ = new QPushButton("Next", group);
    pageLabel_ = new QLabel(group);
    paging->addWidget(previous_);
    paging->addWidget(pageLabel_, 1, Qt::AlignHCenter);
    paging->addWidget(next_);
    // The paging row spans all four columns below the last parameter row.
    grid->addLayout(paging, kInitialValueRows + 1, 0, 1, 4);
    connect(previous_, &QPushButton::clicked, this, [this] {
      // There is no bound check here, because ShowRows disables Previous on page 0 and Next on the
      // last page.
      model_.ShowPage(model_.Page() - 1);
      ShowRows();
    });
    connect(next_, &QPushButton::clicked, this, [this] {
      model_.ShowPage(model_.Page() + 1);
      ShowRows();
    });
  }
  return group;
}

QWidget* InitialValuesDialog::BuildMethod() {
  auto* holder = new QWidget(this);
  auto* form = new QFormLayout(holder);
  form->setContentsMargins(0, 0, 0, 0);
  method_ = new QComboBox(holder);
  method_->setObjectName("FitMethod");
  // Items follow kFitMethodNames order, so a combo index is an index into that table; the current
  // index is set before the signal is connected, so filling the box does not reach the model.
  for (const FitMethodName& name : kFitMethodNames) {
    method_->addItem(ToQt(name.label));
    if (name.method == model_.Method()) method_->setCurrentIndex(method_->count() - 1);
  }
  form->addRow("Method:", method_);
  connect(method_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // The range check drops the -1 that a combo box reports when it has no current item.
    if (index >= 0 && index < kFitMethodCount) model_.SetMethod(kFitMethodNames[index].method);
  });
  return holder;
}

void InitialValuesDialog::ShowRows() {
  for (int row = 0; row < kInitialValueRows; ++row) {
    const InitialValueRow shown = model_.Row(row);
    const RowWidgets& widgets = rows_[static_cast<std::size_t>(row)];
    // Blocking the check boxes keeps the setChecked calls below from emitting signals while the
    // row is redrawn.
    const QSignalBlocker blockAuto(widgets.autoValue);
    const QSignalBlocker blockConstant(widgets.constant);
    widgets.label->setText(ToQt(shown.label));
    widgets.value->setText(ToQt(shown.valueText));
    widgets.autoValue->setChecked(shown.autoValue);
    widgets.constant->setChecked(shown.constant);
    // The value box can be edited only when the row stands for a parameter and the model allows
    // its value to be typed.
    widgets.value->setEnabled(shown.visible && shown.valueEnabled);
    widgets.autoValue->setEnabled(shown.visible);
    widgets.constant->setEnabled(shown.visible);
    // A row that stands for no parameter keeps its place but shows nothing.
    for (QWidget* widget : std::initializer_list<QWidget*>{widgets.label, widgets.value,
                                                           widgets.autoValue, widgets.constant}) {
      widget->setVisible(shown.visible);
    }
  }
  // Without paging controls there is nothing more to update.
  if (pageLabel_ == nullptr) return;
  // Page() is zero-based, so the first of three pages reads "Page 1 of 3".
  pageLabel_->setText(QString("Page %1 of %2").arg(model_.Page() + 1).arg(model_.PageCount()));
  previous_->setEnabled(model_.Page() > 0);
  // On page 2 of 3, Page() is 1 and 1 + 1 < 3 holds, so Next is enabled; on page 3 the test 3 < 3
  // fails.
  next_->setEnabled(model_.Page() + 1 < model_.PageCount());
}

void InitialValuesDialog::accept() {
  // The model is applied before the dialog reports Accepted, so the fit already holds the edited
  // values when exec returns.
  model_.Apply(fit_);
  QDialog::accept();
}

}  // namespace orvella::shell

