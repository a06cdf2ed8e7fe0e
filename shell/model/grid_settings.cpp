/*
 * Reads and writes the grid's four stored options in the "Grid" section of the settings store. The
 * font members are neither read nor written, so they keep whatever the struct holds.
 */
#include "shell/model/grid_settings.h"

#include "platform/settings_keys.h"

namespace orvella::shell {

using platform::ReadIntSetting;
using platform::Setting;
using platform::WriteIntSetting;

GridSettings ReadGridSettings(const platform::SettingsStore& store) {
  GridSettings settings;
  // Any nonzero stored value counts as editable.
  settings.editable = ReadIntSetting(store, Setting("Grid", "Editable")) != 0;
  settings.backColor = ReadIntSetting(store, Setting("Grid", "BackColor"));
  settings.editableColor = ReadIntSetting(store, Setting("Grid", "EditableColor"));
  settings.textColor = ReadIntSetting(store, Setting("Grid", "TextColor"));
  return settings;
}

void WriteGridSettings(platform::SettingsStore& store, const GridSettings& settings) {
  // The flag is stored as 1 or 0, which the reader takes back as nonzero or zero.
  WriteIntSetting(store, Setting("Grid", "Editable"), settings.editable ? 1 : 0);
  WriteIntSetting(store, Setting("Grid", "BackColor"), settings.backColor);
  WriteIntSetting(store, Setting("Grid", "EditableColor"), settings.editableColor);
  WriteIntSetting(store, Setting("Grid", "TextColor"), settings.textColor);
  // Saved once, after all four keys are written.
  store.Save();
}

}  // namespace orvella::shell
