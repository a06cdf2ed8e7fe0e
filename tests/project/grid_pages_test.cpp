// The grid pages of the items that are no data: what each page shows, which cells may be
// edited, and every outcome of an edit, a double-click, "Add To Favorites" and "Delete Item".
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "document_fixture.h"
#include "engine/bound_variables.h"
#include "library/unit_relations.h"
#include "project/pages/grid_pages.h"
#include "project/solver_commands.h"

namespace orvella::test {
namespace {

// Fixture for the grid pages. The frame is connected so that redraws are counted (plot2DRedraws),
// and a per-process folder holds the user store that the user-definition pages write to.
class GridPagesTest : public ConnectedDocumentTest {
 protected:
  // Unit relations are reset before each test, so the conversion count checked in
  // UserFunctionsAndConversions starts from the same table whatever ran earlier.
  GridPagesTest() {
    ResetUnitRelations();
    document.ConnectFrame(&frame);
  }
  // Resets the relations again so conversions added here do not leak into later tests. The
  // error_code overload of remove_all means a folder that OpenStore never created raises nothing.
  ~GridPagesTest() override {
    ResetUnitRelations();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // Each call adds a new explorer node of the given kind and selects it. The grid page that
  // MakeGridPage builds follows that selection.
  void Select(ItemKind kind, std::string_view text) { explorer.SelectNode(explorer.Add(kind, text)); }

  // When MakeGridPage yields no page for the selection, the texts stay default-constructed. That
  // is how a page with no rows is seen.
  PageTexts Fill() {
    PageTexts texts;
    if (auto page = MakeGridPage(document)) page->Fill(texts);
    return texts;
  }

  // Row 0 is the header row (At(0, 2) reads "Symbol"), entries start at row 1, and columns start
  // at 1. The outcome carries whether the edit was taken, the text to show, and whether an entry
  // was added or the page needs refilling.
  GridEditOutcome Edit(int row, int column, std::string_view text) {
    return CommitGridEdit(document, row, column, text);
  }

  // Reads the whole store file as raw bytes. The tests only search it for a substring, so its
  // layout does not matter here.
  std::string UserStoreBytes() {
    std::ifstream in(folder / "users.dat", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  // The folder must exist before the store is opened. OpenUserStore reports success with an empty
  // string, and ASSERT stops the test if opening fails.
  void OpenStore() {
    std::filesystem::create_directories(folder);
    ASSERT_EQ(document.OpenUserStore(folder / "users.dat"), "");
  }

  // A rectangular graph has no second expression, so it is passed empty; min and max are the
  // graph's domain.
  void AddRectangularGraph(const char* expression, double min, double max) {
    auto graph = std::make_unique<CGraph2D>();
    graph->Set(expression, "", GraphType2D::kRectangular, min, max);
    ASSERT_TRUE(document.AddGraph(ItemKind::Graph2D, std::move(graph)));
  }

  FakeFrame frame;
  // Naming the folder after the process id keeps separate runs of the test binary from sharing one
  // users.dat.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("orvella_pages_" + std::to_string(::getpid()));
};

TEST_F(GridPagesTest, GridSizeRule) {
  struct Case {
    int entries, columnCount;
    GridSize current, expected;
  };
  // Worked trace for 134 entries and 3 columns: the wanted rows are 134 + 50 = 184. A current 100
  // rows is too few, so the size becomes 184 x (3 + 2) = 5 columns. A current 200 lies in
  // 184..234, so 200 x 7 is kept. A current 235 exceeds 234, so the size resets to 184 x 5. For
  // 275 entries: 275 + 50 = 325.
  const Case cases[] = {
      {0, 2, {0, 0}, {100, 7}},
      {50, 2, {325, 5}, {100, 7}},     // n + 50 <= 100: always 100 x 7
      {134, 3, {100, 7}, {184, 5}},    // too small: n + 50 rows, columnCount + 2 columns
      {134, 3, {200, 7}, {200, 7}},    // within n + 50 .. n + 100: kept
      {134, 3, {235, 7}, {184, 5}},    // beyond n + 100
      {275, 3, {184, 5}, {325, 5}},
  };
  for (const Case& c : cases) {
    const GridSize size = PageGridSize(c.entries, c.columnCount, c.current);
    // The entry count and current rows identify the failing case.
    EXPECT_EQ(size.rows, c.expected.rows) << c.entries << " " << c.current.rows;
    EXPECT_EQ(size.columns, c.expected.columns) << c.entries << " " << c.current.rows;
  }
}

TEST_F(GridPagesTest, UserConstantWithoutSymbolAndTheMarkerOfAPredefinedSymbol) {
  // User constants are written to the user store at once, so the store must be open before the
  // first edit.
  OpenStore();
  Select(ItemKind::UserConstants, "Constants");
  EXPECT_TRUE(IsCellEditable(document, 1, 1));   // the entry row
  EXPECT_FALSE(IsCellEditable(document, 1, 2));  // only its first column
  // The entry row takes a name. Surrounding spaces are trimmed, so "  k " is stored and shown as
  // "k", with an empty symbol.
  GridEditOutcome added = Edit(1, 1, "  k ");
  EXPECT_TRUE(added.accepted);
  EXPECT_EQ(added.text, "k");
  EXPECT_TRUE(added.addedEntry);
  ASSERT_EQ(symbols.UserConstants().size(), 1u);
  EXPECT_EQ(symbols.UserConstants()[0].name, "k");
  EXPECT_EQ(symbols.UserConstants()[0].symbol, "");
  EXPECT_FALSE(document.IsModified());  // the user's definitions are not the project's
  EXPECT_NE(UserStoreBytes().find('k'), std::string::npos);  // written at once

  // "c0" clashes with a predefined symbol. The edit counts as accepted but shows a '#' marker
  // instead of the text, and the symbol stays empty.
  const GridEditOutcome marker = Edit(1, 2, "c0");
  EXPECT_TRUE(marker.accepted);
  EXPECT_EQ(marker.text, "#Name already exists!");
  EXPECT_EQ(symbols.UserConstants()[0].symbol, "");
  EXPECT_FALSE(Edit(1, 2, marker.text).accepted);  // a marker is never committed again

  // Without a symbol a double-click types the value.
  EXPECT_EQ(Edit(1, 3, "2*3").text, "6");
  // The double-click text is the value, 6 evaluated from 2*3, while there is no symbol. Once the
  // symbol "kk" is set, the symbol is typed instead.
  EXPECT_EQ(GridEntryTypingText(document, 1), "6");
  EXPECT_EQ(Edit(1, 2, "kk").text, "kk");
  EXPECT_EQ(GridEntryTypingText(document, 1), "kk");
  // Column 4 holds the unit as free text and reads back unchanged on the next Fill.
  EXPECT_EQ(Edit(1, 4, "m/s").text, "m/s");
  EXPECT_EQ(Fill().At(1, 4), "m/s");
  EXPECT_EQ(Fill().At(0, 2), "Symbol");
}

TEST_F(GridPagesTest, VariableValueIsReadAsAnExpression) {
  ASSERT_EQ(symbols.AddOrSetVariable(document.Engine(), "v", 1, true), kNoError);
  Select(ItemKind::Variables, "Variables");
  // Column 2 is evaluated as an expression. The shown text keeps 15 significant digits
  // (6.28318530717959), while the stored value keeps the full double.
  const GridEditOutcome outcome = Edit(1, 2, "2*PI");
  EXPECT_TRUE(outcome.accepted);
  EXPECT_EQ(outcome.text, "6.28318530717959");
  EXPECT_DOUBLE_EQ(document.Engine().Variables()[0].value, 6.283185307179586);
  // Variables belong to the project, unlike user constants, so an edit marks it modified.
  EXPECT_TRUE(document.IsModified());

  struct Case {
    int row, column;
    const char* text;
    bool accepted;
    const char* shown;
  };
  // With one variable (v), row 2 is the entry row and adding w moves it to row 3, so row 4 stays
  // below it. Renaming w to "V" clashes with v regardless of case. A marker text typed into the
  // value column is refused. 1/0 fails to evaluate and stores 0.
  const Case cases[] = {
      {2, 1, "w", true, "w"},                          // the entry row adds w = 0
      {4, 1, "q", false, ""},                          // below the entry row
      {2, 1, "V", true, "#Name already exists!"},      // rename onto another
      {1, 1, "e", true, "#Name already exists!"},      // a predefined constant's symbol
      {1, 1, "2x", true, "#Invalid name!"},
      {1, 1, "   ", false, ""},
      {1, 2, "#Bad number!", false, ""},
      {1, 2, "1/0", true, "0"},                        // evaluation fails: 0
  };
  for (const Case& c : cases) {
    const GridEditOutcome edit = Edit(c.row, c.column, c.text);
    EXPECT_EQ(edit.accepted, c.accepted) << c.text;
    if (c.accepted) EXPECT_EQ(edit.text, c.shown) << c.text;
  }
  // Only v and w remain, because markers and refused edits add nothing.
  EXPECT_EQ(document.Engine().Variables().size(), 2u);
}

TEST_F(GridPagesTest, ExpressionVariablesShowTheirErrors) {
  CCalcEngine& engine = document.Engine();
  // Deleting "gone" leaves b's formula naming an unknown symbol, so b's value column (column 3)
  // shows the engine's error text while a shows 6.
  ASSERT_EQ(symbols.DefineExpressionVariable(engine, "a", "2*3", true), kNoError);
  ASSERT_EQ(symbols.AddOrSetVariable(engine, "gone", 1, true), kNoError);
  ASSERT_EQ(symbols.DefineExpressionVariable(engine, "b", "gone+1", true), kNoError);
  ASSERT_EQ(symbols.DeleteVariable(engine, 0), kNoError);
  Select(ItemKind::ExpressionVariables, "Expression variables");
  PageTexts texts = Fill();
  EXPECT_EQ(texts.At(1, 3), "6");
  EXPECT_EQ(texts.At(2, 3), "Error: Unrecognized function");

  // a+1 inside a's own formula is circular. The marker is shown and nothing changed, so no refill
  // is asked for.
  const GridEditOutcome formula = Edit(1, 2, "a+1");
  EXPECT_EQ(formula.text, "#Circular reference!");
  EXPECT_FALSE(formula.refill);
  // Once b = a*2 is taken, all values are recomputed: a is 6, so b is 12.
  const GridEditOutcome fixed = Edit(2, 2, "a*2");
  EXPECT_TRUE(fixed.refill);  // every value is evaluated anew
  EXPECT_EQ(Fill().At(2, 3), "12");
  // Row 3 is the entry row after a and b. The new c has no formula yet.
  EXPECT_TRUE(Edit(3, 1, "c").addedEntry);
  EXPECT_EQ(Fill().At(3, 3), "0");  // an empty formula reads as 0
  // After a is deleted, b and c move to rows 1 and 2, and b's formula is again unresolved.
  EXPECT_TRUE(DeleteGridItem(document, 1));
  EXPECT_EQ(Fill().At(1, 3), "Error: Unrecognized function");
  // Row 3 is now the entry row, which is not an entry, so there is nothing to delete.
  EXPECT_FALSE(DeleteGridItem(document, 3));  // beyond the last entry
}

TEST_F(GridPagesTest, UserFunctionsAndConversions) {
  // User functions and conversions go to the user store, not the project, which stays unmodified.
  OpenStore();
  Select(ItemKind::UserFunctions, "Functions");
  // A definition without '=' is refused with a marker and adds nothing.
  EXPECT_EQ(Edit(1, 1, "f(a) a^2").text, "#Missing equal sign!");
  EXPECT_TRUE(symbols.UserFunctions().empty());
  EXPECT_TRUE(Edit(1, 1, "f(a) = a^2").addedEntry);
  EXPECT_EQ(Edit(1, 2, "squares").text, "squares");
  // Redefining row 1 under another name keeps its usage note in column 2. The typed text becomes
  // the new name "g".
  EXPECT_EQ(Edit(1, 1, "g(b) = b+1").text, "g(b) = b+1");
  EXPECT_EQ(symbols.UserFunctions()[0]->usageNote, "squares");  // the note stays
  EXPECT_EQ(GridEntryTypingText(document, 1), "g");
  // Favourites store the function's name. Row 2 is the entry row, so adding it fails.
  EXPECT_TRUE(AddGridEntryToFavorites(document, 1));
  EXPECT_EQ(document.Settings().favouriteFunctions.front(), "g");
  EXPECT_FALSE(AddGridEntryToFavorites(document, 2));

  Select(ItemKind::UserConversions, "Conversions");
  // With no conversions, row 1 is the entry row.
  EXPECT_TRUE(IsCellEditable(document, 1, 1));  // no conversions yet
  EXPECT_TRUE(Edit(1, 1, "widget").accepted);
  // No entry row while the last conversion lacks its "To" unit.
  EXPECT_FALSE(IsCellEditable(document, 2, 1));
  EXPECT_EQ(Edit(1, 2, "km").text, "km");
  EXPECT_TRUE(IsCellEditable(document, 2, 1));
  // Column 3 is the factor. The double-click text is "*" plus that factor, "*2.5".
  EXPECT_EQ(Edit(1, 3, "2.5").text, "2.5");
  EXPECT_EQ(GridEntryTypingText(document, 1), "*2.5");
  EXPECT_TRUE(Edit(2, 1, "cm").accepted);
  // A cm-to-m conversion already exists, so the "To" unit gets a marker. Deleting row 2 then
  // removes the half-made cm entry.
  EXPECT_EQ(Edit(2, 2, "m").text, "#Conversion already exists!");
  EXPECT_TRUE(DeleteGridItem(document, 2));
  // Only "widget" remains. This count relies on the reset in the constructor.
  EXPECT_EQ(UserConversionCount(), 1);
  EXPECT_NE(UserStoreBytes().find("widget"), std::string::npos);
  EXPECT_FALSE(document.IsModified());
}

TEST_F(GridPagesTest, PredefinedPagesAreReadOnlyAndTypeTheirEntries) {
  Select(ItemKind::PredefinedConversions, "Conversions");
  // Sorted by from-unit: the first row is no longer the list's first (km to m).
  const PageTexts conversions = Fill();
  // The page sorts by from-unit, so row 1 is "A". Its typed text is "*" followed by its factor
  // column.
  EXPECT_EQ(conversions.At(1, 1), "A");
  EXPECT_EQ(GridEntryTypingText(document, 1), "*" + conversions.At(1, 3));
  // Rows 1 through 275 hold the entries, since row 276 is the first below the last one. The lambda
  // yields 0 if "km" is not found.
  const int km = [&] {
    for (int row = 1; row <= 275; ++row) if (conversions.At(row, 1) == "km") return row;
    return 0;
  }();
  EXPECT_EQ(GridEntryTypingText(document, km), "*1000");
  EXPECT_EQ(GridEntryTypingText(document, 276), "");  // below the last entry
  // Predefined pages refuse every edit.
  EXPECT_FALSE(IsCellEditable(document, 1, 1));
  EXPECT_FALSE(Edit(1, 3, "2").accepted);

  Select(ItemKind::PredefinedConstants, "Constants");
  const PageTexts constants = Fill();
  // Row 30 is left blank, and row 31 carries the source note below the constants.
  EXPECT_EQ(constants.At(30, 1), "");
  EXPECT_EQ(constants.At(31, 1), "Source: National Institute of Standards and Technology");
  // Adding the same constant twice reports success both times but stores one entry.
  EXPECT_TRUE(AddGridEntryToFavorites(document, 1));
  EXPECT_TRUE(AddGridEntryToFavorites(document, 1));  // no second entry of the same name
  EXPECT_EQ(document.Favourites().constants.size(), 1u);

  Select(ItemKind::PredefinedFunctions, "Functions");
  const PageTexts functions = Fill();
  // The functions page names column 2 "Syntax". Its 134 function rows end before row 135, and the
  // typed text is the bare name.
  EXPECT_EQ(functions.At(0, 2), "Syntax");
  EXPECT_EQ(functions.At(1, 1), "ABS");
  EXPECT_EQ(functions.At(1, 2), "ABS(x)");
  EXPECT_NE(functions.At(134, 1), "");
  EXPECT_EQ(functions.At(135, 1), "");
  EXPECT_EQ(GridEntryTypingText(document, 1), "ABS");
}

TEST_F(GridPagesTest, TwoDGraphExpressionAndDomain) {
  AddRectangularGraph("x^2", -3, 3);
  AddRectangularGraph("sin(x)", -3, 3);
  // The graph added last is selected, so its page is the one filled. Row 2 holds the y expression,
  // and column 4 of rows 2 and 3 holds the domain's min and max.
  ASSERT_EQ(document.Selection().kind, ItemKind::Graph2D);
  PageTexts texts = Fill();
  EXPECT_EQ(texts.At(2, 1), "y = ");
  EXPECT_EQ(texts.At(2, 2), "sin(x)");
  EXPECT_EQ(texts.At(3, 4), "3");
  // Row 3's expression cell is only for a parametric graph's second expression.
  EXPECT_FALSE(IsCellEditable(document, 3, 2));  // not parametric
  // An unchanged expression still counts as a duplicate, because the graph itself is among those
  // compared.
  EXPECT_EQ(Edit(2, 2, "sin(x)").text, "#Name already exists!");  // itself counts
  EXPECT_EQ(Edit(2, 2, "x^2").text, "#Name already exists!");
  // Only x is bound for a rectangular formula, so t yields a '#' marker.
  EXPECT_EQ(Edit(2, 2, "t+1").text.front(), '#');  // only x is on
  EXPECT_EQ(Edit(2, 2, "cos(x)").text, "cos(x)");
  EXPECT_EQ(explorer.NodeText(explorer.selected), "y = cos(x)");

  document.SetModifiedFlag(false);
  const double yMax = document.FunctionPlot().range.yMax;
  // A min of 5 above the max of 3 is refused and leaves the project unmodified.
  EXPECT_FALSE(Edit(2, 4, "5").accepted);
  EXPECT_FALSE(document.IsModified());
  const double xMax = document.FunctionPlot().range.xMax;
  // The new min -5 goes to the plot's xMin and to both graphs' domains. xMax and yMax are left as
  // they were.
  EXPECT_EQ(Edit(2, 4, "-5").text, "-5");
  EXPECT_EQ(document.FunctionPlot().range.xMin, -5);
  EXPECT_EQ(document.FunctionPlot().range.xMax, xMax);
  EXPECT_EQ(document.FunctionPlot().range.yMax, yMax);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(document.FunctionPlot().Graph(i).DomainMin(), -5);
  EXPECT_TRUE(document.IsModified());
  // A max of -6 below the min of -5 is refused.
  EXPECT_FALSE(Edit(3, 4, "-6").accepted);
  EXPECT_GT(frame.plot2DRedraws, 0);
}

TEST_F(GridPagesTest, ParametricGraphHasASecondExpression) {
  auto graph = std::make_unique<CGraph2D>();
  graph->Set("cos(t)", "sin(t)", GraphType2D::kParametric, 0, 6);
  ASSERT_TRUE(document.AddGraph(ItemKind::Graph2D, std::move(graph)));
  const PageTexts texts = Fill();
  // A parametric graph shows "x = " and "y = " rows. Row 3 is editable, and only t is bound there.
  EXPECT_EQ(texts.At(2, 1), "x = ");
  EXPECT_EQ(texts.At(3, 1), "y = ");
  EXPECT_EQ(texts.At(3, 2), "sin(t)");
  EXPECT_TRUE(IsCellEditable(document, 3, 2));
  EXPECT_EQ(Edit(3, 2, "x+1").text.front(), '#');  // only t is on
  EXPECT_EQ(Edit(3, 2, "2*sin(t)").text, "2*sin(t)");
  // Editing row 3 changes only the second expression. The explorer node takes the graph's new
  // label.
  EXPECT_EQ(document.FunctionPlot().Graph(0).Expr2(), "2*sin(t)");
  EXPECT_EQ(document.FunctionPlot().Graph(0).Expr1(), "cos(t)");
  EXPECT_EQ(explorer.NodeText(explorer.selected), document.FunctionPlot().Graph(0).Label());
}

TEST_F(GridPagesTest, ThreeDGraphDomainAndViewPoint) {
  ASSERT_TRUE(document.AddGraph3D(std::make_unique<CGraph3D>()));
  const CGraph3D& graph = document.Plot3D().Graph(0);
  // Theta is stored in radians but shown in degrees. Entering 90 stores pi/2.
  EXPECT_EQ(Fill().At(4, 4), "60");  // theta in degrees
  EXPECT_EQ(graph.XMax(), 3);
  // The x range defaults to -3..3. A min of 5 above the max is refused. A min of -1 moves the
  // centre to (-1 + 3) / 2 = 1.
  EXPECT_FALSE(Edit(4, 2, "5").accepted);
  EXPECT_EQ(graph.XMin(), -3);
  EXPECT_EQ(Edit(4, 2, "-1").text, "-1");
  EXPECT_EQ(graph.XCentre(), 1);
  EXPECT_EQ(Edit(4, 4, "90").text, "90");
  EXPECT_EQ(graph.ViewTheta(), 1.5707963267948966);
  // A distance of 0 is refused.
  EXPECT_FALSE(Edit(6, 4, "0").accepted);  // a viewer at the centre
  EXPECT_EQ(Edit(2, 2, "x*y").text, "x*y");
  EXPECT_EQ(explorer.NodeText(explorer.selected), "z = x*y");
  // Row 7 column 4 has no editable value.
  EXPECT_FALSE(IsCellEditable(document, 7, 4));
}

TEST_F(GridPagesTest, DataGraphShowsItsReport) {
  auto table = std::make_unique<CDataTable>();
  table->SetName("T");
  ASSERT_TRUE(document.AddTable(std::move(table)));
  auto fitted = DataGraphOf(document.Tables().At(0), "fit");
  auto report = std::make_unique<CResultReport>();
  report->title = "Linear fit";
  report->AddText("Equation: ", "y = a*x+b");
  report->AddNumber("a = ", 2.5, true);
  fitted->SetResults(std::move(report));
  ASSERT_TRUE(document.AddGraph(ItemKind::DataGraph, std::move(fitted)));
  // The graph added last ("bare") is selected and has no report, so its page has no rows.
  ASSERT_TRUE(document.AddGraph(ItemKind::DataGraph, DataGraphOf(document.Tables().At(0), "bare")));
  EXPECT_EQ(Fill().RowCount(), 0);  // a graph without a report shows an empty page
  explorer.SelectNode(explorer.FindItemNode(ItemKind::DataGraph, "fit"));
  // The report fills one row per line, with the title in row 1. Row 3's label for the number
  // appears indented by four spaces. The report is read-only.
  const PageTexts texts = Fill();
  EXPECT_EQ(texts.At(1, 1), "Linear fit");
  EXPECT_EQ(texts.At(2, 1), "Equation: ");
  EXPECT_EQ(texts.At(2, 2), "y = a*x+b");
  EXPECT_EQ(texts.At(3, 1), "    a = ");
  EXPECT_EQ(texts.At(3, 2), "2.5");
  EXPECT_FALSE(IsCellEditable(document, 2, 2));
}

TEST_F(GridPagesTest, SolverModelPages) {
  OpenStore();
  Select(ItemKind::SolverModels, "Solver models");
  EXPECT_TRUE(Edit(1, 1, "x^2 = 2").addedEntry);
  EXPECT_EQ(explorer.CountOf(ItemKind::SolverModel), 1);
  EXPECT_TRUE(Edit(2, 1, "a = b").accepted);
  // "A = B" matches "a = b" regardless of case and yields a marker. An equation with no left side
  // is invalid.
  EXPECT_EQ(Edit(3, 1, "A = B").text, "#Name already exists!");
  EXPECT_EQ(Edit(3, 1, "= 5").text, "#Invalid equation!");
  // Rewriting row 2 into a case variant of row 1's equation is refused outright.
  EXPECT_FALSE(Edit(2, 1, "X^2 = 2").accepted);  // another model has it
  EXPECT_EQ(Edit(2, 2, "a note").text, "a note");
  // Deleting row 2 removes its explorer node. Row 1's equation stays in the store.
  EXPECT_TRUE(DeleteGridItem(document, 2));
  EXPECT_EQ(explorer.CountOf(ItemKind::SolverModel), 1);
  EXPECT_NE(UserStoreBytes().find("x^2 = 2"), std::string::npos);

  Select(ItemKind::SolverModel, "x^2 = 2");
  CSolverModel& model = *document.Solvers()[0];
  // Column 5 holds the settings: min and max in rows 3 and 4, then rows 5 and 6. A min of 20 above
  // the max of 10 is refused. Row 5 shows 0 as 1, and row 6 shows 20 as 2, with 2 decimal places.
  EXPECT_EQ(Edit(3, 5, "-10").text, "-10");
  EXPECT_EQ(Edit(4, 5, "10").text, "10");
  EXPECT_FALSE(Edit(3, 5, "20").accepted);  // min must stay below max
  EXPECT_EQ(Edit(5, 5, "0").text, "1");
  EXPECT_EQ(Edit(5, 5, "200").text, "200");
  EXPECT_EQ(Edit(6, 5, "20").text, "2");
  EXPECT_EQ(model.SolverDecimalPlaces(), 2);
  const PageTexts texts = Fill();
  EXPECT_EQ(texts.At(3, 1), "x");
  EXPECT_EQ(texts.At(3, 3), "Calculate");
  EXPECT_EQ(texts.At(6, 4), "    Accuracy: ");
  // Calculate searches -10..10 and lands near -1.414, one root of x^2 = 2. It writes a solution to
  // the worksheet and asks for a refill.
  EXPECT_TRUE(PressGridButton(document, 3, 3).refill);
  EXPECT_NEAR(model.Variables()[0].value, -1.414214, 0.01);
  EXPECT_NE(worksheet.Text().find("Solver solution"), std::string::npos);

  ASSERT_EQ(AddSolverModel(document, "y^2 = -1", ""), kNoError);
  Select(ItemKind::SolverModel, "y^2 = -1");
  // y^2 = -1 has no real root, so the button reports its message in column 2.
  const ButtonOutcome none = PressGridButton(document, 3, 3);
  EXPECT_EQ(none.messageColumn, 2);
  EXPECT_EQ(none.message, "No solutions found");
}

TEST_F(GridPagesTest, DeleteItemOnEveryListPage) {
  CCalcEngine& engine = document.Engine();
  ASSERT_EQ(symbols.AddOrSetVariable(engine, "v", 1, true), kNoError);
  ASSERT_EQ(symbols.AddUserConstant(engine, "g", "", "gg", 9.81), kNoError);
  ASSERT_EQ(symbols.DefineUserFunction(engine, "f(a) = a", true), kNoError);
  Select(ItemKind::Variables, "Variables");
  EXPECT_TRUE(DeleteGridItem(document, 1));
  EXPECT_TRUE(engine.Variables().empty());
  EXPECT_TRUE(document.IsModified());
  Select(ItemKind::UserConstants, "Constants");
  EXPECT_TRUE(DeleteGridItem(document, 1));
  EXPECT_TRUE(symbols.UserConstants().empty());
  Select(ItemKind::UserFunctions, "Functions");
  // Row 0 is the header, and predefined entries cannot be deleted.
  EXPECT_FALSE(DeleteGridItem(document, 0));
  EXPECT_TRUE(DeleteGridItem(document, 1));
  EXPECT_TRUE(symbols.UserFunctions().empty());
  Select(ItemKind::PredefinedFunctions, "Functions");
  EXPECT_FALSE(DeleteGridItem(document, 1));
}

}  // namespace
}  // namespace orvella::test
