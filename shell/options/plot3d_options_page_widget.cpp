/*
 * Builds the 3-D plot options page and the dialog that hosts it. The page keeps a Plot3DPageFields
 * copy taken from the context's plot. Show puts those fields into the widgets, and Read parses the
 * text boxes and copies every widget back, changing fields_ only when all the numbers parse. OK on
 * the dialog runs Validate, which is Read plus the model's check, before Apply copies the fields
 * into the plot. Set As Default reads and stores the fields as defaults without touching the plot,
 * and the font button acts on the plot at once.
 */
#include "shell/options/plot3d_options_page_widget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/prompter.h"
#include "shell/dialogs/graph3d/axis_font_dialog.h"
#include "shell/dialogs/graph3d/number_text.h"
#include "shell/views/worksheet/colour_picker_button.h"

namespace orvella::shell {
namespace {

using Fields = Plot3DPageFields;

// Ties a check box's object name and label to the bool field it shows; Show and Read walk kFlags
// by index, so flags_[i] belongs to kFlags[i].
struct FlagRow {
  const char* name;
  const char* label;
  bool Fields::*field;
};
constexpr std::array<FlagRow, 4> kFlags = {{
    {"boxed", "Boxed", &Fields::boxed},
    {"showTicks", "Show ticks", &Fields::showTicks},
    {"showTickLabels", "Show tick labels", &Fields::showTickLabels},
    {"showAxisLabels", "Show axis labels", &Fields::showAxisLabels},
}};

// The same pairing for the three numeric text boxes of the perspective series, which are kept in
// deltas_ by index.
struct DeltaRow {
  const char* name;
  const char* label;
  double Fields::*field;
};
constexpr std::array<DeltaRow, 3> kDeltas = {{
    {"deltaTheta", "Theta:", &Fields::deltaThetaDegrees},
    {"deltaPhi", "Phi:", &Fields::deltaPhiDegrees},
    {"deltaMu", "Mu:", &Fields::deltaMu},
}};

// Index i is the radio button id, which Read casts to AxisType3D.
constexpr const char* kAxisTypes[] = {"Normal", "Framed", "None"};

// The line lists of the graph dialogs: the five patterns and the widths 1 to 5, each with
// "Automatic" (-1) last.
struct Choice {
  const char* label;
  std::int32_t value;
};
constexpr Choice kPenStyles[] = {{"Solid", 0}, {"Dash", 1},        {"Dot", 2},
                                 {"Dash Dot", 3}, {"Dash Dot Dot", 4}, {"Automatic", -1}};
constexpr Choice kPenWidths[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"Automatic", -1}};

template <std::size_t N>
QComboBox* ChoiceList(const char* name, const Choice (&choices)[N], QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  for (const Choice& choice : choices) list->addItem(choice.label, choice.value);
  return list;
}

// Picks the entry whose data equals value. An unknown value selects the last entry, which in both
// lists is Automatic, so a width of 9 shows Automatic.
void Select(QComboBox& list, std::int32_t value) {
  const int index = list.findData(value);
  list.setCurrentIndex(index >= 0 ? index : list.count() - 1);
}

QLineEdit* NumberEdit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setMaximumWidth(90);
  return edit;
}

}  // namespace

Plot3DOptionsPage::Plot3DOptionsPage(Plot3DPageContext context, QWidget* parent)
    : OptionsPage(parent), context_(std::move(context)), fields_(FieldsOfPlot(context_.plot)) {
  setObjectName("Plot3DOptionsPage");
  auto* layout = new QGridLayout(this);
  layout->addWidget(MakeAxisType(), 0, 0);
  layout->addWidget(MakePlotWindow(), 0, 1);
  layout->addWidget(MakeAxisOptions(), 1, 0);
  layout->addWidget(MakeSeries(), 1, 1);
  layout->addWidget(MakeLight(), 2, 0);
  auto* setDefault = new QPushButton("Set As Default", this);
  setDefault->setObjectName("setAsDefault");
  connect(setDefault, &QPushButton::clicked, this, &Plot3DOptionsPage::SetAsDefault);
  layout->addWidget(setDefault, 2, 1, Qt::AlignRight | Qt::AlignBottom);
  // The widgets are filled only after all groups exist, because Show touches every one of them.
  Show(fields_);
}

