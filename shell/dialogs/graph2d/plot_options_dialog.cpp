/*
 * Edits a 2-D plot's options on two tabs, Plot and Axes, starting from a copy of the given fields;
 * Fields() overlays the boxes on that copy. OK runs CheckPlotOptions, and on a problem it informs
 * the user, switches to the tab holding the named box, focuses it and leaves the dialog open. Font
 * and text colour work apart from the fields: they live in the services and are pushed to the
 * applyFont service as soon as they change, not when OK is pressed. "Set As Default" passes the
 * current, unchecked fields to its service without closing.
 */
#include "shell/dialogs/graph2d/plot_options_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "platform/prompter.h"
#include "platform/qt/qt_font.h"
#include "shell/dialogs/graph2d/pen_boxes.h"
#include "shell/views/worksheet/colour_picker_button.h"

namespace orvella::shell {
namespace {

// These are tab indices, and they follow the addTab order in the constructor.
constexpr int kPlotPage = 0;
constexpr int kAxesPage = 1;
// These are the weights written into a FontRecord for bold and regular faces.
constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;

QCheckBox* Check(const char* text, bool on, QWidget* parent) {
  auto* box = new QCheckBox(text, parent);
  box->setChecked(on);
  return box;
}

// Automatic colour entries read back as -1; the model says what they stand for.
ColourPickerButton* Picker(std::int32_t colour, QWidget* parent, const char* name) {
  auto* picker = new ColourPickerButton(colour, parent);
  picker->setObjectName(name);
  return picker;
}

}  // namespace

// Converts a Qt font to a FontRecord. The height is the point size turned into pixels at `dpiY`
// and stored negated.
FontRecord FontRecordOf(const QFont& font, int dpiY) {
  FontRecord record;
  record.SetFaceName(font.family().toStdString());
  // A font with no positive point size falls back to 8 points. Fractional sizes round to the
  // nearest whole point, so 10.5 becomes 11.
  const int points = static_cast<int>(std::lround(font.pointSizeF() > 0 ? font.pointSizeF() : 8));
  record.height = -PointsToPixels(points, dpiY);
  record.weight = font.bold() ? kBoldWeight : kNormalWeight;
  record.italic = font.italic() ? 1 : 0;
  record.underline = font.underline() ? 1 : 0;
  record.strikeOut = font.strikeOut() ? 1 : 0;
  return record;
}

PlotOptionsDialog::PlotOptionsDialog(const PlotOptionsFields& fields, Services services,
                                     QWidget* parent)
    : QDialog(parent), services_(std::move(services)), fields_(fields) {
  setObjectName("PlotOptionsDialog");
  setWindowTitle("Plot Options");
  auto* layout = new QVBoxLayout(this);
  pages_ = new QTabWidget(this);
  pages_->addTab(BuildPlotPage(), "Plot");
  pages_->addTab(BuildAxesPage(), "Axes");
  layout->addWidget(pages_);
  auto* buttons =
      new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // An ActionRole button keeps the dialog open when pressed.
  QPushButton* byDefault = buttons->addButton("Set As Default", QDialogButtonBox::ActionRole);
  byDefault->setObjectName("SetAsDefault");
  connect(byDefault, &QPushButton::clicked, this, &PlotOptionsDialog::SetAsDefault);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

QWidget* PlotOptionsDialog::BuildPlotPage() {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  back_ = Picker(fields_.backColour, page, "BackColour");
  steps_ = MakeNumberBox(fields_.steps, page, "Steps");
  zoom_ = MakeNumberBox(fields_.zoomFactor, page, "ZoomFactor");
  xMin_ = MakeNumberBox(fields_.xMin, page, "XMin");
  xMax_ = MakeNumberBox(fields_.xMax, page, "XMax");
  yMin_ = MakeNumberBox(fields_.yMin, page, "YMin");
  yMax_ = MakeNumberBox(fields_.yMax, page, "YMax");
  form->addRow("Back color:", back_);
  form->addRow("Steps:", steps_);
  form->addRow("Zoom Factor:", zoom_);
  form->addRow("Minimum of X:", xMin_);
  form->addRow("Maximum of X", xMax_);
  form->addRow("Minimum of Y", yMin_);
  form->addRow("Maximum of Y", yMax_);
  // The data plot's range follows its data.
  for (QLineEdit* box : {xMin_, xMax_, yMin_, yMax_}) box->setEnabled(fields_.rangeEditable);
  return page;
}

QWidget* PlotOptionsDialog::BuildAxesPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);

