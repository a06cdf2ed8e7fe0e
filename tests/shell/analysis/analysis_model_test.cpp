// The data-analysis dialogs' decisions without widgets: the model browser's selection
// states, commits and user-library edits, the preview plot's range, the solve page.
#include <gtest/gtest.h>

#include "analysis/builtin_equations.h"
#include "analysis/nonlinear_fit.h"
#include "engine/calc_engine.h"
#include "platform/fake/memory_settings_store.h"
#include "platform/settings_keys.h"
#include "shell/model/analysis_model_browser.h"
#include "shell/model/analysis_preview_plot.h"
#include "shell/model/analysis_recent_fits.h"
#include "shell/model/analysis_solve_options_model.h"

namespace orvella::shell {
namespace {

// The constructor body fills builtIn after every member exists, and browser is declared after both
// libraries so it is built over objects already constructed; user starts empty.
class ModelBrowserTest : public ::testing::Test {
 protected:
  ModelBrowserTest() { FillBuiltInLibrary(builtIn); }

  // Turns a category and model name into a built-in node, taking both indices from the library
  // lookup; the lookup's result is used unchecked, so callers pass only names present in the
  // filled library.
  BrowserNode BuiltInModel(std::string_view category, std::string_view name) const {
    const auto at = builtIn.FindModel(category, name);
    return {LibrarySide::kBuiltIn, at->category, at->model};
  }

