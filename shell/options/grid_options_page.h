// The sheet's "Grid" page: read-only tables, the three colours and the grid font. OK
// writes the "Grid" keys; the grid is filled again when the sheet closes.
#pragma once

#include "shell/model/grid_settings.h"
#include "shell/options/options_page.h"

class QCheckBox;
class QFormLayout;
class QLabel;

namespace orvella::platform {
class SettingsStore;
}

namespace orvella::shell {

class DataGridView;

class GridOptionsPage final : public OptionsPage {
  Q_OBJECT

 public:
  // Without a grid view only the keys are written.
  GridOptionsPage(DataGridView* view, platform::SettingsStore& store, QWidget* parent);
  void Apply() override;
  const GridSettings& Settings() const { return settings_; }

 private:
  void AddColourRow(QFormLayout& form, const char* label, std::int32_t GridSettings::*field,
                    std::int32_t fallback);
  void ChooseFont();
  void ShowFont();

  DataGridView* view_;
  platform::SettingsStore& store_;
  GridSettings settings_;
  QCheckBox* readOnly_;
  QLabel* fontName_;
};

}  // namespace orvella::shell