QWidget* Plot3DOptionsPage::MakeAxisType() {
  auto* group = new QGroupBox("Axis type", this);
  auto* column = new QVBoxLayout(group);
  axisType_ = new QButtonGroup(group);
  // Button ids 0 to 2 follow the order of kAxisTypes.
  for (int i = 0; i < 3; ++i) {
    auto* radio = new QRadioButton(kAxisTypes[i], group);
    radio->setObjectName(QStringLiteral("axis") + kAxisTypes[i]);
    axisType_->addButton(radio, i);
    column->addWidget(radio);
  }
  for (std::size_t i = 0; i < kFlags.size(); ++i) {
    flags_[i] = new QCheckBox(kFlags[i].label, group);
    flags_[i]->setObjectName(kFlags[i].name);
    column->addWidget(flags_[i]);
  }
  return group;
}

QWidget* Plot3DOptionsPage::MakePlotWindow() {
  auto* group = new QGroupBox("Plot window", this);
  auto* grid = new QGridLayout(group);
  background_ = new ColourPickerButton(fields_.backColour, group);
  background_->setObjectName("backColour");
  viewport_ = NumberEdit("viewport", group);
  grid->addWidget(new QLabel("Color:", group), 0, 0);
  grid->addWidget(background_, 0, 1, Qt::AlignLeft);
  grid->addWidget(new QLabel("Viewport:", group), 1, 0);
  grid->addWidget(viewport_, 1, 1);
  grid->addWidget(new QLabel("percent of plot area", group), 1, 2);
  grid->setRowStretch(2, 1);
  return group;
}

QWidget* Plot3DOptionsPage::MakeAxisOptions() {
  auto* group = new QGroupBox("Axis options", this);
  auto* grid = new QGridLayout(group);
  auto* font = new QPushButton("Font...", group);
  font->setObjectName("font");
  connect(font, &QPushButton::clicked, this, &Plot3DOptionsPage::ChooseFont);
  axisColour_ = new ColourPickerButton(fields_.axisColour, group);
  axisColour_->setObjectName("axisColour");
  axisStyle_ = ChoiceList("axisStyle", kPenStyles, group);
  axisWidth_ = ChoiceList("axisWidth", kPenWidths, group);
  grid->addWidget(font, 0, 0, 1, 2, Qt::AlignLeft);
  grid->addWidget(new QLabel("Color:", group), 1, 0);
  grid->addWidget(axisColour_, 1, 1, Qt::AlignLeft);
  grid->addWidget(new QLabel("Style:", group), 2, 0);
  grid->addWidget(axisStyle_, 2, 1);
  grid->addWidget(new QLabel("Thickness:", group), 3, 0);
  grid->addWidget(axisWidth_, 3, 1);
  return group;
}

QWidget* Plot3DOptionsPage::MakeLight() {
  auto* box = new QWidget(this);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  ambient_ = new QSlider(Qt::Horizontal, box);
  ambient_->setObjectName("ambientLight");
  // Ambient light runs from 0 to 100, and page steps move it by 10.
  ambient_->setRange(0, 100);
  ambient_->setPageStep(10);
  grid->addWidget(new QLabel("Ambient light:", box), 0, 0, 1, 3);
  grid->addWidget(new QLabel("Dimmer", box), 1, 0);
  grid->addWidget(ambient_, 1, 1);
  grid->addWidget(new QLabel("Brighter", box), 1, 2);
  return box;
}

QWidget* Plot3DOptionsPage::MakeSeries() {
  auto* group = new QGroupBox("Perspective series", this);
  auto* column = new QVBoxLayout(group);
  auto* count = new QHBoxLayout;
  views_ = NumberEdit("views", group);
  count->addWidget(new QLabel("Number of viewpoints:", group));
  count->addWidget(views_);
  count->addStretch(1);
  column->addLayout(count);
  auto* vary = new QGroupBox("Vary viewpoints by changing", group);
  auto* grid = new QGridLayout(vary);
  for (std::size_t i = 0; i < kDeltas.size(); ++i) {
    deltas_[i] = NumberEdit(kDeltas[i].name, vary);
    grid->addWidget(new QLabel(kDeltas[i].label, vary), static_cast<int>(i), 0);
    grid->addWidget(deltas_[i], static_cast<int>(i), 1);
  }
  // Sits in row 2, beside the Mu box, which is the third delta.
  grid->addWidget(new QLabel("(in tenths of initial mu)", vary), 2, 2);
  column->addWidget(vary);
  return group;
}

