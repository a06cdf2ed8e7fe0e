// The grid's state over a page: size, painting, texts kept between fills, the menu by kind.
#include <gtest/gtest.h>

#include "library/unit_relations.h"
#include "project/document_fixture.h"
#include "shell/model/page_grid_model.h"

namespace orvella::test {
namespace {

class PageGridModelTest : public ConnectedDocumentTest {
 protected:
  PageGridModelTest() { ResetUnitRelations(); }
  ~PageGridModelTest() override { ResetUnitRelations(); }

  void Select(ItemKind kind, std::string_view text) {
    explorer.SelectNode(explorer.Add(kind, text));
    grid.Fill();
  }

  PageGridModel grid{document};
};

TEST_F(PageGridModelTest, EntryRowIsPaintedOnlyAsTheRulesSay) {
  store.WriteInt("Grid", "EditableColor", 0x123456);
  Select(ItemKind::UserConversions, "Conversions");
  EXPECT_EQ(grid.Colours().editable, 0x123456);
  EXPECT_EQ(grid.RowCount(), 100);
  EXPECT_EQ(grid.ColumnCount(), 7);
  EXPECT_EQ(grid.TitleRowHeight(), 25);
  EXPECT_EQ(grid.ColumnWidth(0), 0);
  EXPECT_EQ(grid.ColumnWidth(3), 300);
  EXPECT_EQ(grid.ColumnWidth(4), -1);
  EXPECT_TRUE(grid.PaintedEditable(1, 1));
  EXPECT_FALSE(grid.PaintedEditable(1, 2));

  ASSERT_TRUE(grid.Commit(1, 1, "widget"));
  EXPECT_TRUE(grid.PaintedEditable(1, 3));
  EXPECT_FALSE(grid.PaintedEditable(2, 1));  // the new conversion has no "To" unit yet
  ASSERT_TRUE(grid.Commit(1, 2, "furlong"));
  // Editable now, painted so at the next fill.
  EXPECT_TRUE(grid.IsCellEditable(2, 1));
  EXPECT_FALSE(grid.PaintedEditable(2, 1));
  grid.Fill();
  EXPECT_TRUE(grid.PaintedEditable(2, 1));

  EXPECT_FALSE(grid.Commit(1, 3, "  "));
  EXPECT_EQ(grid.Text(1, 3), "0");  // the old text stays
}

// A grid that grows keeps what each cell was painted; a damaged stored layout gives no
// absurd column count or width.
TEST_F(PageGridModelTest, GrowingGridAndDamagedLayout) {
  DataViewLayout& layout = document.Settings().viewLayouts[ItemKindCode(ItemKind::Variables)];
  layout.columnCount = 1 << 30;
  layout.columnWidth[1] = -40;
  Select(ItemKind::Variables, "Variables");
  EXPECT_EQ(grid.ColumnWidth(2), 0);
  EXPECT_EQ(grid.ColumnWidth(6), -1);
  layout.columnCount = 2;
  for (int i = 0; i < 60; ++i) {
    ASSERT_TRUE(grid.Commit(i + 1, 1, "v" + std::to_string(i))) << i;
  }
  EXPECT_EQ(grid.RowCount(), 110);
  EXPECT_EQ(grid.ColumnCount(), 4);  // from 100 x 7 to n + 50 rows and the layout's 2 + 2
  for (int row = 1; row <= 60; ++row) {
    EXPECT_TRUE(grid.PaintedEditable(row, 1)) << row;
    EXPECT_TRUE(grid.PaintedEditable(row, 2)) << row;
    EXPECT_FALSE(grid.PaintedEditable(row, 3)) << row;
  }
  EXPECT_TRUE(grid.PaintedEditable(61, 1));
  EXPECT_FALSE(grid.PaintedEditable(62, 1));
}

TEST_F(PageGridModelTest, CellsKeepTheirTextsUntilTheNextFill) {
  ASSERT_EQ(symbols.AddOrSetVariable(document.Engine(), "v", 1, true), kNoError);
  Select(ItemKind::Variables, "Variables");
  ASSERT_EQ(symbols.AddOrSetVariable(document.Engine(), "v", 7, true), kNoError);  // as the worksheet would
  EXPECT_EQ(grid.Text(1, 2), "1");
  grid.Fill();
  EXPECT_EQ(grid.Text(1, 2), "7");

  ASSERT_EQ(symbols.DefineExpressionVariable(document.Engine(), "a", "v*2", true), kNoError);
  Select(ItemKind::ExpressionVariables, "Expression variables");
  EXPECT_EQ(grid.Text(1, 3), "14");
  ASSERT_TRUE(grid.Commit(1, 2, "v*3"));  // the page is filled again
  EXPECT_EQ(grid.Text(1, 3), "21");
  grid.Run(PageMenuAction::kDeleteItem, 1);
  EXPECT_EQ(grid.Text(1, 1), "");
  EXPECT_TRUE(document.Engine().ExpressionVariables().empty());
}

TEST_F(PageGridModelTest, PagesWithoutTitlesAndNothingSelected) {
  ASSERT_TRUE(document.AddGraph3D(std::make_unique<CGraph3D>()));
  grid.Fill();
  EXPECT_TRUE(grid.HasPage());
  EXPECT_EQ(grid.TitleRowHeight(), 0);
  EXPECT_TRUE(grid.PaintedEditable(4, 4));
  EXPECT_FALSE(grid.PaintedEditable(7, 4));
  Select(ItemKind::DataTable, "Data Tables");  // a category without an item: no page
  EXPECT_FALSE(grid.HasPage());
  EXPECT_EQ(grid.RowCount(), 0);
  EXPECT_FALSE(grid.Commit(1, 1, "1"));
}

// A graph removed while its page shows: the page's texts stay, but nothing reaches the
// graph that is gone.
TEST_F(PageGridModelTest, RemovedGraphLeavesNoEditableCell) {
  auto graph = std::make_unique<CGraph2D>();
  graph->Set("x^2", "", GraphType2D::kRectangular, -3, 3);
  ASSERT_TRUE(document.AddGraph(ItemKind::Graph2D, std::move(graph)));
  grid.Fill();
  EXPECT_TRUE(grid.IsCellEditable(2, 2));
  prompter.answers.push_back({true, false});
  document.RemoveSelectedItem();
  EXPECT_EQ(grid.Text(2, 2), "x^2");
  EXPECT_FALSE(grid.IsCellEditable(2, 2));
  EXPECT_FALSE(grid.Commit(2, 2, "x^3"));
}

TEST_F(PageGridModelTest, MenuByKind) {
  struct Case {
    ItemKind kind;
    std::vector<std::string_view> labels;
  };
  const Case cases[] = {
      {ItemKind::Variables, {"Delete Item"}},
      {ItemKind::SolverModels, {"Delete Item"}},
      {ItemKind::UserConversions, {"Add to Favorites", "Delete Item"}},
      {ItemKind::PredefinedFunctions, {"Add To Favorites"}},
      {ItemKind::Graph3D, {"Cut", "Copy", "Paste", "Send to Workspace"}},
      {ItemKind::None, {"Cut", "Copy", "Paste", "Send to Workspace"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string_view> labels;
    for (const PageMenuEntry& entry : PageMenu(c.kind)) labels.push_back(entry.label);
    EXPECT_EQ(labels, c.labels) << KindInfo(c.kind).name;
  }
  EXPECT_EQ(PageMenu(ItemKind::Graph2D).front().action, PageMenuAction::kNone);
}

}  // namespace
}  // namespace orvella::test
