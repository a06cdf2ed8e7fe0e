/*
 * Builds the grid options page: a read-only check box, three colour pickers and a font chooser,
 * all editing a GridSettings copy read from the settings store. When a grid view exists, its
 * current font face and size replace the stored ones, so the page starts from what is on screen.
 * The colour pickers and the font dialog write straight into settings_, while the read-only box is
 * read only at Apply. Apply writes the keys and, when there is a view, passes the settings to the
 * view's ApplyFont.
 */
#include "shell/options/grid_options_page.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/views/grid/data_grid_view.h"
#include "shell/views/worksheet/colour_picker_button.h"

namespace orvella::shell {

GridOptionsPage::GridOptionsPage(DataGridView* view, platform::SettingsStore& store,
                                 QWidget* parent)
    : OptionsPage(parent),
      view_(view),
      store_(store),
      settings_(ReadGridSettings(store)),
      readOnly_(new QCheckBox("Make data tables read only", this)),
      fontName_(new QLabel(this)) {
  setObjectName("GridOptionsPage");
  if (view_ != nullptr) {
    settings_.fontFace = view_->Settings().fontFace;
    settings_.fontPoints = view_->Settings().fontPoints;
  }
  // The box says "read only", so its state is the inverse of editable.
  readOnly_->setChecked(!settings_.editable);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(readOnly_);
  auto* colours = new QFormLayout;
  // A default-constructed GridSettings supplies the colour that each picker's automatic entry maps
  // back to.
  const GridSettings defaults;
  AddColourRow(*colours, "Background:", &GridSettings::backColor, defaults.backColor);
  AddColourRow(*colours, "Editable cells:", &GridSettings::editableColor, defaults.editableColor);
  AddColourRow(*colours, "Text:", &GridSettings::textColor, defaults.textColor);
  layout->addLayout(colours);
  auto* font = new QHBoxLayout;
  auto* fontButton = new QPushButton("Font...", this);
  font->addWidget(fontButton);
  font->addWidget(fontName_, 1);
  layout->addLayout(font);
  layout->addStretch(1);
  connect(fontButton, &QPushButton::clicked, this, &GridOptionsPage::ChooseFont);
  ShowFont();
}

// The picker's automatic entry stands for the key's default colour.
void GridOptionsPage::AddColourRow(QFormLayout& form, const char* label,
                                   std::int32_t GridSettings::*field, std::int32_t fallback) {
  auto* button = new ColourPickerButton(settings_.*field, this);
  button->setObjectName(label);
  connect(button, &ColourPickerButton::colorChanged, this,
          [this, field, fallback](platform::TextColor color) {
            // Choosing automatic stores the default rather than the automatic marker; for example,
            // picking automatic on the Text row stores defaults.textColor.
            settings_.*field = color == platform::kAutomaticColor ? fallback : color;
          });
  form.addRow(label, button);
}

void GridOptionsPage::ChooseFont() {
  // Falls back to the page's own font when there is no grid view.
  QFont current = view_ != nullptr ? view_->font() : font();
  bool chosen = false;
  const QFont font = QFontDialog::getFont(&chosen, current, this);
  // Cancelling the dialog leaves settings_ and the label untouched.
  if (!chosen) return;
  settings_.fontFace = font.family().toStdString();
  settings_.fontPoints = font.pointSizeF();
  ShowFont();
}

void GridOptionsPage::ShowFont() {
  const QFont shown = view_ != nullptr ? view_->font() : font();
  // An empty face or a non-positive size in settings_ counts as unset, so the current font fills
  // in; an empty face with 0 points shows that font's own family and point size.
  const QString face =
      settings_.fontFace.empty() ? shown.family() : QString::fromStdString(settings_.fontFace);
  const double points = settings_.fontPoints > 0 ? settings_.fontPoints : shown.pointSizeF();
  fontName_->setText(QStringLiteral("%1, %2 pt").arg(face).arg(points));
}

void GridOptionsPage::Apply() {
  settings_.editable = !readOnly_->isChecked();
  WriteGridSettings(store_, settings_);
  if (view_ != nullptr) view_->ApplyFont(settings_);
}

}  // namespace orvella::shell
