// A button showing a colour, with a popup of 40 named colours, an automatic entry and
// "More Colours..." for any other colour. Colours are 0x00BBGGRR, -1 for automatic.
#pragma once

#include <QToolButton>

#include "platform/text_editor.h"

namespace orvella {

class ColourPickerButton final : public QToolButton {
  Q_OBJECT

 public:
  explicit ColourPickerButton(platform::TextColor color, QWidget* parent = nullptr);

  platform::TextColor Color() const { return color_; }
  void SetColor(platform::TextColor color);

  // The named colours the popup offers.
  static int NamedColourCount();

 signals:
  void colorChanged(platform::TextColor color);

 private:
  void BuildPopup();
  void ChooseMore();

  platform::TextColor color_;
};

}  // namespace orvella
