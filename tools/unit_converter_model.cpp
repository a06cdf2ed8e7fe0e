/*
 * Implements the converter model. Load reads the stored settings, replaces out-of-range ones with
 * defaults and then picks the opening category. Save writes the settings back, with the recent
 * units stored as a count plus numbered entries. Convert trims both unit texts and reads the value
 * box. It then converts through the engine, with a fallback for two listed energy units. Only on
 * success does it update the result and add both units to the recent list. Failures come back as
 * kNothing unless the caller asked for a message.
 */
#include "tools/unit_converter_model.h"

#include "engine/text_util.h"
#include "library/unit_conversion.h"
#include "library/unit_relations.h"
#include "platform/settings_keys.h"
#include "tools/number_box.h"
#include "tools/unit_categories.h"

namespace orvella {
namespace {

using platform::Setting;

constexpr auto& kStartupKey = Setting("Converter", "StartupCategory");
constexpr auto& kLastCategoryKey = Setting("Converter", "LastCategory");
constexpr auto& kVisibleKey = Setting("Converter", "Visible");
constexpr auto& kLeftKey = Setting("Converter", "Left");
constexpr auto& kTopKey = Setting("Converter", "Top");
constexpr auto& kBigKey = Setting("Converter", "IsBig");
constexpr auto& kLogKey = Setting("Converter", "LogResults");
constexpr auto& kRecentCountKey = Setting("Converter", "RecentCount");
// A numbered key: each read and write of a recent unit passes the entry's index with it.
constexpr auto& kRecentKey = Setting("Converter", "Recent%d");

// Inclusive at both ends.
bool InRange(int value, int lo, int hi) { return value >= lo && value <= hi; }

// Two energy units of the lists that the engine's relations do not name; they convert
// through a unit that it does: 1 name = factor unit. The engine is asked first, so a user
// conversion of the same name still wins.
struct ListedUnitAlias {
  std::string_view name;
  std::string_view unit;
  double factor;
};

// Each factor reads 1 name = factor unit: 1 watt hour = 0.001 kilowatt hour, and 1 watt second = 1
// joule.
constexpr ListedUnitAlias kAliases[] = {
    {"watt hour", "kilowatt hour", 0.001},
    {"watt second", "joule", 1.0},
};

// Linear search, compared without regard to case; nullptr when the unit is neither alias.
const ListedUnitAlias* FindAlias(std::string_view unit) {
  for (const ListedUnitAlias& alias : kAliases) {
    if (EqualsNoCase(alias.name, unit)) return &alias;
  }
  return nullptr;
}

// Example, when the engine fails on 3600 watt second to watt hour: 3600 × 1.0 gives 3600 joule,
// the engine turns that into 0.001 kilowatt hour, and dividing by 0.001 gives 1 watt hour.
CalcError ConvertListedUnits(double& value, std::string_view from, std::string_view to) {
  const CalcError code = Convert(value, from, to);
  const ListedUnitAlias* fromAlias = FindAlias(from);
  const ListedUnitAlias* toAlias = FindAlias(to);
  // If the engine succeeds, its answer stands. With no alias on either side, the engine's error is
  // returned as it is.
  if (code == kNoError || (fromAlias == nullptr && toAlias == nullptr)) return code;
  double converted = fromAlias != nullptr ? value * fromAlias->factor : value;
  if (CalcError again = Convert(converted, fromAlias != nullptr ? fromAlias->unit : from,
                                toAlias != nullptr ? toAlias->unit : to)) {
    return again;
  }
  // Dividing undoes the target alias: 1 alias = factor unit, so a count in the unit must be scaled
  // back to alias units.
  value = toAlias != nullptr ? converted / toAlias->factor : converted;
  return kNoError;
}

}  // namespace

void UnitConverterModel::Load(const platform::SettingsStore& store) {
  startupCategory = ReadIntSetting(store, kStartupKey);
  if (!InRange(startupCategory, kStartRecentlyUsed, kStartLastUsed)) {
    startupCategory = kStartRecentlyUsed;
  }
  lastCategory_ = ReadIntSetting(store, kLastCategoryKey);
  if (!InRange(lastCategory_, 0, kUnitCategoryCount - 1)) lastCategory_ = 0;
  visible = ReadIntSetting(store, kVisibleKey) == 1;
  left = ReadIntSetting(store, kLeftKey);
  top = ReadIntSetting(store, kTopKey);
  big = ReadIntSetting(store, kBigKey) == 1;
  // Unlike visible and big, which need exactly 1, any nonzero stored value turns logging on.
  logResults = ReadIntSetting(store, kLogKey) != 0;
  int count = ReadIntSetting(store, kRecentCountKey);
  // A count outside 0..kCapacity discards every stored entry, rather than reading some of them.
  if (!InRange(count, 0, RecentUnits::kCapacity)) count = 0;
  std::vector<std::string> units;
  for (int i = 0; i < count; ++i) units.push_back(ReadTextSetting(store, kRecentKey, i));
  // Assign trims and drops blanks, so fewer than count entries may remain.
  recent_.Assign(units);
  // Must follow the reads of startupCategory and lastCategory_, since OpeningCategory uses both.
  category_ = OpeningCategory();
}

void UnitConverterModel::Save(platform::SettingsStore& store) const {
  WriteIntSetting(store, kVisibleKey, visible ? 1 : 0);
  WriteIntSetting(store, kStartupKey, startupCategory);
  // The category shown at save time is stored as the last category, so the next Load's
  // lastCategory_ is the one that was open.
  WriteIntSetting(store, kLastCategoryKey, category_);
  WriteIntSetting(store, kBigKey, big ? 1 : 0);
  WriteIntSetting(store, kLogKey, logResults ? 1 : 0);
  WriteIntSetting(store, kLeftKey, left);
  WriteIntSetting(store, kTopKey, top);
  const std::vector<std::string>& units = recent_.Units();
  WriteIntSetting(store, kRecentCountKey, static_cast<int>(units.size()));
  for (std::size_t i = 0; i < units.size(); ++i) {
    WriteTextSetting(store, kRecentKey, units[i], static_cast<int>(i));
  }
}

int UnitConverterModel::OpeningCategory() const {
  switch (startupCategory) {
    case kStartUserDefined:
      return kUserDefinedCategory;
    case kStartLastUsed:
      // Load has already range-checked lastCategory_, so this is a valid category index.
      return lastCategory_;
    default:
      return kRecentlyUsedCategory;
  }
}

void UnitConverterModel::SelectCategory(int index) {
  if (InRange(index, 0, kUnitCategoryCount - 1)) category_ = index;
}

std::vector<std::string> UnitConverterModel::UnitsOf(int category) const {
  // Returns a copy of the recent list, newest first.
  if (category == kRecentlyUsedCategory) return recent_.Units();
  std::vector<std::string> units;
  if (category == kUserDefinedCategory) {
    // Each conversion adds two entries, from and then to, so a unit used in several conversions
    // appears once per use.
    for (const UnitRelation& conversion : UserConversions()) {
      units.push_back(conversion.from);
      units.push_back(conversion.to);
    }
    return units;
  }
  if (!InRange(category, 0, kUnitCategoryCount - 1)) return units;
  for (std::string_view unit : UnitCategories()[static_cast<std::size_t>(category)].units) {
    units.emplace_back(unit);
  }
  return units;
}

std::string UnitConverterModel::InputText() const { return NumberBoxText(input_); }

std::string UnitConverterModel::ResultText() const { return NumberBoxText(result_); }

ConversionOutcome UnitConverterModel::Convert(std::string_view inputText, std::string_view from,
                                              std::string_view to, bool reportFailure) {
  using Kind = ConversionOutcome::Kind;
  from = Trim(from);
  to = Trim(to);
  // A blank unit box gives kNothing whatever reportFailure says, and the value box is not read.
  if (from.empty() || to.empty()) return {};
  const std::optional<double> input = ReadNumberBox(inputText);
  if (!input) {
    if (!reportFailure) return {};
    return {Kind::kMessage, std::string(kEnterNumberMessage)};
  }
  // input_ changes as soon as the text parses, even if the conversion then fails. result_ keeps
  // its previous value in that case.
  input_ = *input;
  double value = *input;
  if (ConvertListedUnits(value, from, to) != kNoError) {
    if (!reportFailure) return {};
    return {Kind::kMessage, std::string(kConversionFailedMessage)};
  }
  result_ = value;
  // from is added before to. Since Add puts new units in front, a new to unit ends up newest.
  recent_.Add(from);
  recent_.Add(to);
  return {Kind::kConverted, NumberBoxText(value)};
}

}  // namespace orvella
