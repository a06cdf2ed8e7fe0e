// What the worksheet works out while the user types, without an editor: the value a line
// would give ("results as you type"), and the "Workspace" settings as stored.
#include <gtest/gtest.h>

#include <string>

#include "engine/bound_variables.h"
#include "engine/locale_chars.h"
#include "engine/symbol_store.h"
#include "platform/fake/memory_settings_store.h"
#include "worksheet/line_execution.h"
#include "worksheet/live_result.h"
#include "worksheet/workspace_settings.h"

namespace orvella {
namespace {

class LiveResultTest : public ::testing::Test {
 protected:
  // Each test runs under kUsConvention with fresh bound variables and its own store installed for
  // user names; the destructor uninstalls it.
  LiveResultTest() : convention_(kUsConvention) {
    ResetBoundVariables();
    InstallUserNames(&store_);
  }
  ~LiveResultTest() override { InstallUserNames(nullptr); }

  ScopedConvention convention_;
  CSymbolStore store_;
  CCalcEngine engine_;
  LineExecutor executor_{engine_, store_};
};

TEST_F(LiveResultTest, OnlyCalculationsShowAValueAndNothingIsChanged) {
  // ANS becomes 5 first, so "*2" shows 10, and the check after the loop that ANS is still 5 shows
  // LiveResult left it alone.
  executor_.Execute("5");
  struct Case {
    const char* line;
    const char* shown;  // nullptr: nothing shown
  };
  const Case cases[] = {
      {"2+3", "5"},
      {"2+3=", "5"},
      {"*2", "10"},                  // continues from ANS, as Enter would
      {"' 1+1", nullptr},            // comment
      {"a = 2", nullptr},            // definition
      {"f(q) = q^2", nullptr},       // user function
      {"1+1 -> v", nullptr},         // store
      {"SDIFF(x^2)", nullptr},       // workspace command
      {"SIN(", nullptr},             // parse error
      {"1/0", nullptr},              // evaluation error
      {"", nullptr},
  };
  for (const Case& c : cases) {
    // LiveResult is given only the engine, never the executor, and returns no value for anything
    // other than a plain calculation.
    const auto shown = LiveResult(c.line, engine_);
    if (c.shown == nullptr) {
      EXPECT_FALSE(shown.has_value()) << c.line;
    } else {
      EXPECT_EQ(shown.value_or("<none>"), c.shown) << c.line;
    }
  }
  // Each -1 means not found: no definition, store or function from the cases was kept.
  EXPECT_EQ(engine_.Answer(), 5);
  EXPECT_EQ(engine_.FindExpressionVariable("a"), -1);
  EXPECT_EQ(engine_.FindVariable("v"), -1);
  EXPECT_EQ(store_.FindFunction("f"), -1);
}

TEST_F(LiveResultTest, ANestedIntegralIsCutShortByTheTypingBudget) {
  // Four nested integrals exceed the budget allowed while typing, so no value is shown, yet the
  // same line succeeds when run through the executor.
  const char* line = "FINT(FINT(FINT(FINT(SIN(x)*x, 0, 1), 0, 1), 0, 1), 0, 1)";
  EXPECT_FALSE(LiveResult(line, engine_).has_value());
  EXPECT_FALSE(executor_.Execute(line).Failed());  // Enter has the whole budget
}

TEST(WorkspaceSettingsTest, DefaultsRoundTripAndADamagedFontSize) {
  platform::MemorySettingsStore store;
  // An empty store yields the defaults.
  WorkspaceSettings settings = ReadWorkspaceSettings(store);
  EXPECT_EQ(settings.Color(SyntaxClass::kComment), 51200);
  EXPECT_EQ(settings.Color(SyntaxClass::kBuiltInFunction), 0xC80000);
  EXPECT_EQ(settings.Color(SyntaxClass::kBackground), 0xFFFFFF);
  EXPECT_EQ(settings.popupOptions, 31);
  EXPECT_FALSE(settings.resultsAsYouType);

  settings.SetColor(SyntaxClass::kVariable, 0x123456);
  settings.functionTips = FunctionTipRule::kMoreThanOneArgument;
  settings.fontFace = "Courier New";
  settings.resultsAsYouType = true;
  WriteWorkspaceSettings(store, settings);
  EXPECT_EQ(store.ReadInt("Workspace", "VarColor", 0), 0x123456);
  // The function-tip rule kMoreThanOneArgument is stored under "PopupFunction" as 1.
  EXPECT_EQ(store.ReadInt("Workspace", "PopupFunction", 0), 1);
  const WorkspaceSettings read = ReadWorkspaceSettings(store);
  EXPECT_EQ(read.Color(SyntaxClass::kVariable), 0x123456);
  EXPECT_EQ(read.fontFace, "Courier New");
  EXPECT_TRUE(read.resultsAsYouType);

  // A stored font size of 0 is read as the default 14.
  store.WriteInt("Workspace", "FontSize", 0);
  EXPECT_EQ(ReadWorkspaceSettings(store).fontSize, 14);
  // 14 pixels at 96 dots per inch is 14 * 72 / 96 = 10.5 points.
  EXPECT_DOUBLE_EQ(WorksheetFontPoints(14, 96), 10.5);
}

}  // namespace
}  // namespace orvella