  auto* type = new QGroupBox("Axes", page);
  auto* typeRow = new QHBoxLayout(type);
  normal_ = new QRadioButton("Normal", type);
  frame_ = new QRadioButton("Frame", type);
  // If axisType is neither Normal nor Frame, both buttons start unchecked.
  normal_->setChecked(fields_.axisType == AxisType::kNormal);
  frame_->setChecked(fields_.axisType == AxisType::kFrame);
  boxed_ = Check("Boxed", fields_.boxed, type);
  typeRow->addWidget(normal_);
  typeRow->addWidget(frame_);
  typeRow->addWidget(boxed_);
  layout->addWidget(type);

  auto* ticks = new QGroupBox("Ticks", page);
  auto* tickGrid = new QGridLayout(ticks);
  noTicks_ = Check("No ticks", fields_.noTicks, ticks);
  autoTicks_ = Check("Auto tick intervals", fields_.autoTicks, ticks);
  xTick_ = MakeNumberBox(fields_.xTick, ticks, "XTick");
  yTick_ = MakeNumberBox(fields_.yTick, ticks, "YTick");
  tickGrid->addWidget(noTicks_, 0, 0);
  tickGrid->addWidget(autoTicks_, 0, 1);
  tickGrid->addWidget(new QLabel("x-axis:", ticks), 1, 0);
  tickGrid->addWidget(xTick_, 1, 1);
  tickGrid->addWidget(new QLabel("y-axis:", ticks), 2, 0);
  tickGrid->addWidget(yTick_, 2, 1);
  layout->addWidget(ticks);

  auto* show = new QHBoxLayout;
  arrows_ = Check("Show arrows", fields_.showArrows, page);
  grid_ = Check("Show grid", fields_.showGrid, page);
  labels_ = Check("Show labels", fields_.showLabels, page);
  show->addWidget(arrows_);
  show->addWidget(grid_);
  show->addWidget(labels_);
  layout->addLayout(show);

  auto* pens = new QGroupBox("Lines", page);
  auto* penGrid = new QGridLayout(pens);
  axisColour_ = Picker(fields_.axisPen.colour, pens, "AxisColour");
  axisStyle_ = MakeStyleBox(false, pens);
  ShowPenValue(*axisStyle_, fields_.axisPen.style);
  axisWidth_ = MakeWidthBox(false, pens);
  ShowPenValue(*axisWidth_, fields_.axisPen.width);
  gridColour_ = Picker(fields_.gridPen.colour, pens, "GridColour");
  gridStyle_ = MakeStyleBox(false, pens);
  ShowPenValue(*gridStyle_, fields_.gridPen.style);
  gridWidth_ = MakeWidthBox(false, pens);
  ShowPenValue(*gridWidth_, fields_.gridPen.width);
  penGrid->addWidget(new QLabel("Color", pens), 0, 1);
  penGrid->addWidget(new QLabel("Style", pens), 0, 2);
  penGrid->addWidget(new QLabel("Thickness", pens), 0, 3);
  penGrid->addWidget(new QLabel("Axis:", pens), 1, 0);
  penGrid->addWidget(axisColour_, 1, 1);
  penGrid->addWidget(axisStyle_, 1, 2);
  penGrid->addWidget(axisWidth_, 1, 3);
  penGrid->addWidget(new QLabel("Grid:", pens), 2, 0);
  penGrid->addWidget(gridColour_, 2, 1);
  penGrid->addWidget(gridStyle_, 2, 2);
  penGrid->addWidget(gridWidth_, 2, 3);
  layout->addWidget(pens);

