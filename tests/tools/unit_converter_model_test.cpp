// The unit converter's rules without its window: the category lists against the engine's
// units, the conversion and its one message, the recent units and the stored state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text_util.h"
#include "library/unit_relations.h"
#include "library/unit_table.h"
#include "platform/fake/memory_settings_store.h"
#include "tools/number_box.h"
#include "tools/unit_categories.h"
#include "tools/unit_converter_model.h"

namespace orvella {
namespace {

using Kind = ConversionOutcome::Kind;
using Strings = std::vector<std::string>;

// Electricity & Magnetism and Miscellaneous gather units of several dimensions.
bool OneDimension(int category) { return category != 13 && category != 14; }

bool NamedByARelation(std::string_view unit) {
  for (const UnitRelationRow& row : PredefinedRelations()) {
    if (EqualsNoCase(row.from, unit) || EqualsNoCase(row.to, unit)) return true;
  }
  return false;
}

TEST(UnitCategoriesTest, EveryListedUnitIsKnownAndFitsItsCategory) {
  int units = 0;
  for (int c = 0; c < kUserDefinedCategory; ++c) {
    const UnitCategory& category = UnitCategories()[c];
    ASSERT_GE(category.units.size(), 3u) << category.name;
    UnitConverterModel model;
    for (std::string_view unit : category.units) {
      ++units;
      const std::string text(unit);
      if (!OneDimension(c)) {
        EXPECT_TRUE(NamedByARelation(unit)) << category.name << ": " << unit;
        continue;
      }
      // Converting to the first unit needs both names known and of one dimension; the
      // first unit itself goes to the second.
      const std::string_view other = unit == category.units[0] ? category.units[1]
                                                                : category.units[0];
      EXPECT_EQ(model.Convert("1", text, std::string(other), false).kind, Kind::kConverted)
          << category.name << ": " << unit;
    }
  }
  EXPECT_EQ(units, 197);
  EXPECT_EQ(UnitCategories()[kUserDefinedCategory].name, "User-defined");
  EXPECT_EQ(UnitCategories()[kRecentlyUsedCategory].name, "Recently used");
}

TEST(UnitConverterModelTest, EnergyUnitsMissingFromTheRelationsStillConvert) {
  UnitConverterModel model;
  EXPECT_EQ(model.Convert("2", "kilowatt hour", "watt hour", true).text, "2000");
  EXPECT_EQ(model.Convert("7200", "watt second", "watt hour", true).text, "2");
  EXPECT_EQ(model.Convert("1", "watt hour", "joule", true).text, "3600");
  EXPECT_EQ(model.Convert("1", "watt hour", "meter", true).kind, Kind::kMessage);
}

TEST(UnitConverterModelTest, ConvertsAndReportsFailureOnlyWhenAsked) {
  UnitConverterModel model;
  ConversionOutcome outcome = model.Convert("1", "kilometer", "meter", true);
  EXPECT_EQ(outcome.kind, Kind::kConverted);
  EXPECT_EQ(outcome.text, "1000");
  EXPECT_DOUBLE_EQ(model.Result(), 1000.0);

  // Choosing a unit converts quietly; the Convert button tells why nothing happened.
  outcome = model.Convert("1", "meter", "kilogram", false);
  EXPECT_EQ(outcome.kind, Kind::kNothing);
  outcome = model.Convert("1", "meter", "kilogram", true);
  EXPECT_EQ(outcome.kind, Kind::kMessage);
  EXPECT_EQ(outcome.text, kConversionFailedMessage);
  EXPECT_DOUBLE_EQ(model.Result(), 1000.0);

  // A blank unit box does nothing at all, even before the value is read.
  EXPECT_EQ(model.Convert("x", "  ", "meter", true).kind, Kind::kNothing);
  // A value box without a number is told, like the units, only for the button.
  EXPECT_EQ(model.Convert("12abc", "meter", "foot", false).kind, Kind::kNothing);
  outcome = model.Convert("12abc", "meter", "foot", true);
  EXPECT_EQ(outcome.kind, Kind::kMessage);
  EXPECT_EQ(outcome.text, kEnterNumberMessage);
  // Failures add nothing to the recent units; the trimmed texts of successes do.
  EXPECT_EQ(model.Recent().Units(), (Strings{"meter", "kilometer"}));
  EXPECT_EQ(model.Convert(" 2 ", " degree C ", "degree F", false).text, "35.6");
  EXPECT_EQ(model.Recent().Units(), (Strings{"degree F", "degree C", "meter", "kilometer"}));
}

TEST(UnitConverterModelTest, RecentUnitsKeepPlaceAndDropTheOldest) {
  UnitConverterModel model;
  ASSERT_EQ(model.Convert("1", "meter", "foot", true).kind, Kind::kConverted);
  EXPECT_EQ(model.UnitsOf(kRecentlyUsedCategory), (Strings{"foot", "meter"}));
  // Known units, in other letters, stay where they are.
  ASSERT_EQ(model.Convert("1", "FOOT", "Meter", true).kind, Kind::kConverted);
  EXPECT_EQ(model.Recent().Units(), (Strings{"foot", "meter"}));

  RecentUnits recent;
  Strings twenty;
  for (int i = 0; i < 20; ++i) twenty.push_back("unit" + std::to_string(i));
  recent.Assign(twenty);
  recent.Add("inch");
  recent.Add("yard");
  Strings expected{"yard", "inch"};
  expected.insert(expected.end(), twenty.begin(), twenty.end() - 2);
  EXPECT_EQ(recent.Units(), expected);
}

TEST(UnitConverterModelTest, UnitBoxesListTheCategory) {
  UnitConverterModel model;
  const Strings time = model.UnitsOf(4);
  EXPECT_EQ(time, (Strings{"second", "year", "day", "hour", "minute", "millisecond",
                           "nanosecond"}));
  EXPECT_TRUE(model.UnitsOf(kRecentlyUsedCategory).empty());
  EXPECT_TRUE(model.UnitsOf(99).empty());

  ResetUnitRelations();
  AddUserConversion("smoot", "meter", 1.7018);
  AddUserConversion("cubit", "inch", 18);
  EXPECT_EQ(model.UnitsOf(kUserDefinedCategory), (Strings{"smoot", "meter", "cubit", "inch"}));
  // The user's conversions take part in converting.
  EXPECT_EQ(model.Convert("10", "smoot", "meter", true).text, "17.018");
  ResetUnitRelations();
}

struct OpeningCase {
  int startup;
  int last;
  int opening;
  const char* why;
};

TEST(UnitConverterModelTest, OpeningCategoryFollowsTheStartupChoice) {
  const OpeningCase cases[] = {
      {0, 3, kRecentlyUsedCategory, "recently used"},
      {1, 3, kUserDefinedCategory, "user defined"},
      {2, 3, 3, "last used"},
      {2, 40, 0, "a last category out of range opens the first"},
      {2, -1, 0, "negative too"},
      {7, 3, kRecentlyUsedCategory, "a start-up choice out of range is the first"},
  };
  for (const OpeningCase& c : cases) {
    platform::MemorySettingsStore store;
    store.WriteInt("Converter", "StartupCategory", c.startup);
    store.WriteInt("Converter", "LastCategory", c.last);
    UnitConverterModel model;
    model.Load(store);
    EXPECT_EQ(model.Category(), c.opening) << c.why;
  }
}

TEST(UnitConverterModelTest, StateIsStoredAndReadBack) {
  platform::MemorySettingsStore store;
  // What a hand-edited file may hold: blanks around units, an empty entry.
  store.WriteInt("Converter", "RecentCount", 3);
  store.WriteText("Converter", "Recent0", "  foot ");
  store.WriteText("Converter", "Recent1", "   ");
  store.WriteText("Converter", "Recent2", "meter");
  UnitConverterModel model;
  model.Load(store);
  EXPECT_EQ(model.Recent().Units(), (Strings{"foot", "meter"}));
  EXPECT_TRUE(model.logResults);  // the default
  EXPECT_EQ(model.left, -1);

  model.startupCategory = UnitConverterModel::kStartLastUsed;
  model.SelectCategory(7);
  model.big = true;
  model.visible = true;
  model.logResults = false;
  model.left = 120;
  model.top = 80;
  model.Save(store);
  UnitConverterModel reread;
  reread.Load(store);
  EXPECT_EQ(reread.Category(), 7);
  EXPECT_TRUE(reread.big);
  EXPECT_TRUE(reread.visible);
  EXPECT_FALSE(reread.logResults);
  EXPECT_EQ(reread.left, 120);
  EXPECT_EQ(reread.top, 80);
  EXPECT_EQ(reread.Recent().Units(), (Strings{"foot", "meter"}));
  EXPECT_EQ(reread.OptionsButtonText(), kHideOptionsText);

  // More recent units than the list holds read as none.
  store.WriteInt("Converter", "RecentCount", 21);
  reread.Load(store);
  EXPECT_TRUE(reread.Recent().Units().empty());
}

TEST(NumberBoxTest, AcceptsWholeFiniteNumbersOnly) {
  EXPECT_EQ(ReadNumberBox(" 3.5 "), 3.5);
  EXPECT_EQ(ReadNumberBox("+2e3"), 2000.0);
  EXPECT_EQ(ReadNumberBox("-.5"), -0.5);
  for (const char* bad : {"", "  ", "12abc", "+-1", "1,5", "inf", "nan", "1e999", "-"}) {
    EXPECT_FALSE(ReadNumberBox(bad).has_value()) << bad;
  }
  EXPECT_EQ(NumberBoxText(3.5), "3.5");
  EXPECT_EQ(NumberBoxText(1000.0), "1000");
  EXPECT_EQ(NumberBoxText(0.1 + 0.2), "0.3");
}

}  // namespace
}  // namespace orvella