  EquationLibrary builtIn;
  EquationLibrary user;
  ModelBrowser browser{builtIn, user};
};

// The preview field is an optional holding an optional: the outer level says whether the plot
// should change at all, the inner whether the selected model has a preview to draw.
TEST_F(ModelBrowserTest, SelectionStatesFollowTheNodeKindAndSide) {
  const BrowserControls root = browser.Controls();
  EXPECT_TRUE(browser.Selection().IsRoot());
  EXPECT_FALSE(root.canChoose || root.canEdit || root.boxesEnabled);

  const BrowserControls exponential =
      browser.Select(BuiltInModel("Classic equations", "Exponential curve"));
  EXPECT_EQ(exponential.equation, "a*exp(b*x)");
  EXPECT_EQ(exponential.description, "Exponential equation");
  EXPECT_TRUE(exponential.canChoose);
  EXPECT_FALSE(exponential.canEdit || exponential.boxesEnabled);
  ASSERT_TRUE(exponential.preview.has_value() && exponential.preview->has_value());
  EXPECT_EQ((*exponential.preview)->formula, "exp(x)");
  EXPECT_EQ((*exponential.preview)->min, 0.0);
  EXPECT_EQ((*exponential.preview)->max, 10.0);

  const BrowserControls hyperbola =
      browser.Select(BuiltInModel("Classic equations", "Two site binding (hyperbola)"));
  ASSERT_TRUE(hyperbola.preview.has_value());
  EXPECT_FALSE(hyperbola.preview->has_value()) << "Preview not available";

  // A model index of -1 selects the category itself, here the second built-in category.
  const BrowserControls category = browser.Select({LibrarySide::kBuiltIn, 1, -1});
  EXPECT_FALSE(category.preview.has_value()) << "a category leaves the preview as it was";
  EXPECT_TRUE(category.equation.empty());

  // A user category is editable where a built-in node is not, yet, holding no equation itself, it
  // still cannot be chosen.
  const BrowserNode userCategory = browser.NewCategory();
  const BrowserControls userCategoryControls = browser.Select(userCategory);
  EXPECT_TRUE(userCategoryControls.canEdit);
  EXPECT_FALSE(userCategoryControls.canChoose);
}

// Category numbers run across the user side with two spaces before the number; model numbers run
// per category with one space, so the first model of the second category is again 1.
TEST_F(ModelBrowserTest, NewNamesCountUpPerCategory) {
  EXPECT_EQ(browser.Label(browser.NewCategory()), "New Category  1");
  const BrowserNode second = browser.NewCategory();
  EXPECT_EQ(browser.Label(second), "New Category  2");

  browser.Select({LibrarySide::kUser, 0, -1});
  EXPECT_EQ(browser.Label(*browser.AddModel()), "New Equation 1");
  const BrowserNode model = *browser.AddModel();
  EXPECT_EQ(browser.Label(model), "New Equation 2");
  browser.Select(model);  // a model's category takes the next one too
  EXPECT_EQ(browser.Label(*browser.AddModel()), "New Equation 3");
  browser.Select(second);
  EXPECT_EQ(browser.Label(*browser.AddModel()), "New Equation 1");

  browser.Select(BuiltInModel("Classic equations", "Cubic"));
  EXPECT_FALSE(browser.AddModel().has_value()) << "nothing is added to the built-in side";
}

// Commit trims both texts and returns the first problem as a message, or an empty string once the
// model is stored; only the last case passes, so the stored model holds its trimmed text.
TEST_F(ModelBrowserTest, CommitValidatesTheEquation) {
  browser.Select(browser.NewCategory());
  const BrowserNode model = *browser.AddModel();
  browser.Select(model);
  ASSERT_TRUE(browser.NeedsCommit());
  // Cases in order: blank text, y used as a name, no x, no fit parameter, then a valid equation
  // padded with spaces.
  const struct {
    const char* equation;
    std::string message;
  } cases[] = {
      {"   ", "Please enter an equation."},
      {"a*x+y", "Reserved name"},
      {"a*exp(b)", "The variable x is required in this expression"},
      {"3*x", "At least one fit parameter is required"},
      {" a*exp(b*x) ", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(browser.Commit(c.equation, " growth "), c.message) << c.equation;
  }
  EXPECT_EQ(browser.SelectedModel()->equation, "a*exp(b*x)");
  EXPECT_EQ(browser.SelectedModel()->description, "growth");

  // Choose copies the committed equation and the model's label into the fit; a and b make the two
  // parameters.
  NonlinearFit fit;
  ASSERT_NE(browser.Choose(fit), nullptr);
  EXPECT_EQ(fit.Equation(), "a*exp(b*x)");
  EXPECT_EQ(fit.ModelName(), "New Equation 1");
  EXPECT_EQ(fit.ParameterCount(), 2);
}

// Clashes are found without regard to letter case, names are trimmed before use, and a blank name
// is neither taken nor reported as a clash.
TEST_F(ModelBrowserTest, RenamesRefuseClashesInAnyLetterCase) {
  const BrowserNode first = browser.NewCategory();
  const BrowserNode second = browser.NewCategory();
  const RenameOutcome clash = browser.Rename(second, "new category  1");
  EXPECT_FALSE(clash.renamed);
  EXPECT_EQ(clash.clash,
            "Category new category  1 already exists.  Please provide a different name.");
  EXPECT_TRUE(browser.Rename(second, "  Growth ").renamed);
  EXPECT_EQ(browser.Label(second), "Growth");
  EXPECT_FALSE(browser.Rename(first, "   ").renamed) << "a blank name keeps the old one";
  EXPECT_TRUE(browser.Rename(first, "").clash.empty());

  browser.Select(first);
  const BrowserNode a = *browser.AddModel();
  const BrowserNode b = *browser.AddModel();
  // b clashes with a, its sibling in the same category, even written in capitals.
  EXPECT_EQ(browser.Rename(b, "NEW EQUATION 1").clash,
            "Equation NEW EQUATION 1 already exists.  Please provide a different name.");
  EXPECT_FALSE(browser.Rename(BuiltInModel("Classic equations", "Cubic"), "Mine").renamed);
  // A user node with no category index has no editable label.
  EXPECT_FALSE(ModelBrowser::CanEditLabel({LibrarySide::kUser, -1, -1}));
  EXPECT_TRUE(ModelBrowser::CanEditLabel(a));
}

// RemoveQuestionText only builds the confirmation and RemoveSelected deletes without asking, so
// the caller shows the question and removes only after the answer; the two titles differ in
// capitals.
TEST_F(ModelBrowserTest, RemovalAsksWithTheNodeName) {
  const BrowserNode category = browser.NewCategory();
  browser.Select(category);
  const BrowserNode model = *browser.AddModel();
  browser.Select(model);
  auto question = browser.RemoveQuestionText();
  ASSERT_TRUE(question.has_value());
  EXPECT_EQ(question->title, "Delete equation");
  EXPECT_EQ(question->text, "Delete equation New Equation 1 from the list?");
  browser.RemoveSelected();
  // The category stays, now empty.
  EXPECT_TRUE(user.Categories()[0].models.empty());

  browser.Select(category);
  question = browser.RemoveQuestionText();
  EXPECT_EQ(question->title, "Delete Category");
  EXPECT_EQ(question->text,
            "This will delete category New Category  1 and all the equations it contains.  "
            "Proceed?");
  browser.RemoveSelected();
  EXPECT_EQ(user.CategoryCount(), 0);

  browser.Select({LibrarySide::kBuiltIn, 0, -1});
  EXPECT_FALSE(browser.RemoveQuestionText().has_value());
}

// Preview texts hold formula, minimum and maximum of x split by '|'; an empty text or one missing
// a field parses to nothing, and the variable may be written X.
TEST(PreviewTest, PreviewTextsAndTheFittedRange) {
  EXPECT_FALSE(ParsePreview("").has_value());
  EXPECT_FALSE(ParsePreview("x^2|1").has_value());
  const auto sine = ParsePreview("sin(X)|-6.3|6.3");
  ASSERT_TRUE(sine.has_value());
  EXPECT_EQ(sine->min, -6.3);

  // A new plot starts with the curve x over -4 to 4 before any preview is shown.
  CCalcEngine engine;
  PreviewPlot plot(engine);
  EXPECT_EQ(plot.Curve().Expr1(), "x");
  EXPECT_EQ(plot.Range().xMin, -4.0);
  EXPECT_EQ(plot.Range().xMax, 4.0);
  EXPECT_LT(plot.Range().yMin, -4.0) << "y = x fills its range with a margin";
  EXPECT_GT(plot.Range().yMax, 4.0);

  // Show takes the x range as given and fits y to the computed points: exp runs from 1 to about
  // 22026.47 over 0 to 10, and the margin puts yMin below 1 and yMax above e^10.
  ASSERT_TRUE(plot.Show(*ParsePreview("exp(x)|0|10")));
  EXPECT_EQ(plot.Range().xMin, 0.0);
  EXPECT_EQ(plot.Range().xMax, 10.0);
  EXPECT_GT(plot.Range().yMax, 22026.0) << "e^10 is inside";
  EXPECT_LT(plot.Range().yMin, 1.0);

  // ln(-1) has no real value anywhere on 0 to 1, so Show returns false.
  EXPECT_FALSE(plot.Show({"ln(0-1)", 0, 1})) << "no point to show";
}

// Labels number the fits from 1 and show only the model name; an empty list shows "None" in the
// first slot only, indices past the end give empty text, and '&' is doubled so a Qt menu shows it
// literally instead of as a mnemonic mark.
TEST(RecentFitsTest, MenuLabels) {
  std::vector<RecentFitModel> recent;
  EXPECT_EQ(RecentFitLabel(recent, 0), "None");
  EXPECT_EQ(RecentFitLabel(recent, 1), "");
  recent.push_back({"Classic equations", "Exponential curve", "a*exp(b*x)", "", ""});
  recent.push_back({"Mine", "Growth & decay", "a*exp(b*x)+c", "", ""});
  EXPECT_EQ(RecentFitLabel(recent, 0), "1 Exponential curve");
  EXPECT_EQ(RecentFitLabel(recent, 1), "2 Growth && decay");
  EXPECT_EQ(RecentFitLabel(recent, 2), "");
}

// A text field keeps its old value unless the whole trimmed text is a number; Apply copies the
// page into the defaults and writes each value under the SolverModel group of the store.
TEST(SolveOptionsTest, FieldsAndApply) {
  SolverModelDefaults defaults;
  SolveOptionsModel page(defaults);
  EXPECT_EQ(page.MinText(), "-1e+300");
  EXPECT_TRUE(page.SetMinText(" -10 "));
  EXPECT_FALSE(page.SetMaxText("ten")) << "not a number: kept";
  EXPECT_FALSE(page.SetMaxText("10x"));
  EXPECT_TRUE(page.SetMaxText("10"));
  // Steps and decimal places are plain fields with no text check.
  page.steps = 400;
  page.decimalPlaces = 7;
  platform::MemorySettingsStore store;
  page.Apply(defaults, store);
  EXPECT_EQ(defaults.min, -10.0);
  EXPECT_EQ(defaults.max, 10.0);
  EXPECT_EQ(defaults.steps, 400);
  EXPECT_EQ(defaults.decimalPlaces, 7);
  using platform::Setting;
  EXPECT_EQ(platform::ReadDoubleSetting(store, Setting("SolverModel", "Min")), -10.0);
  EXPECT_EQ(platform::ReadDoubleSetting(store, Setting("SolverModel", "Max")), 10.0);
  EXPECT_EQ(platform::ReadIntSetting(store, Setting("SolverModel", "Steps")), 400);
  EXPECT_EQ(platform::ReadIntSetting(store, Setting("SolverModel", "DecimalPlaces")), 7);
}

}  // namespace
}  // namespace orvella::shell