  auto* text = new QHBoxLayout;
  auto* font = new QPushButton("Font...", page);
  font->setObjectName("PlotFont");
  connect(font, &QPushButton::clicked, this, &PlotOptionsDialog::ChooseFont);
  textColour_ = Picker(services_.textColour, page, "TextColour");
  connect(textColour_, &ColourPickerButton::colorChanged, this, [this](std::int32_t colour) {
    // The automatic entry, -1, is stored as 0. The new colour is applied at once together with the
    // current font.
    services_.textColour = colour < 0 ? 0 : colour;
    if (services_.applyFont) services_.applyFont(services_.font, services_.textColour);
  });
  text->addWidget(font);
  text->addWidget(new QLabel("Text color:", page));
  text->addWidget(textColour_);
  text->addStretch(1);
  layout->addLayout(text);
  return page;
}

PlotOptionsFields PlotOptionsDialog::Fields() const {
  // Starting from fields_ keeps anything no control edits, and it also keeps the axis type when
  // neither radio button is checked.
  PlotOptionsFields fields = fields_;
  fields.backColour = back_->Color();
  fields.steps = NumberOf(*steps_);
  fields.zoomFactor = NumberOf(*zoom_);
  fields.xMin = NumberOf(*xMin_);
  fields.xMax = NumberOf(*xMax_);
  fields.yMin = NumberOf(*yMin_);
  fields.yMax = NumberOf(*yMax_);
  // "None" has no button here: a plot without axes keeps none until one is chosen.
  if (normal_->isChecked()) fields.axisType = AxisType::kNormal;
  if (frame_->isChecked()) fields.axisType = AxisType::kFrame;
  fields.boxed = boxed_->isChecked();
  fields.noTicks = noTicks_->isChecked();
  fields.xTick = NumberOf(*xTick_);
  fields.yTick = NumberOf(*yTick_);
  fields.autoTicks = autoTicks_->isChecked();
  fields.showArrows = arrows_->isChecked();
  fields.showGrid = grid_->isChecked();
  fields.showLabels = labels_->isChecked();
  // Each pen is built in the member order colour, style, width.
  fields.axisPen = {axisColour_->Color(), PenValueOf(*axisStyle_), PenValueOf(*axisWidth_)};
  fields.gridPen = {gridColour_->Color(), PenValueOf(*gridStyle_), PenValueOf(*gridWidth_)};
  return fields;
}

void PlotOptionsDialog::ShowProblem(const PlotOptionsProblem& problem) {
  services_.prompter.Inform(problem.message);
  QLineEdit* box = nullptr;
  switch (problem.focus) {
    case PlotOptionsBox::XMin: box = xMin_; break;
    case PlotOptionsBox::YMin: box = yMin_; break;
    case PlotOptionsBox::Steps: box = steps_; break;
    case PlotOptionsBox::ZoomFactor: box = zoom_; break;
    case PlotOptionsBox::XTick: box = xTick_; break;
    case PlotOptionsBox::YTick: box = yTick_; break;
    // With nothing to focus, only the message is shown and the current tab stays as it is.
    case PlotOptionsBox::None: return;
  }
  const bool onAxes = problem.focus == PlotOptionsBox::XTick || problem.focus == PlotOptionsBox::YTick;
  // The box may be on the tab that is not in view, so that tab is brought forward before the box
  // is focused.
  pages_->setCurrentIndex(onAxes ? kAxesPage : kPlotPage);
  box->setFocus();
  box->selectAll();
}

void PlotOptionsDialog::accept() {
  const PlotOptionsFields fields = Fields();
  // A passing check closes the dialog without writing anything back; the caller reads Fields().
  if (auto problem = CheckPlotOptions(fields)) {
    ShowProblem(*problem);
    return;
  }
  QDialog::accept();
}

void PlotOptionsDialog::SetAsDefault() {
  if (!services_.setAsDefault) return;
  if (auto problem = services_.setAsDefault(Fields())) ShowProblem(*problem);
}

void PlotOptionsDialog::ChooseFont() {
  bool chosen = false;
  // The font dialog opens on the font now in effect. `chosen` is false when the user cancels, and
  // then nothing changes.
  const QFont font =
      QFontDialog::getFont(&chosen, platform::FontOf(services_.font), this, "Font");
  if (!chosen) return;
  // The dialog's own logical vertical DPI is used for the point-to-pixel conversion.
  services_.font = FontRecordOf(font, logicalDpiY());
  if (services_.applyFont) services_.applyFont(services_.font, services_.textColour);
}

}  // namespace orvella::shell
