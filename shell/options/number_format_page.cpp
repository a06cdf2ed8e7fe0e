/*
 * Lays out the number format page: a list of format types with a decimal-places spin box and a
 * sample label, a radio group of number bases with a spin box for any other base, and a radio
 * group of angle modes. The page model starts from the engine's current state. After any control
 * changes, Read copies every control back into the model, then refreshes the sample and the
 * other-base box. Apply hands the model to the engine and the settings store, and nothing reaches
 * the engine before that.
 */
#include "shell/options/number_format_page.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <span>

#include "engine/calc_engine.h"

namespace orvella::shell {
namespace {

// The order of these labels gives the button ids, which Read casts straight to BaseChoice and uses
// as the angle mode, so the order must match those values.
constexpr const char* kBaseLabels[] = {"&Decimal", "&Hexadecimal", "&Octal", "&Binary", "O&ther"};
constexpr const char* kAngleLabels[] = {"De&gree", "&Radian", "Gr&adient"};

// Each button's id is its index in labels, so the checked id reads back as that position.
QGroupBox* RadioGroup(const QString& title, std::span<const char* const> labels,
                      QButtonGroup* group, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(box);
  for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
    auto* button = new QRadioButton(labels[i], box);
    group->addButton(button, i);
    layout->addWidget(button);
  }
  return box;
}

}  // namespace

NumberFormatPage::NumberFormatPage(CCalcEngine& engine, platform::SettingsStore& store,
                                   QWidget* parent)
    : OptionsPage(parent), engine_(engine), store_(store), model_(NumberFormatPageModel::From(engine)) {
  setObjectName("NumberFormatPage");
  auto* layout = new QGridLayout(this);
  layout->addWidget(BuildFormatGroup(), 0, 0, 2, 1);
  layout->addWidget(BuildBaseGroup(), 0, 1);
  layout->addWidget(BuildAngleGroup(), 1, 1);
  layout->setRowStretch(2, 1);
  // A change in any of the five controls re-reads all of them into the model.
  connect(formats_, &QListWidget::currentRowChanged, this, [this] { Read(); });
  connect(places_, &QSpinBox::valueChanged, this, [this] { Read(); });
  connect(bases_, &QButtonGroup::idClicked, this, [this] { Read(); });
  connect(otherBase_, &QSpinBox::valueChanged, this, [this] { Read(); });
  connect(angles_, &QButtonGroup::idClicked, this, [this] { Read(); });
  // An initial read makes the sample text and the other-base box's enabled state match the
  // starting values.
  Read();
}

QWidget* NumberFormatPage::BuildFormatGroup() {
  auto* box = new QGroupBox("Number format", this);
  auto* layout = new QVBoxLayout(box);
  formats_ = new QListWidget(box);
  formats_->setObjectName("Formats");
  for (int type = 0; type < kNumberFormatTypeCount; ++type) {
    formats_->addItem(NumberFormatTypeName(static_cast<NumberFormatType>(type)));
  }
  // The row index is the NumberFormatType value, because the items were added in enum order.
  formats_->setCurrentRow(static_cast<int>(model_.type));
  places_ = new QSpinBox(box);
  places_->setObjectName("Places");
  places_->setRange(0, kMaxPagePlaces);
  places_->setValue(model_.places);
  sample_ = new QLabel(box);
  sample_->setObjectName("Sample");
  sample_->setFrameShape(QFrame::StyledPanel);
  auto* placesRow = new QHBoxLayout;
  placesRow->addWidget(new QLabel("Decimal Places:", box));
  placesRow->addWidget(places_);
  layout->addWidget(formats_);
  layout->addLayout(placesRow);
  layout->addWidget(new QLabel("Sample", box));
  layout->addWidget(sample_);
  return box;
}

QWidget* NumberFormatPage::BuildBaseGroup() {
  bases_ = new QButtonGroup(this);
  QGroupBox* box = RadioGroup("Number base", kBaseLabels, bases_, this);
  otherBase_ = new QSpinBox(box);
  otherBase_->setObjectName("OtherBase");
  // The range is set before the value, so setValue clamps the model's base into 2 to 36.
  otherBase_->setRange(2, 36);
  otherBase_->setValue(model_.Base());
  box->layout()->addWidget(otherBase_);
  bases_->button(static_cast<int>(model_.baseChoice))->setChecked(true);
  return box;
}

QWidget* NumberFormatPage::BuildAngleGroup() {
  angles_ = new QButtonGroup(this);
  QGroupBox* box = RadioGroup("Angle mode", kAngleLabels, angles_, this);
  angles_->button(model_.angleMode)->setChecked(true);
  return box;
}

void NumberFormatPage::Read() {
  // currentRow is -1 when nothing is selected; that falls back to the first format type.
  model_.type = static_cast<NumberFormatType>(std::max(formats_->currentRow(), 0));
  model_.places = places_->value();
  model_.baseChoice = static_cast<BaseChoice>(bases_->checkedId());
  model_.otherBase = otherBase_->value();
  model_.angleMode = angles_->checkedId();
  // The spin box only matters for the Other choice, so it is disabled for every named base.
  otherBase_->setEnabled(model_.baseChoice == BaseChoice::Other);
  sample_->setText(QString::fromStdString(model_.Sample()));
}

void NumberFormatPage::Apply() { model_.Apply(engine_, store_); }

}  // namespace orvella::shell
