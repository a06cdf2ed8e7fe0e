// "Plot Options" of the function plot or of the data plot: the "Plot" page and the "Axes"
// page over the fields of plot2d_options_model.h. "Font..." and the text colour apply to the
// plot at once, whatever OK or Cancel the sheet gets later.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "platform/font_record.h"
#include "shell/model/plot2d_options_model.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace orvella {
class ColourPickerButton;
namespace platform {
class Prompter;
}
}  // namespace orvella

namespace orvella::shell {

class PlotOptionsDialog final : public QDialog {
  Q_OBJECT

 public:
  struct Services {
    platform::Prompter& prompter;
    std::function<std::optional<PlotOptionsProblem>(const PlotOptionsFields&)> setAsDefault;
    // The tick-label font and colour, applied to the plot at once.
    FontRecord font;
    std::int32_t textColour = 0;
    std::function<void(const FontRecord&, std::int32_t textColour)> applyFont;
  };

  PlotOptionsDialog(const PlotOptionsFields& fields, Services services, QWidget* parent);

  PlotOptionsFields Fields() const;
  void accept() override;

 private:
  QWidget* BuildPlotPage();
  QWidget* BuildAxesPage();
  void SetAsDefault();
  void ShowProblem(const PlotOptionsProblem& problem);
  void ChooseFont();

  Services services_;
  PlotOptionsFields fields_;
  QTabWidget* pages_;
  // Plot page
  ColourPickerButton* back_;
  QLineEdit* steps_;
  QLineEdit* zoom_;
  QLineEdit* xMin_;
  QLineEdit* xMax_;
  QLineEdit* yMin_;
  QLineEdit* yMax_;
  // Axes page
  QRadioButton* normal_;
  QRadioButton* frame_;
  QCheckBox* boxed_;
  QCheckBox* noTicks_;
  QLineEdit* xTick_;
  QLineEdit* yTick_;
  QCheckBox* autoTicks_;
  QCheckBox* arrows_;
  QCheckBox* grid_;
  QCheckBox* labels_;
  ColourPickerButton* axisColour_;
  QComboBox* axisStyle_;
  QComboBox* axisWidth_;
  ColourPickerButton* gridColour_;
  QComboBox* gridStyle_;
  QComboBox* gridWidth_;
  ColourPickerButton* textColour_;
};

// The tick-label font record of a Qt font at the screen's vertical resolution.
FontRecord FontRecordOf(const QFont& font, int dpiY);

}  // namespace orvella::shell