void Plot3DOptionsPage::Show(const Plot3DPageFields& fields) {
  // An axis type outside the three ids has no button, so no radio gets checked by this call.
  if (QAbstractButton* radio = axisType_->button(static_cast<int>(fields.axisType))) {
    radio->setChecked(true);
  }
  for (std::size_t i = 0; i < kFlags.size(); ++i) flags_[i]->setChecked(fields.*kFlags[i].field);
  background_->SetColor(fields.backColour);
  viewport_->setText(NumberText(fields.viewport));
  axisColour_->SetColor(fields.axisColour);
  Select(*axisStyle_, fields.axisStyle);
  Select(*axisWidth_, fields.axisWidth);
  ambient_->setValue(fields.ambientLight);
  views_->setText(QString::number(fields.views));
  for (std::size_t i = 0; i < kDeltas.size(); ++i) {
    deltas_[i]->setText(NumberText(fields.*kDeltas[i].field));
  }
}

bool Plot3DOptionsPage::Read() {
  // Works on a copy, so a parse failure midway leaves fields_ as it was.
  Plot3DPageFields read = fields_;
  auto complain = [this](const char* message) { context_.prompter.Inform(message); };
  // Parsing stops with false at the first box that yields no value; the prompter callback is
  // passed along so ReadNumber can inform the user.
  const auto viewport = ReadNumber(*viewport_, complain);
  if (!viewport) return false;
  const auto views = ReadNumber(*views_, complain);
  if (!views) return false;
  read.viewport = *viewport;
  // Whole numbers only: the integer part of what was typed, as the viewport's.
  read.views = static_cast<std::int32_t>(std::clamp(*views, -1e9, 1e9));
  for (std::size_t i = 0; i < kDeltas.size(); ++i) {
    const auto value = ReadNumber(*deltas_[i], complain);
    if (!value) return false;
    read.*kDeltas[i].field = *value;
  }
  // checkedId is -1 when no radio is checked, which maps to the first axis type.
  read.axisType = static_cast<AxisType3D>(std::max(0, axisType_->checkedId()));
  for (std::size_t i = 0; i < kFlags.size(); ++i) read.*kFlags[i].field = flags_[i]->isChecked();
  read.backColour = background_->Color();
  read.axisColour = axisColour_->Color();
  // Reads the item data rather than the index, so Automatic comes back as -1.
  read.axisStyle = axisStyle_->currentData().toInt();
  read.axisWidth = axisWidth_->currentData().toInt();
  read.ambientLight = ambient_->value();
  // fields_ is replaced only after every box has parsed.
  fields_ = read;
  return true;
}

void Plot3DOptionsPage::Complain(const PageProblem& problem) {
  context_.prompter.Inform(problem.message);
  // Only the views box is singled out; every other problem puts the focus on the viewport box.
  QLineEdit* edit = problem.focus == Plot3DPageControl::Views ? views_ : viewport_;
  edit->setFocus();
  edit->selectAll();
}

bool Plot3DOptionsPage::Validate() {
  // Read runs first, so the model's check sees what was typed rather than the last accepted
  // values.
  if (!Read()) return false;
  if (auto problem = CheckPlot3DPage(fields_)) {
    Complain(*problem);
    return false;
  }
  return true;
}

// Uses fields_ as left by the last Validate, which the dialog calls right before this.
void Plot3DOptionsPage::Apply() { ApplyPlot3DPage(fields_, context_.plot); }

void Plot3DOptionsPage::SetAsDefault() {
  if (!Read()) return;
  // Reads the fields but leaves the plot alone; a refused default is reported the same way as a
  // failed OK.
  if (auto problem = SetPlot3DDefault(fields_, context_.defaults, context_.settings)) {
    Complain(*problem);
  }
}

void Plot3DOptionsPage::ChooseFont() {
  const CPlotLabel& label = context_.plot.axisLabel;
  AxisFontDialog dialog(label.font, label.textColour, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // A negative colour from the dialog is stored as black.
  const std::int32_t colour = dialog.TextColour() < 0 ? kColourBlack : dialog.TextColour();
  // fontApplied is optional and runs only when ApplyAxisFont returns true.
  if (ApplyAxisFont(context_.plot, dialog.Font(), colour) && context_.fontApplied) {
    context_.fontApplied();
  }
}

Plot3DOptionsDialog::Plot3DOptionsDialog(Plot3DPageContext context, QWidget* parent)
    : QDialog(parent), page_(new Plot3DOptionsPage(std::move(context), this)) {
  setObjectName("Plot3DOptionsDialog");
  setWindowTitle("Plot Options");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(page_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void Plot3DOptionsDialog::accept() {
  // A failed check keeps the dialog open with the user's entries intact, and nothing reaches the
  // plot.
  if (!page_->Validate()) return;
  page_->Apply();
  QDialog::accept();
}

}  // namespace orvella::shell
