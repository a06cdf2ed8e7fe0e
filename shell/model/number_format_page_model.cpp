/*
 * Carries the number format page's choices between the calculation engine and the settings store.
 * From reads the engine's result format, places, angle mode and input base into the model. Apply
 * writes them back to the engine and to the Calculation section, then saves the store. The base is
 * held as a radio choice plus a spare number, and Base turns the pair back into one radix.
 */
#include "shell/model/number_format_page_model.h"

#include <algorithm>

#include "engine/calc_engine.h"
#include "platform/settings_keys.h"

namespace orvella::shell {
namespace {

struct BaseRow {
  BaseChoice choice;
  int base;
};
constexpr BaseRow kBaseRows[] = {
    {BaseChoice::Decimal, 10},
    {BaseChoice::Hexadecimal, 16},
    {BaseChoice::Octal, 8},
    {BaseChoice::Binary, 2},
};

}  // namespace

NumberFormatPageModel NumberFormatPageModel::From(const CCalcEngine& engine) {
  NumberFormatPageModel model;
  model.type = engine.ResultFormat().Type();
  // Places beyond kMaxPagePlaces are shown as kMaxPagePlaces, so an engine set to 20 places opens
  // the page at 15.
  model.places = std::min(engine.ResultFormat().DecimalPlaces(), kMaxPagePlaces);
  model.angleMode = static_cast<int>(engine.GetAngleMode());
  // Starts as Other with the engine's base in otherBase. A base listed in kBaseRows, such as 16,
  // replaces it with its own choice, while a base of 5 stays Other with otherBase 5.
  model.baseChoice = BaseChoice::Other;
  model.otherBase = engine.InputBase();
  for (const BaseRow& row : kBaseRows) {
    if (row.base == engine.InputBase()) model.baseChoice = row.choice;
  }
  return model;
}

std::string NumberFormatPageModel::Sample() const {
  return CNumberFormat(type, places).Format(kNumberFormatSample);
}

int NumberFormatPageModel::Base() const {
  for (const BaseRow& row : kBaseRows) {
    if (row.choice == baseChoice) return row.base;
  }
  // Only Other reaches here, so a typed 40 becomes 36 and a typed 1 becomes 2.
  return std::clamp(otherBase, 2, 36);
}

void NumberFormatPageModel::Apply(CCalcEngine& engine, platform::SettingsStore& store) const {
  using platform::Setting;
  engine.ResultFormat().SetType(type);
  engine.ResultFormat().SetDecimalPlaces(places);
  engine.SetAngleMode(static_cast<AngleMode>(angleMode));
  engine.SetInputBase(Base());
  platform::WriteIntSetting(store, Setting("Calculation", "NumberFormat"), static_cast<int>(type));
  platform::WriteIntSetting(store, Setting("Calculation", "DecimalPlaces"), places);
  platform::WriteIntSetting(store, Setting("Calculation", "AngleMode"), angleMode);
  platform::WriteIntSetting(store, Setting("Calculation", "NumberBase"), Base());
  store.Save();
}

}  // namespace orvella::shell
