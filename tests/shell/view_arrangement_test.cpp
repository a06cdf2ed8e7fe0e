/*
 * Checks the shell's pure layout rules without any window. It covers how a data view layout's flag
 * bits choose the shape, the order of views and the top pane height, and how a recorded pane
 * height or a toggled view spreads across item kinds that share a layout. It also covers the
 * status bar's angle and base texts and the explorer's popup titles and per-kind commands.
 */
#include "shell/model/view_arrangement.h"

#include <gtest/gtest.h>

#include "shell/model/explorer_rules.h"

namespace orvella::shell {
namespace {

// Only the flags vary. The four pane sizes are distinct, so the topHeight an arrangement reports
// shows which entry it took: 300 with the worksheet on top, 200 with the 2-D plot on top.
DataViewLayout WithFlags(std::int32_t flags) { return {flags, {300, 200, 150, 120}, 0, {}}; }

// Counted by set bits, the expected shape follows the count: two bits (9, 12) give Stacked, one
// bit (4) gives Single, and zero, three or four bits give Quad.
TEST(ArrangeViews, ByTheNumberOfViews) {
  const ViewArrangement table = ArrangeViews(WithFlags(9));
  EXPECT_EQ(table.shape, ArrangementShape::Stacked);
  EXPECT_EQ(table.views, (std::vector<ViewId>{ViewId::Plot2D, ViewId::Grid}));
  EXPECT_EQ(table.topHeight, 200) << "the 2-D plot's pane size";

  const ViewArrangement worksheetAndGrid = ArrangeViews(WithFlags(12));
  EXPECT_EQ(worksheetAndGrid.views.front(), ViewId::Worksheet);
  EXPECT_EQ(worksheetAndGrid.topHeight, 300);

  EXPECT_EQ(ArrangeViews(WithFlags(4)).shape, ArrangementShape::Single);
  // Flags 0 expects the quad as well, so a layout with no view chosen still shows all four,
  // worksheet first.
  for (std::int32_t flags : {0, 7, 11, 14, 15}) {
    const ViewArrangement quad = ArrangeViews(WithFlags(flags));
    EXPECT_EQ(quad.shape, ArrangementShape::Quad) << flags;
    EXPECT_EQ(quad.views.front(), ViewId::Worksheet) << flags;
  }
}

TEST(RecordPaneHeight, OnlyForTwoViewsAndSharedWithTheGroup) {
  DataViewLayouts layouts = kBuiltInDataViewLayouts;
  // Variables and ExpressionVariables share one stored height, so recording 333 for one changes
  // the other, while List keeps its own.
  EXPECT_TRUE(RecordPaneHeight(layouts, ItemKind::Variables, ViewId::Worksheet, 333));
  EXPECT_EQ(layouts[ItemKindCode(ItemKind::Variables)].paneSize[0], 333);
  EXPECT_EQ(layouts[ItemKindCode(ItemKind::ExpressionVariables)].paneSize[0], 333);
  EXPECT_NE(layouts[ItemKindCode(ItemKind::List)].paneSize[0], 333);
  EXPECT_FALSE(RecordPaneHeight(layouts, ItemKind::Variables, ViewId::Plot3D, 99))
      << "a view the layout does not show";
  EXPECT_FALSE(RecordPaneHeight(layouts, ItemKind::None, ViewId::Worksheet, 99));
  // Leaving List with the worksheet alone makes it a one-view layout, which keeps no pane height,
  // so the record is refused.
  layouts[ItemKindCode(ItemKind::List)].viewFlags = kViewWorkspace;
  EXPECT_FALSE(RecordPaneHeight(layouts, ItemKind::List, ViewId::Worksheet, 99));
}

TEST(ToggleView, FlipsTheBitAndFallsBackToTheWorksheet) {
  DataViewLayouts layouts = kBuiltInDataViewLayouts;
  auto flags = [&](ItemKind kind) { return layouts[ItemKindCode(kind)].viewFlags; };
  // Toggling Grid leaves every member of the user-defined group with exactly kViewWorkspace.
  // Toggling the worksheet off then would leave no view, so the flags stay on the worksheet.
  ToggleView(layouts, ItemKind::UserFunctions, ViewId::Grid);
  EXPECT_EQ(flags(ItemKind::UserFunctions), kViewWorkspace);
  EXPECT_EQ(flags(ItemKind::UserConstants), kViewWorkspace);
  EXPECT_EQ(flags(ItemKind::UserConversions), kViewWorkspace);
  ToggleView(layouts, ItemKind::UserFunctions, ViewId::Worksheet);
  EXPECT_EQ(flags(ItemKind::UserFunctions), kViewWorkspace) << "no view left: the worksheet";
}

TEST(StatusPaneTexts, AngleAndBase) {
  EXPECT_EQ(AnglePaneText(0), "DEG");
  EXPECT_EQ(AnglePaneText(1), "RAD");
  EXPECT_EQ(AnglePaneText(2), "GRAD");
  // Bases 10, 16, 8 and 2 have names. Any other base is written "B-" plus its decimal value, as in
  // 3 giving "B-3".
  const std::pair<int, const char*> bases[] = {
      {10, "DEC"}, {16, "HEX"}, {8, "OCT"}, {2, "BIN"}, {3, "B-3"}, {36, "B-36"}};
  for (const auto& [base, text] : bases) EXPECT_EQ(BasePaneText(base), text);
}

}  // namespace
}  // namespace orvella::shell

namespace orvella::shell {
namespace {

TEST(ExplorerRules, PopupsByNode) {
  const std::pair<std::string_view, std::string_view> categories[] = {
      {"Data Tables", "Data Tables"}, {"Data Graphs", "Data Plot"}, {"2-D Graphs", "2D Plot"},
      {"3-D Graphs", "3D Plot"},      {"Lists", "Lists"},           {"Matrices", "Matrices"},
      {"Variables", "Default"},       {"Constants", "Default"},
  };
  // Category nodes are asked about with ItemKind::None and matched by their text. Variables and
  // Constants share the "Default" popup.
  for (const auto& [node, popup] : categories) EXPECT_EQ(PopupTitleFor(ItemKind::None, node), popup);
  EXPECT_EQ(PopupTitleFor(ItemKind::Graph2D, "x^2"), "&2D Graph");
  EXPECT_EQ(PopupTitleFor(ItemKind::SolverModel, "a=b"), "Default");
}

// Graph2D and Graph3D have properties but cannot be renamed. SolverModel can only be removed.
// Variables and None allow nothing.
TEST(ExplorerRules, WhatTheSelectedKindAllows) {
  struct Row {
    ItemKind kind;
    bool remove, rename, properties;
  };
  const Row rows[] = {
      {ItemKind::DataTable, true, true, false},  {ItemKind::List, true, true, false},
      {ItemKind::Matrix, true, true, false},     {ItemKind::Graph2D, true, false, true},
      {ItemKind::DataGraph, true, true, true},   {ItemKind::SolverModel, true, false, false},
      {ItemKind::Graph3D, true, false, true},    {ItemKind::Variables, false, false, false},
      {ItemKind::None, false, false, false},
  };
  for (const Row& row : rows) {
    // Streaming the kind's name makes a failing row say which kind it was.
    EXPECT_EQ(CanRemove(row.kind), row.remove) << KindInfo(row.kind).name;
    EXPECT_EQ(CanRename(row.kind), row.rename) << KindInfo(row.kind).name;
    EXPECT_EQ(HasProperties(row.kind), row.properties) << KindInfo(row.kind).name;
  }
}

}  // namespace
}  // namespace orvella::shell
