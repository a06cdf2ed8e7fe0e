// The "Copy plot to clipboard" dialog, shared by the 2-D and 3-D plot views: "Metafile" (a
// vector picture, SVG on this system) or "Bitmap", and the picture's size. It opens with the
// stored choices and stores the new ones on OK (the model in plot2d_copy_model.h decides).
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "shell/model/plot2d_copy_model.h"

class QRadioButton;
class QSpinBox;

namespace orvella::platform {
class Prompter;
class SettingsStore;
}  // namespace orvella::platform

namespace orvella::shell {

class CopyPlotDialog final : public QDialog {
  Q_OBJECT

 public:
  CopyPlotDialog(const CopyPlotFields& fields, platform::Prompter& prompter, QWidget* parent);

  // "Help" opens the page once this is given.
  void SetHelp(std::function<void()> showHelp) { showHelp_ = std::move(showHelp); }
  CopyPlotFields Fields() const;
  void accept() override;

 private:
  void FollowSizeChoice();

  platform::Prompter& prompter_;
  QRadioButton* vector_;
  QRadioButton* bitmap_;
  std::vector<QRadioButton*> sizes_;
  QSpinBox* width_;
  QSpinBox* height_;
  std::function<void()> showHelp_;
};

struct CopyPlotRequest {
  bool asBitmap = false;
  PixelSize size;  // 0 x 0: the plot window's own size
};

// The dialog over `parent`; on OK the choices are stored in `kept` and the settings store
// and returned. None when the user cancelled.
std::optional<CopyPlotRequest> AskCopyPlot(QWidget* parent, PlotCopySettings& kept,
                                           platform::SettingsStore& store,
                                           platform::Prompter& prompter,
                                           std::function<void()> showHelp = nullptr);

}  // namespace orvella::shell
