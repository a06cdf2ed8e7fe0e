/*
 * Checks how ParseCalcOptions turns command-line words into either a CalcOptions value or an error
 * text, and how ApplyOptions carries the parsed settings into a CCalcEngine. Every refused case
 * checked here leaves options empty and the error non-empty, and a parsed value reaches the engine
 * only after ApplyOptions runs.
 */
#include <gtest/gtest.h>

#include "cli/calc_options.h"

namespace orvella::cli {
namespace {

TEST(CalcOptionsTest, SettingsFromArguments) {
  ParsedOptions parsed = ParseCalcOptions(
      {"--batch", "--angle=deg", "--format", "scientific", "--places=3", "--base=16",
       "--decimal-comma"});
  // ASSERT ends the test here, so the dereference on the next line runs only when parsing gave
  // options; the streamed error shows why it did not.
  ASSERT_TRUE(parsed.options) << parsed.error;
  const CalcOptions& o = *parsed.options;
  EXPECT_TRUE(o.batch);
  EXPECT_EQ(o.angleMode, AngleMode::Degrees);
  EXPECT_EQ(o.format, NumberFormatType::Scientific);
  EXPECT_EQ(o.decimalPlaces, 3);
  EXPECT_EQ(o.inputBase, 16);
  EXPECT_EQ(o.convention, Convention::DecimalComma);

  CCalcEngine engine;
  ApplyOptions(o, engine);
  EXPECT_EQ(engine.GetAngleMode(), AngleMode::Degrees);
  EXPECT_EQ(engine.ResultFormat().DecimalPlaces(), 3);
  EXPECT_EQ(engine.InputBase(), 16);
}

TEST(CalcOptionsTest, WrongArgumentsAreRefused) {
  // Each list is refused: places past 16 or not a number, a base below 2, an option with no value,
  // an unknown choice or option, and a bare expression.
  for (auto arguments : std::vector<std::vector<std::string>>{
           {"--places=17"}, {"--places=two"}, {"--base=1"}, {"--base"}, {"--angle=turns"},
           {"--format=fancy"}, {"--frobnicate"}, {"2+3"}}) {
    ParsedOptions parsed = ParseCalcOptions(arguments);
    EXPECT_FALSE(parsed.options) << arguments[0];
    EXPECT_FALSE(parsed.error.empty()) << arguments[0];
  }
}

// A wrong choice is one line naming the value and every valid one.
TEST(CalcOptionsTest, AWrongChoiceNamesTheValueAndTheValidOnes) {
  EXPECT_EQ(ParseCalcOptions({"--format=bogus"}).error,
            "unknown number format 'bogus'; one of general, number, standard, scientific, "
            "engineering or currency");
  EXPECT_EQ(ParseCalcOptions({"--angle", "turns"}).error,
            "unknown angle mode 'turns'; one of deg, rad or grad");
  // "--format" alone has no value to name, yet its error must still fit on one line.
  EXPECT_EQ(ParseCalcOptions({"--format"}).error.find('\n'), std::string::npos);
}

TEST(CalcOptionsTest, TheUserStoreIsUsedUnlessRefused) {
  // An empty argument list is expected to parse, so options is dereferenced directly.
  EXPECT_FALSE(ParseCalcOptions({}).options->noUserStore);
  EXPECT_TRUE(ParseCalcOptions({"--no-user-store"}).options->noUserStore);
}

}  // namespace
}  // namespace orvella::cli
