/*
 * Shows a font record in an embedded Qt font dialog with a colour button beneath it, and turns the
 * user's choice back into a record. The constructor converts the record's pixel height to points
 * for display. Font() starts from the original record, so fields the dialog does not show are
 * kept, and converts the chosen point size back into a pixel height at the primary screen's
 * vertical DPI. TextColour() reads the colour button directly.
 */
#include "shell/dialogs/graph3d/axis_font_dialog.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

#include "platform/qt/font_faces.h"
#include "platform/qt/qt_font.h"
#include "platform/screen_metrics.h"
#include "shell/views/worksheet/colour_picker_button.h"
#include "platform/qt/qt_conversions.h"

namespace orvella::shell {
namespace {

constexpr double kPointsPerInch = 72.0;

double Dpi() { return platform::PrimaryScreen().verticalDpi; }

// The records count pixels of the primary screen; the dialog shows points.
QFont DialogFont(const FontRecord& record) {
  QFont font = platform::FontOf(record);
  // Only a pixel-sized font is converted: at 96 dpi a 16-pixel font shows as 16*72/96 = 12 points.
  // A font without a pixel size keeps the point size FontOf gave it.
  if (font.pixelSize() > 0) font.setPointSizeF(font.pixelSize() * kPointsPerInch / Dpi());
  return font;
}

}  // namespace

AxisFontDialog::AxisFontDialog(const FontRecord& font, std::int32_t textColour, QWidget* parent)
    : QDialog(parent),
      original_(font),
      fonts_(new QFontDialog(DialogFont(font), this)),
      colour_(new ColourPickerButton(textColour, this)) {
  setObjectName("AxisFontDialog");
  setWindowTitle("Font");
  // Qt::Widget embeds the font dialog in this one instead of opening it as its own window.
  // NoButtons drops its OK and Cancel, because the button box below supplies them.
  fonts_->setWindowFlags(Qt::Widget);
  fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  fonts_->setSizeGripEnabled(false);
  colour_->setObjectName("textColour");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fonts_);
  auto* colourRow = new QHBoxLayout;
  colourRow->addWidget(new QLabel("Color:", this));
  colourRow->addWidget(colour_);
  colourRow->addStretch(1);
  layout->addLayout(colourRow);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

FontRecord AxisFontDialog::Font() const {
  const QFont chosen = fonts_->currentFont();
  FontRecord record = original_;
  // The comparison uses the face actually drawn for the stored name. Choosing that same face
  // therefore leaves the stored name untouched, and only a different family replaces it.
  const std::string_view drawn = platform::DrawnFace(original_.FaceName());
  if (chosen.family().compare(ToQt(drawn),
                              Qt::CaseInsensitive) != 0) {
    record.SetFaceName(chosen.family().toStdString());
  }
  // Falls back to the pixel size when the font has no point size. At 96 dpi, 12 points becomes
  // lround(12*96/72) = 16 and is stored as height -16.
  const double points = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : chosen.pixelSize() * kPointsPerInch / Dpi();
  record.height = -static_cast<std::int32_t>(std::lround(points * Dpi() / kPointsPerInch));
  record.weight = chosen.weight();
  record.italic = chosen.italic() ? 1 : 0;
  record.underline = chosen.underline() ? 1 : 0;
  record.strikeOut = chosen.strikeOut() ? 1 : 0;
  return record;
}

std::int32_t AxisFontDialog::TextColour() const { return colour_->Color(); }

}  // namespace orvella::shell
