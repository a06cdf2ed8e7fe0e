// The unit converter's state and rules: which category opens, what the unit boxes list,
// the conversion with its one message, the recent units and what is kept between runs.
// The window only shows this and hands back what the user did.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/recent_units.h"

namespace orvella::platform {
class SettingsStore;
}

namespace orvella {

inline constexpr std::string_view kConversionFailedMessage =
    "The conversion cannot be carried out.  Please make sure that the two units are the "
    "same dimensionally";
inline constexpr std::string_view kShowOptionsText = "Options >>>";
inline constexpr std::string_view kHideOptionsText = "Options <<<";

// What a conversion asks the window to do.
struct ConversionOutcome {
  enum class Kind {
    kNothing,    // a unit box is blank, or a failure nobody asked to hear about
    kConverted,  // text is the result box's new text
    kMessage,    // text is the message to show
  };
  Kind kind = Kind::kNothing;
  std::string text;
};

class UnitConverterModel {
 public:
  // The start-up choices, as the radio buttons are numbered.
  enum StartupCategory { kStartRecentlyUsed = 0, kStartUserDefined = 1, kStartLastUsed = 2 };

  // Stored values out of range read as their defaults: a start-up choice as 0, the last
  // category as the first, the recent count as none.
  void Load(const platform::SettingsStore& store);
  void Save(platform::SettingsStore& store) const;

  // The category the window opens on, from the start-up choice.
  int OpeningCategory() const;
  // The category shown; an index outside the list is ignored.
  int Category() const { return category_; }
  void SelectCategory(int index);
  // What both unit boxes list for a category: its fixed units, the user conversions' from
  // and to units in order, or the recent units.
  std::vector<std::string> UnitsOf(int category) const;

  // The worksheet's last answer becomes the value to convert.
  void TakeAnswer(double answer) { input_ = answer; }
  std::string InputText() const;

  // Converts the input text's value from one unit text to the other with the engine's
  // conversion (user conversions included). On success both units join the recent units.
  // A failure is told only when reportFailure is set: the Convert button reports, choosing
  // a unit in a box does not. A value box without a number is told the same way.
  ConversionOutcome Convert(std::string_view inputText, std::string_view from,
                            std::string_view to, bool reportFailure);
  double Result() const { return result_; }
  std::string ResultText() const;

  const RecentUnits& Recent() const { return recent_; }
  std::string_view OptionsButtonText() const { return big ? kHideOptionsText : kShowOptionsText; }

  int startupCategory = kStartRecentlyUsed;
  // Kept and restored only; conversions are not written to the worksheet.
  bool logResults = true;
  bool big = false;  // the full window with the start-up choices, else the compact one
  // Whether the user left the window shown (not merely hidden with the main window).
  bool visible = false;
  int left = -1;
  int top = -1;

 private:
  int category_ = 0;
  int lastCategory_ = 0;  // as stored, for the "last used category" start-up choice
  double input_ = 0.0;
  double result_ = 0.0;
  RecentUnits recent_;
};

}  // namespace orvella
