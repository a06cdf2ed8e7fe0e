// The grid's view of data items without widgets: its size and headers, the clipboard's
// cut, copy and paste laid over the item's cells, and the Data menu's dialog models.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/item_limits.h"
#include "engine/bound_variables.h"
#include "engine/calc_engine.h"
#include "engine/locale_chars.h"
#include "shell/model/grid_clipboard.h"
#include "shell/model/grid_data_dialogs.h"
#include "shell/model/grid_data_source.h"

namespace orvella::shell {
namespace {

// Records every message and question in order and answers every question with the one answer given
// at construction, so a test can compare exactly what a paste said.
class ScriptedPrompter final : public PastePrompter {
 public:
  explicit ScriptedPrompter(bool answer = true) : answer_(answer) {}
  void Inform(std::string_view message) override { said.emplace_back(message); }
  bool AskYesNo(std::string_view question) override {
    said.emplace_back(question);
    return answer_;
  }
  std::vector<std::string> said;

 private:
  bool answer_;
};

// Builds an XY table with one row per pair; SetCell takes column then row, both counted from 0.
CDataTable TableXY(std::vector<std::pair<double, double>> rows) {
  CDataTable table;
  table.SetUpColumns(TableLayout::kXY, 2, static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    table.SetCell(0, r, rows[r].first);
    table.SetCell(1, r, rows[r].second);
  }
  return table;
}

CDataList ListOf(std::vector<double> values) {
  CDataList list;
  list.SetName("L");
  for (double v : values) list.Append(v);
  return list;
}

// Item values are numbered from 1, so the first slot is skipped to get the values alone.
std::vector<double> ValuesOf(const CDataList& list) {
  return {list.Slots().begin() + 1, list.Slots().end()};
}

// Each test runs under the US number convention, held for the life of the fixture.
class GridModelTest : public ::testing::Test {
 protected:
  ScopedConvention convention{kUsConvention};
};

// Grids have at least 100 rows and 7 columns; tables add 50 empty rows below their data (120 + 50
// = 170), matrices two extra rows and columns (150 x 8 gives 152 x 10), while a one-row table
// stays at the 100 x 7 floor.
TEST_F(GridModelTest, GridSizeFollowsTheItem) {
  CDataTable small = TableXY({{1, 2}});
  CDataTable tall;
  tall.SetUpColumns(TableLayout::kFixed, 9, 120);
  CDataMatrix matrix;
  matrix.Resize(150, 8, false);
  struct Case {
    const char* what;
    std::unique_ptr<GridDataSource> source;
    int rows;
    int columns;
  };
  Case cases[] = {
      {"one-row table: at least 100 x 7", MakeGridDataSource(ItemKind::DataTable, &small), 100, 7},
      {"120-row table: 50 empty rows below", MakeGridDataSource(ItemKind::DataTable, &tall), 170, 9},
      {"150 x 8 matrix: two more each way", MakeGridDataSource(ItemKind::Matrix, &matrix), 152, 10},
  };
  for (Case& c : cases) {
    EXPECT_EQ(c.source->GridRows(), c.rows) << c.what;
    EXPECT_EQ(c.source->GridColumns(), c.columns) << c.what;
  }
  // Kinds with no cells, such as a 2D graph, give no data source.
  EXPECT_EQ(MakeGridDataSource(ItemKind::Graph2D, &small), nullptr);
}

// Grid rows and columns count from 1; values print with 15 significant digits, so 2π shows as
// 6.28318530717959, and only the single entry row below the data is editable.
TEST_F(GridModelTest, HeadersAndCellTexts) {
  CDataTable table = TableXY({{2 * 3.14159265358979323846, 0.1}});
  auto tableGrid = MakeGridDataSource(ItemKind::DataTable, &table);
  EXPECT_EQ(tableGrid->ColumnHeader(1), "X");
  EXPECT_EQ(tableGrid->ColumnHeader(2), "Y");
  EXPECT_EQ(tableGrid->ColumnHeader(3), "");
  EXPECT_EQ(tableGrid->CellText(1, 1), "6.28318530717959");
  EXPECT_EQ(tableGrid->CellText(1, 2), "0.1");
  EXPECT_EQ(tableGrid->CellText(2, 1), "");  // the entry row holds no value
  EXPECT_TRUE(tableGrid->MayEdit(2, 1));
  EXPECT_FALSE(tableGrid->MayEdit(3, 1));

  CDataList list = ListOf({});
  auto listGrid = MakeGridDataSource(ItemKind::List, &list);
  EXPECT_EQ(listGrid->ColumnHeader(1), "L");
  EXPECT_EQ(listGrid->ColumnHeader(2), "");

  CDataMatrix matrix;
  auto matrixGrid = MakeGridDataSource(ItemKind::Matrix, &matrix);
  // Matrix columns are headed by their number.
  EXPECT_EQ(matrixGrid->ColumnHeader(5), "5");
  EXPECT_EQ(matrixGrid->CellText(1, 1), "");
}

// A selection is {top, left, bottom, right}: cells join with tabs and rows with line ends, and the
// range is first cut down to the item's values, so a selection wholly outside them copies nothing.
TEST_F(GridModelTest, CopyJoinsTheSelectionTrimmedToTheValues) {
  CDataTable table = TableXY({{1, 2}, {3, 4.5}});
  auto grid = MakeGridDataSource(ItemKind::DataTable, &table);
  EXPECT_EQ(CopyGridText(*grid, {1, 1, 2, 2}), "1\t2\n3\t4.5");
  EXPECT_EQ(CopyGridText(*grid, {2, 2, 100, 7}), "4.5");  // the empty grid beyond adds nothing
  EXPECT_EQ(CopyGridText(*grid, {50, 5, 60, 6}), "");
}

// Pasting writes from the focus cell on and grows the table to take the extra line; the new row's
// X cell, which got nothing, reads 0.
TEST_F(GridModelTest, PasteLaysTheTextOverTheItemFromTheFocusCell) {
  CDataTable table = TableXY({{1, 2}, {3, 4}});
  auto grid = MakeGridDataSource(ItemKind::DataTable, &table);
  ScriptedPrompter prompter;
  PasteGridText(*grid, "7\n8\n9", 2, 2, prompter);  // Y from row 2 down, one row more
  EXPECT_TRUE(prompter.said.empty());
  EXPECT_EQ(ValuesOf(table.Column(0)), (std::vector<double>{1, 3, 0, 0}));
  EXPECT_EQ(ValuesOf(table.Column(1)), (std::vector<double>{2, 7, 8, 9}));
}

// Commas split cells as tabs do. A table takes as many columns as it has and says so, a list takes
// only the first column, and a matrix asks before growing: with yes it becomes 2 x 2 and takes all
// four values.
TEST_F(GridModelTest, PasteMessagesByKind) {
  CDataTable table = TableXY({});
  CDataList list = ListOf({5});
  CDataMatrix matrix;
  matrix.Resize(1, 1, false);
  struct Case {
    const char* what;
    GridDataSource* grid;
    const char* text;
    bool answer;
    std::vector<std::string> said;
  };
  auto tableGrid = MakeGridDataSource(ItemKind::DataTable, &table);
  auto listGrid = MakeGridDataSource(ItemKind::List, &list);
  auto matrixGrid = MakeGridDataSource(ItemKind::Matrix, &matrix);
  const Case cases[] = {
      {"three columns into a table of two", tableGrid.get(), "1,2,3\n4,5,6", true,
       {std::string(kTableColumnsIgnored)}},
      {"three columns into a list", listGrid.get(), "1\t2\t3", true,
       {std::string(kListColumnsIgnored)}},
      {"two by two into a 1 x 1 matrix", matrixGrid.get(), "1,2\n3,4", true,
       {std::string(kExpandMatrixQuestion)}},
  };
  for (const Case& c : cases) {
    ScriptedPrompter prompter(c.answer);
    PasteGridText(*c.grid, c.text, 1, 1, prompter);
    EXPECT_EQ(prompter.said, c.said) << c.what;
  }
  EXPECT_EQ(ValuesOf(table.Column(1)), (std::vector<double>{2, 5}));
  EXPECT_EQ(ValuesOf(list), (std::vector<double>{1}));
  ASSERT_EQ(matrix.Rows(), 2);
  EXPECT_EQ(matrix.Cell(2, 2), 4);
}

// Refused growth keeps the 1 x 1 size, still writes the one value that fits, and adds no too-large
// message.
TEST_F(GridModelTest, RefusedExpansionIsNoOverflow) {
  CDataMatrix matrix;
  matrix.Resize(1, 1, false);
  auto grid = MakeGridDataSource(ItemKind::Matrix, &matrix);
  ScriptedPrompter prompter(false);
  PasteGridText(*grid, "1,2\n3,4", 1, 1, prompter);
  EXPECT_EQ(prompter.said, (std::vector<std::string>{std::string(kExpandMatrixQuestion)}));
  EXPECT_EQ(matrix.Rows(), 1);
  EXPECT_EQ(matrix.Cell(1, 1), 1);
}

TEST_F(GridModelTest, PasteBeyondTheItemLimitsSaysSo) {
  CDataList list = ListOf({});
  auto listGrid = MakeGridDataSource(ItemKind::List, &list);
  ScriptedPrompter prompter;
  // Two lines from the last row a list may hold: the second does not fit.
  PasteGridText(*listGrid, "1\n2", kMaxItemRows, 1, prompter);
  EXPECT_EQ(prompter.said, (std::vector<std::string>{std::string(kPastedTextTooLarge)}));
  // The first line lands in the last allowed row; the list stops at the limit.
  EXPECT_EQ(list.Count(), kMaxItemRows);
  EXPECT_EQ(list.Value(kMaxItemRows), 1);

  // A table of 1,000 columns holds at most 4,000 rows.
  CDataTable wide;
  wide.SetUpColumns(TableLayout::kFixed, 1000, 0);
  auto wideGrid = MakeGridDataSource(ItemKind::DataTable, &wide);
  ScriptedPrompter told;
  // 5000 line ends make 5001 lines with the only number on the last; rows are still added up to
  // the table's cap before the message.
  PasteGridText(*wideGrid, std::string(5000, '\n') + "1", 1, 1, told);
  EXPECT_EQ(told.said, (std::vector<std::string>{std::string(kPastedTextTooLarge)}));
  EXPECT_EQ(wide.RowCount(), 4000);
}

// A read-only table takes no paste, and cut still returns the cells' text but leaves them as they
// were.
TEST_F(GridModelTest, ReadOnlyTableTakesNoPasteNorCut) {
  CDataTable table = TableXY({{1, 2}});
  table.SetEditable(false);
  auto grid = MakeGridDataSource(ItemKind::DataTable, &table);
  ScriptedPrompter prompter;
  PasteGridText(*grid, "9,9\n9,9", 1, 1, prompter);
  EXPECT_EQ(CutGridCells(*grid, {1, 1, 1, 2}, prompter), "1\t2");
  EXPECT_EQ(table.RowCount(), 1);
  EXPECT_EQ(table.Cell(0, 0), 1);
}

// Cutting inside the values zeroes the cells, cutting the trailing rows removes them; columns
// beyond the list's one are ignored, so {3, 1, 4, 3} yields just "3\n4".
TEST_F(GridModelTest, CutEmptiesTheCells) {
  CDataList list = ListOf({1, 2, 3, 4});
  auto grid = MakeGridDataSource(ItemKind::List, &list);
  ScriptedPrompter prompter;
  EXPECT_EQ(CutGridCells(*grid, {2, 1, 2, 1}, prompter), "2");
  EXPECT_EQ(ValuesOf(list), (std::vector<double>{1, 0, 3, 4}));  // inside: reads 0
  EXPECT_EQ(CutGridCells(*grid, {3, 1, 4, 3}, prompter), "3\n4");
  EXPECT_EQ(ValuesOf(list), (std::vector<double>{1, 0}));  // at the end: the rows go
  EXPECT_TRUE(prompter.said.empty());
}

// Check returns an empty message for a usable expression, else one of the fixed texts; transform
// expressions use x for each current value. Bound variables are reset first so earlier tests leave
// no names behind.
TEST_F(GridModelTest, ValueExpressionChecks) {
  ResetBoundVariables();
  CCalcEngine engine;
  struct Case {
    bool transform;
    const char* text;
    std::string_view message;
  };
  const Case cases[] = {
      {true, "  ", kExpressionMissing},
      {true, "x+2", {}},
      {true, "1/(x", kExpressionInvalid},
      {false, "3", {}},
      {false, "2*", kExpressionInvalid},
  };
  for (const Case& c : cases) {
    ValueExpressionModel model{c.transform, c.text};
    EXPECT_EQ(model.Check(engine), c.message) << c.text;
  }
  // 1/x stops at the 0 and keeps what it replaced before it.
  CDataList list = ListOf({2, 4, 0, 5});
  // ApplyValueExpression gets only the list and the engine, so it applies what the preceding Check
  // on that engine accepted; the Check comes first.
  ASSERT_TRUE(ValueExpressionModel({true, "1/x"}).Check(engine).empty());
  // 1/0 fails: 2 and 4 became 0.5 and 0.25, the 0 and the 5 after it stay, and an error is
  // returned.
  EXPECT_NE(ApplyValueExpression(list, engine), kNoError);
  EXPECT_EQ(ValuesOf(list), (std::vector<double>{0.5, 0.25, 0, 5}));
}

// For(table, true) starts descending and keyColumn 1 is Y; whole rows move with Y, so Y 30, 20, 10
// brings X 2, 1, 3, while with selectedColumnOnly only Y is reordered and X stays as it was.
TEST_F(GridModelTest, SortKeepsRowsTogetherUnlessOneColumnAlone) {
  CDataTable table = TableXY({{1, 20}, {2, 30}, {3, 10}});
  SortTableModel model = SortTableModel::For(table, true);
  EXPECT_EQ(model.columnNames, (std::vector<std::string>{"X", "Y"}));
  model.keyColumn = 1;
  EXPECT_EQ(model.Apply(table), kNoError);
  EXPECT_EQ(ValuesOf(table.Column(0)), (std::vector<double>{2, 1, 3}));
  EXPECT_EQ(ValuesOf(table.Column(1)), (std::vector<double>{30, 20, 10}));

  model.descending = false;
  model.selectedColumnOnly = true;
  model.Apply(table);
  EXPECT_EQ(ValuesOf(table.Column(0)), (std::vector<double>{2, 1, 3}));
  EXPECT_EQ(ValuesOf(table.Column(1)), (std::vector<double>{10, 20, 30}));
}

}  // namespace
}  // namespace orvella::shell
