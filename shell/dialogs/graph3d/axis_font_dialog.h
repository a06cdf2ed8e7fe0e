// The font dialog of the 3-D plot's axis labels: a font and a text colour, chosen together.
#pragma once

#include <QDialog>
#include <cstdint>

#include "platform/font_record.h"

class QFontDialog;

namespace orvella {
class ColourPickerButton;
}

namespace orvella::shell {

class AxisFontDialog final : public QDialog {
  Q_OBJECT

 public:
  AxisFontDialog(const FontRecord& font, std::int32_t textColour, QWidget* parent = nullptr);

  // The font chosen, as a record: the record's own face name is kept while the face
  // drawn for it is the one chosen, so a stored "Arial" stays "Arial".
  FontRecord Font() const;
  std::int32_t TextColour() const;

 private:
  FontRecord original_;
  QFontDialog* fonts_;
  ColourPickerButton* colour_;
};

}  // namespace orvella::shell
