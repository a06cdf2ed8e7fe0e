/*
 * Maps WorkspaceSettings to and from the "Workspace" section of a settings store, key by key, and
 * converts between the stored font size and points. Colours go through kColorKeys, indexed by the
 * SyntaxClass value, so that table and the enum must list the classes in the same order and count.
 */
#include "worksheet/workspace_settings.h"

#include <algorithm>

#include "platform/settings_keys.h"

namespace orvella {
namespace {

using platform::Setting;
using platform::SettingKey;

// In the order of SyntaxClass.
constexpr std::array<const SettingKey*, kSyntaxClassCount> kColorKeys = {
    &Setting("Workspace", "DefaultColor"), &Setting("Workspace", "CommentColor"),
    &Setting("Workspace", "PFColor"),      &Setting("Workspace", "PCColor"),
    &Setting("Workspace", "UFColor"),      &Setting("Workspace", "UCColor"),
    &Setting("Workspace", "VarColor"),     &Setting("Workspace", "BackColor"),
};

constexpr std::int32_t kSmallestFontSize = 1;
constexpr std::int32_t kLargestFontSize = 500;

const SettingKey& ColorSetting(SyntaxClass syntaxClass) {
  return *kColorKeys[static_cast<std::size_t>(syntaxClass)];
}

}  // namespace

std::string_view ColorKey(SyntaxClass syntaxClass) { return ColorSetting(syntaxClass).name; }

WorkspaceSettings ReadWorkspaceSettings(const platform::SettingsStore& store) {
  WorkspaceSettings settings;
  for (int i = 0; i < kSyntaxClassCount; ++i) {
    const auto syntaxClass = static_cast<SyntaxClass>(i);
    settings.SetColor(syntaxClass, ReadIntSetting(store, ColorSetting(syntaxClass)));
  }
  settings.fontFace = ReadTextSetting(store, Setting("Workspace", "FontFaceName"));
  const SettingKey& fontSize = Setting("Workspace", "FontSize");
  settings.fontSize = ReadIntSetting(store, fontSize);
  // A size outside kSmallestFontSize..kLargestFontSize falls back to the key's own default rather
  // than being clamped.
  if (settings.fontSize < kSmallestFontSize || settings.fontSize > kLargestFontSize) {
    settings.fontSize = fontSize.intDefault;
  }
  settings.popupOptions = ReadIntSetting(store, Setting("Workspace", "PopupOptions"));
  // Only a stored 1 selects the more-than-one-argument rule; any other value means always.
  settings.functionTips =
      ReadIntSetting(store, Setting("Workspace", "PopupFunction")) == 1
          ? FunctionTipRule::kMoreThanOneArgument
          : FunctionTipRule::kAlways;
  settings.resultsAsYouType = ReadIntSetting(store, Setting("Workspace", "ResultsAsYouType")) != 0;
  return settings;
}

void WriteWorkspaceSettings(platform::SettingsStore& store, const WorkspaceSettings& settings) {
  for (int i = 0; i < kSyntaxClassCount; ++i) {
    const auto syntaxClass = static_cast<SyntaxClass>(i);
    WriteIntSetting(store, ColorSetting(syntaxClass), settings.Color(syntaxClass));
  }
  WriteTextSetting(store, Setting("Workspace", "FontFaceName"), settings.fontFace);
  WriteIntSetting(store, Setting("Workspace", "FontSize"), settings.fontSize);
  WriteIntSetting(store, Setting("Workspace", "PopupOptions"), settings.popupOptions);
  // The enum values are the stored values, so writing back what was read keeps 0 and 1.
  WriteIntSetting(store, Setting("Workspace", "PopupFunction"),
                  static_cast<std::int32_t>(settings.functionTips));
  WriteIntSetting(store, Setting("Workspace", "ResultsAsYouType"), settings.resultsAsYouType ? 1 : 0);
}

namespace {

constexpr std::int32_t kAssumedDpi = 96;

// A zero or negative dpi is taken as kAssumedDpi.
std::int32_t UsableDpi(std::int32_t dpi) { return dpi > 0 ? dpi : kAssumedDpi; }

}  // namespace

double WorksheetFontPoints(std::int32_t fontSize, std::int32_t verticalDpi) {
  // At 96 dpi a FontSize of 14 gives 14 * 72 / 96 = 10.5 points.
  return fontSize * 72.0 / UsableDpi(verticalDpi);
}

std::int32_t WorksheetFontSize(double points, std::int32_t verticalDpi) {
  // Adding 0.5 before truncation rounds to nearest: 10.5 points at 96 dpi gives 14.5, hence 14,
  // and the result is then clamped to 1..500 so any choice yields a usable size.
  const double size = points * UsableDpi(verticalDpi) / 72.0 + 0.5;
  return std::clamp(static_cast<std::int32_t>(size), kSmallestFontSize, kLargestFontSize);
}

}  // namespace orvella
