/*
 * Implements the unit converter as a modeless tool dialog over a UnitConverterModel that is loaded
 * from the store on construction and saved on destruction. The top part holds the category list,
 * the From and To unit boxes with their values, and the buttons. An options part, shown only in
 * big mode, holds the logging and start-up category choices. Choosing a category refills both unit
 * boxes from the model. Convert and unit choices send the From value and both unit texts to the
 * model and show whatever it returns.
 */
#include "shell/tools/unit_converter_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/tools/tool_placement.h"
#include "tools/unit_categories.h"
#include "platform/qt/qt_conversions.h"

namespace orvella::shell {
namespace {

constexpr std::string_view kHelpTopic = "UnitConverter.htm";

// A unit box: a drop-down list that also takes a typed unit.
QComboBox* UnitBox(const char* name) {
  auto* box = new QComboBox;
  box->setObjectName(name);
  box->setEditable(true);
  // NoInsert keeps a typed unit out of the list, so the list holds only the category's units.
  box->setInsertPolicy(QComboBox::NoInsert);
  // Sized for 18 characters whatever the units' lengths.
  box->setMinimumContentsLength(18);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return box;
}

QLineEdit* ValueBox(const char* name) {
  auto* box = new QLineEdit;
  box->setObjectName(name);
  return box;
}

QGroupBox* UnitGroup(const QString& title, QComboBox* unit, QLineEdit* value) {
  auto* group = new QGroupBox(title);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(unit);
  layout->addWidget(value);
  return group;
}

}  // namespace

UnitConverterWindow::UnitConverterWindow(QWidget* mainWindow, platform::SettingsStore& store,
                                         ShowHelp showHelp)
    : QDialog(mainWindow, Qt::Tool),
      store_(store),
      showHelp_(std::move(showHelp)),
      prompter_(this, "Unit Converter") {
  setObjectName("UnitConverter");
  setWindowTitle("Unit Converter");
  setModal(false);
  // Loaded before the widgets are built, since they take their starting values from the model.
  model_.Load(store_);
  auto* layout = new QVBoxLayout(this);
  // The window takes the size of what it shows, so hiding the options makes it compact.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(BuildTop());
  layout->addWidget(BuildOptions());
  // The rows follow UnitCategories()' order, so a row number serves as the category index the
  // model uses.
  for (const UnitCategory& category : UnitCategories()) categories_->addItem(ToQt(category.name));
  // Set before the signal is connected below, so this does not call SelectCategory or refill the
  // boxes a second time.
  categories_->setCurrentRow(model_.Category());
  FillUnitBoxes();
  fromValue_->setText(QString::fromStdString(model_.InputText()));
  toValue_->setText(QString::fromStdString(model_.ResultText()));
  // Needs optionsButton_ from BuildTop and options_ from BuildOptions, so it comes after both.
  ApplySizeMode();
  connect(categories_, &QListWidget::currentRowChanged, this, [this](int row) {
    model_.SelectCategory(row);
    FillUnitBoxes();
  });
}

UnitConverterWindow::~UnitConverterWindow() {
  // Only a window that has been placed has a position to store; otherwise the loaded position is
  // saved unchanged.
  if (placed_) {
    model_.left = x();
    model_.top = y();
  }
  model_.Save(store_);
}

QWidget* UnitConverterWindow::BuildTop() {
  auto* top = new QWidget;
  auto* layout = new QHBoxLayout(top);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* categoryColumn = new QVBoxLayout;
  categoryColumn->addWidget(new QLabel("Category"));
  categories_ = new QListWidget;
  categories_->setObjectName("categoryList");
  // Wide enough for this long category name, plus 40 pixels.
  categories_->setMinimumWidth(categories_->fontMetrics().horizontalAdvance(
                                   "Electricity & Magnetism") + 40);
  categoryColumn->addWidget(categories_);
  layout->addLayout(categoryColumn);

  fromUnit_ = UnitBox("fromUnit");
  toUnit_ = UnitBox("toUnit");
  fromValue_ = ValueBox("fromValue");
  toValue_ = ValueBox("toValue");
  // Only conversions write the To value.
  toValue_->setReadOnly(true);
  auto* units = new QVBoxLayout;
  units->addWidget(UnitGroup("From", fromUnit_, fromValue_));
  units->addWidget(UnitGroup("To", toUnit_, toValue_));
  units->addStretch();
  layout->addLayout(units, 1);

  auto* convert = new QPushButton("Convert");
  convert->setObjectName("convertButton");
  // Convert is the default button, so Enter in the value box converts.
  convert->setDefault(true);
  auto* help = new QPushButton("Help");
  optionsButton_ = new QPushButton;
  optionsButton_->setObjectName("optionsButton");
  // Help and Options never take the default on focus, so Enter keeps pressing Convert.
  for (QPushButton* button : {help, optionsButton_}) button->setAutoDefault(false);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(convert);
  buttons->addWidget(help);
  buttons->addWidget(optionsButton_);
  buttons->addStretch();
  layout->addLayout(buttons);

  // An explicit Convert asks the model to report a failure.
  connect(convert, &QPushButton::clicked, this,
          [this] { ConvertTexts(fromUnit_->currentText(), toUnit_->currentText(), true); });
  connect(help, &QPushButton::clicked, this, [this] { showHelp_(kHelpTopic); });
  connect(optionsButton_, &QPushButton::clicked, this, [this] {
    // Flips between big and compact; ApplySizeMode shows or hides the options and relabels the
    // button.
    model_.big = !model_.big;
    ApplySizeMode();
  });
  // Choosing a unit converts at once, quietly: the chosen entry with the other box's text.
  connect(fromUnit_, &QComboBox::activated, this, [this](int index) {
    // The false means a failed conversion from a unit choice is not reported.
    ConvertTexts(fromUnit_->itemText(index), toUnit_->currentText(), false);
  });
  connect(toUnit_, &QComboBox::activated, this, [this](int index) {
    ConvertTexts(fromUnit_->currentText(), toUnit_->itemText(index), false);
  });
  return top;
}

QWidget* UnitConverterWindow::BuildOptions() {
  options_ = new QWidget;
  auto* layout = new QVBoxLayout(options_);
  layout->setContentsMargins(0, 0, 0, 0);
  logResults_ = new QCheckBox("Log results in workspace");
  logResults_->setObjectName("logResults");
  logResults_->setChecked(model_.logResults);
  // The model follows the box at once, but the value reaches the store only on destruction.
  connect(logResults_, &QCheckBox::toggled, this, [this](bool on) { model_.logResults = on; });
  layout->addWidget(logResults_);

  auto* group = new QGroupBox("Start up Category");
  auto* choices = new QHBoxLayout(group);
  startup_ = new QButtonGroup(this);
  const std::pair<const char*, int> radios[] = {
      {"Recently used", UnitConverterModel::kStartRecentlyUsed},
      {"User defined", UnitConverterModel::kStartUserDefined},
      {"Last used category", UnitConverterModel::kStartLastUsed}};
  // Each radio's id in the group is the model's start-up value for it.
  for (const auto& [label, value] : radios) {
    auto* radio = new QRadioButton(label);
    startup_->addButton(radio, value);
    choices->addWidget(radio);
  }
  // button() returns null for an id not in the group, so model_.startupCategory must be one of the
  // three values.
  startup_->button(model_.startupCategory)->setChecked(true);
  connect(startup_, &QButtonGroup::idClicked, this,
          [this](int value) { model_.startupCategory = value; });
  layout->addWidget(group);
  return options_;
}

void UnitConverterWindow::ApplySizeMode() {
  options_->setVisible(model_.big);
  // The button's label comes from the model and follows the current mode.
  optionsButton_->setText(ToQt(model_.OptionsButtonText()));
}

// Filling the boxes converts nothing: the programmatic changes do not count as choices.
void UnitConverterWindow::FillUnitBoxes() {
  QStringList units;
  for (const std::string& unit : model_.UnitsOf(model_.Category())) {
    units << QString::fromStdString(unit);
  }
  for (QComboBox* box : {fromUnit_, toUnit_}) {
    box->clear();
    box->addItems(units);
    // An empty category leaves both boxes with no selection (-1); otherwise both start at the
    // first unit.
    box->setCurrentIndex(units.isEmpty() ? -1 : 0);
  }
}

void UnitConverterWindow::ConvertTexts(const QString& from, const QString& to,
                                       bool reportFailure) {
  // The model gets the From value's text and both unit texts; the To value is never read.
  const ConversionOutcome outcome = model_.Convert(
      fromValue_->text().toStdString(), from.toStdString(), to.toStdString(), reportFailure);
  switch (outcome.kind) {
    case ConversionOutcome::Kind::kConverted:
      toValue_->setText(QString::fromStdString(outcome.text));
      break;
    case ConversionOutcome::Kind::kMessage:
      prompter_.Inform(outcome.text);
      break;
    // A failure the model keeps quiet shows nothing and leaves the To value as it was.
    case ConversionOutcome::Kind::kNothing:
      break;
  }
}

void UnitConverterWindow::Toggle(double answer) {
  // The answer reaches the model and the From box on both showing and hiding.
  model_.TakeAnswer(answer);
  fromValue_->setText(QString::fromStdString(model_.InputText()));
  if (model_.visible) {
    reject();
  } else {
    ShowWindow();
  }
}

void UnitConverterWindow::ShowIfStoredVisible() {
  if (model_.visible) ShowWindow();
}

void UnitConverterWindow::ShowWindow() {
  model_.visible = true;
  show();
  raise();
  activateWindow();
  // Focus goes to the From value so typing starts there.
  fromValue_->setFocus();
}

void UnitConverterWindow::reject() {
  // Clearing the flag means the saved state will not reopen the window next run.
  model_.visible = false;
  hide();
}

void UnitConverterWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Placed only on the first show, so later shows keep the position the user left it at.
  if (placed_) return;
  placed_ = true;
  PlaceToolWindow(*this, model_.left, model_.top);
}

}  // namespace orvella::shell
