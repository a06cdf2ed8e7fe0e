// The worksheet's colours, font and tip options: the "Workspace" settings, read when the
// worksheet view is made and written when the user confirms the options page.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text_editor.h"

namespace orvella {

namespace platform {
class SettingsStore;
}

// What a word or line of the worksheet is coloured as; kBackground colours the page itself.
enum class SyntaxClass : int {
  kDefault,
  kComment,
  kBuiltInFunction,
  kPredefinedConstant,
  kUserFunction,
  kUserConstant,
  kVariable,
  kBackground,
};
inline constexpr int kSyntaxClassCount = 8;

// PopupOptions bits: which kinds of name show a tip.
enum PopupBit : std::int32_t {
  kPopupBuiltInFunctions = 1,
  kPopupBuiltInConstants = 2,
  kPopupUserFunctions = 4,
  kPopupUserConstants = 8,
  kPopupVariables = 16,
};

// PopupFunction values.
enum class FunctionTipRule : std::int32_t {
  kAlways = 0,
  kMoreThanOneArgument = 1,
};

struct WorkspaceSettings {
  std::array<platform::TextColor, kSyntaxClassCount> colors{};
  std::string fontFace = "Arial";
  std::int32_t fontSize = 14;
  std::int32_t popupOptions = 31;
  FunctionTipRule functionTips = FunctionTipRule::kAlways;
  // The value of the caret line in the status bar after each typed character.
  bool resultsAsYouType = false;

  platform::TextColor Color(SyntaxClass syntaxClass) const {
    return colors[static_cast<std::size_t>(syntaxClass)];
  }
  void SetColor(SyntaxClass syntaxClass, platform::TextColor color) {
    colors[static_cast<std::size_t>(syntaxClass)] = color;
  }
  bool ShowsTipsFor(PopupBit bit) const { return (popupOptions & bit) != 0; }
};

// The settings key of a class's colour ("DefaultColor", "PFColor", ...).
std::string_view ColorKey(SyntaxClass syntaxClass);

// Missing values take their defaults; a font size outside 1..500 reads as 14, so a damaged
// settings file cannot make the text vanish or the page unusable.
WorkspaceSettings ReadWorkspaceSettings(const platform::SettingsStore& store);
// Writes every key of the section.
void WriteWorkspaceSettings(platform::SettingsStore& store, const WorkspaceSettings& settings);

// The editor's character height is FontSize * 1440 / dpi twips, that is FontSize pixels of
// a screen with `verticalDpi` dots per inch; in points, for fonts and paper.
double WorksheetFontPoints(std::int32_t fontSize, std::int32_t verticalDpi);
// The FontSize that shows a font of `points` (a font dialog's choice), at least 1.
std::int32_t WorksheetFontSize(double points, std::int32_t verticalDpi);

}  // namespace orvella
