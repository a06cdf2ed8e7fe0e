// The 3-D "Plot Options" page: the widgets of the page model (axes, plot window, axis pen
// and font, ambient light, perspective series). OK and "Set As Default" go through the
// model's checks; "Font..." applies the axis font at once, as the model says.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "graphing/plot3d_options_page.h"
#include "shell/options/options_page.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;

namespace orvella {
class ColourPickerButton;
namespace platform {
class Prompter;
}
}  // namespace orvella

namespace orvella::shell {

// What the page works on; all outlive it.
struct Plot3DPageContext {
  CPlot3D& plot;
  CPlot3D& defaults;
  platform::SettingsStore& settings;
  platform::Prompter& prompter;
  // The font dialog changed the plot: the project is modified and the view redrawn.
  std::function<void()> fontApplied;
};

class Plot3DOptionsPage final : public OptionsPage {
  Q_OBJECT

 public:
  Plot3DOptionsPage(Plot3DPageContext context, QWidget* parent = nullptr);

  // The fields as typed; false, after telling the user and focusing the field, when one
  // is no number or fails the model's check.
  bool Validate();
  // Copies the fields (validated) into the project's plot.
  void Apply() override;

 private:
  QWidget* MakeAxisType();
  QWidget* MakePlotWindow();
  QWidget* MakeAxisOptions();
  QWidget* MakeLight();
  QWidget* MakeSeries();
  void Show(const Plot3DPageFields& fields);
  bool Read();
  void Complain(const PageProblem& problem);
  void SetAsDefault();
  void ChooseFont();

  Plot3DPageContext context_;
  Plot3DPageFields fields_;
  QButtonGroup* axisType_ = nullptr;
  std::array<QCheckBox*, 4> flags_{};
  ColourPickerButton* background_ = nullptr;
  QLineEdit* viewport_ = nullptr;
  ColourPickerButton* axisColour_ = nullptr;
  QComboBox* axisStyle_ = nullptr;
  QComboBox* axisWidth_ = nullptr;
  QSlider* ambient_ = nullptr;
  QLineEdit* views_ = nullptr;
  std::array<QLineEdit*, 3> deltas_{};
};

// The sheet "Plot Options" with the 3-D page as its only page.
class Plot3DOptionsDialog final : public QDialog {
  Q_OBJECT

 public:
  Plot3DOptionsDialog(Plot3DPageContext context, QWidget* parent = nullptr);
  void accept() override;

 private:
  Plot3DOptionsPage* page_;
};

}  // namespace orvella::shell
