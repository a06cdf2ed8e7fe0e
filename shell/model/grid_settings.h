// The grid's options ("Grid" section): whether tables may be edited, the colours of cells
// that cannot and can be edited and of the text, and the grid font, which lives for the
// run only (it has no key of its own).
#pragma once

#include <cstdint>
#include <string>

namespace orvella::platform {
class SettingsStore;
}

namespace orvella::shell {

struct GridSettings {
  bool editable = true;                    // "Editable"
  std::int32_t backColor = 0xffffff;       // "BackColor", 0x00BBGGRR
  std::int32_t editableColor = 0xf2ffff;   // "EditableColor"
  std::int32_t textColor = 0;              // "TextColor"
  std::string fontFace;                    // empty: the system's font
  double fontPoints = 0;                   // 0: the system's size
};

// The four keys; missing ones take their defaults. The font stays unset.
GridSettings ReadGridSettings(const platform::SettingsStore& store);
// Writes the four keys and saves the store.
void WriteGridSettings(platform::SettingsStore& store, const GridSettings& settings);

}  // namespace orvella::shell
