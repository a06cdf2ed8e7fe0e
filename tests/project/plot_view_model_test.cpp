// The 2-D plot view's model: the plot shown for the selection, the pointer's status text,
// selecting graphs by clicking, the context menus and the view commands.
#include "project/plot_view_model.h"

#include <gtest/gtest.h>

#include "document_fixture.h"
#include "engine/locale_chars.h"
#include "platform/fake/memory_clipboard.h"
#include "platform/fake/recording_device.h"
#include "table_fixture.h"

namespace orvella {
namespace {

using platform::DrawOp;

// The viewport is set to 100 percent, so the 400 x 400 window maps onto the whole -10..10 range in
// both axes.
class PlotViewModelTest : public test::ConnectedDocumentTest {
 protected:
  static constexpr PixelRect kWindow{0, 0, 400, 400};

  PlotViewModelTest() {
    doc().FunctionPlot().viewportPercent = 100;
    explorer.Add(ItemKind::Graph2D, "2-D Graphs");
  }

  // A rectangular graph over the whole default range, selected as adding selects it.
  void AddGraph(const std::string& formula) {
    auto graph = std::make_unique<CGraph2D>();
    graph->Set(formula, "", GraphType2D::kRectangular, -10, 10);
    ASSERT_TRUE(doc().AddGraph(ItemKind::Graph2D, std::move(graph)));
    model.SyncWithProject();
  }

  // The recording is cleared first so that draw counts cover one paint only.
  void Paint() {
    screen.Clear();
    model.Paint(screen, kWindow);
  }

  // The US convention separates x and y with a comma in the status text.
  ScopedConvention convention{kUsConvention};
  CPlotViewModel model{document};
  platform::RecordingDevice screen;
};

TEST(PlotWindowTest, SelectionChoosesThePlot) {
  const struct {
    ItemKind kind;
    PlotWindow shown;
  } cases[] = {{ItemKind::DataGraph, PlotWindow::Data},
               {ItemKind::DataTable, PlotWindow::TablePreview},
               {ItemKind::Graph2D, PlotWindow::Function},
               {ItemKind::List, PlotWindow::Function},
               {ItemKind::None, PlotWindow::Function}};
  for (const auto& c : cases) EXPECT_EQ(PlotWindowFor(c.kind), c.shown) << KindInfo(c.kind).name;
}

TEST_F(PlotViewModelTest, PointerPositionInTheStatusBar) {
  Paint();
  // Trace for (300, 150): x = -10 + 300 / 400 * 20 = 5, and y = 10 - 150 / 400 * 20 = 2.5. Under
  // the French convention the separator becomes ';'.
  EXPECT_EQ(model.PointerMoved({300, 150}), " x = 5.00, y = 2.50");
  EXPECT_DOUBLE_EQ(model.LastPointer().x, 5.0);
  ScopedConvention comma(kFrenchConvention);
  EXPECT_EQ(model.PointerMoved({0, 400}), " x = -10.00; y = -10.00");
}

TEST_F(PlotViewModelTest, ClickSelectsTheGraphWithItsMarksAndAMissClearsIt) {
  AddGraph("0");
  AddGraph("x");
  Paint();
  EXPECT_EQ(model.SelectedGraph(), 1) << "the graph just added is selected";
  // The selected graph is drawn with 19 inverted marks.
  EXPECT_EQ(screen.Count(DrawOp::InvertRect), 19u);

  screen.Clear();
  // (100, 205) is world (-5, -0.25), near y = 0 but far from y = x. Inverting 19 marks off and 19
  // on gives 38.
  EXPECT_EQ(model.LeftClick({100, 205}, screen), 0);
  // The marks of x go, those of 0 come; the explorer selects the item.
  EXPECT_EQ(screen.Count(DrawOp::InvertRect), 38u);
  EXPECT_EQ(explorer.NodeText(explorer.selected), "y = 0");
  EXPECT_EQ(doc().Selection().index, 0);

  screen.Clear();
  // (100, 100) is world (-5, 5), on neither graph. The miss inverts the 19 marks away, and a
  // second miss has none left to invert.
  EXPECT_EQ(model.LeftClick({100, 100}, screen), -1);
  EXPECT_EQ(screen.Count(DrawOp::InvertRect), 19u);
  EXPECT_EQ(model.SelectedGraph(), -1);
  screen.Clear();
  model.LeftClick({100, 100}, screen);
  EXPECT_EQ(screen.Count(DrawOp::InvertRect), 0u);
}

TEST_F(PlotViewModelTest, CopyingThePlotLeavesTheMarksOnScreenKnown) {
  AddGraph("0");
  AddGraph("x");
  Paint();
  platform::MemoryClipboard clipboard;
  ASSERT_TRUE(doc().FunctionPlot().CopyToClipboard(clipboard, true, {0, 0}));
  screen.Clear();
  model.LeftClick({100, 205}, screen);
  // After the copy, clicking still inverts the 19 old marks before drawing the 19 new ones.
  EXPECT_EQ(screen.Count(DrawOp::InvertRect), 38u) << "the old marks are taken off first";
}

TEST_F(PlotViewModelTest, RightClickOpensTheGraphsMenuOrThePlotsMenu) {
  AddGraph("0");
  Paint();
  // On a graph the menu is the graph item's own, with no entries. Off the graphs it is the plot's
  // 12-entry menu. A previewed table gives an 8-entry menu.
  const PlotContextMenu onGraph = model.RightClick({100, 200}, screen);
  EXPECT_EQ(onGraph.itemKind, ItemKind::Graph2D);
  EXPECT_EQ(onGraph.title, "&2D Graph");
  EXPECT_TRUE(onGraph.entries.empty());

  const PlotContextMenu onPlot = model.RightClick({100, 100}, screen);
  EXPECT_EQ(onPlot.itemKind, ItemKind::None);
  ASSERT_EQ(onPlot.entries.size(), 12u);
  EXPECT_EQ(onPlot.entries[1].id, kCommandRecenter);
  EXPECT_EQ(onPlot.entries[8].submenu, "Axis");
  EXPECT_EQ(onPlot.entries[8].label, "None");
  EXPECT_EQ(onPlot.entries[8].id, 32847);
  EXPECT_EQ(onPlot.entries.back().label, "Copy");

  ASSERT_TRUE(doc().AddTable(test::NewXYTable("T", {1, 2}, {3, 4})));
  ASSERT_EQ(model.Shown(), PlotWindow::TablePreview);
  const PlotContextMenu onData = model.RightClick({100, 100}, screen);
  ASSERT_EQ(onData.entries.size(), 8u);
  EXPECT_EQ(onData.entries[0].label, "Graph Properties...");
  EXPECT_EQ(onData.entries[4].id, 32921);
}

TEST_F(PlotViewModelTest, SelectedXYTableIsPreviewedWithItsRange) {
  ASSERT_TRUE(doc().AddTable(test::NewXYTable("T", {1, 5}, {10, 20})));
  Paint();
  EXPECT_EQ(&model.ShownPlot(), &doc().TablePreviewPlot());
  // The x range is the data's 1..5, and the y range is 10..20 widened by 1 on each side.
  EXPECT_EQ(doc().TablePreviewPlot().range, (WorldRect{1, 5, 9, 21}));
  EXPECT_EQ(screen.Count(DrawOp::FillRect), 3u) << "the background and two markers";
}

TEST_F(PlotViewModelTest, ViewCommandsZoomAndRecenterTheFunctionPlot) {
  Paint();
  CPlot2D& plot = doc().FunctionPlot();
  const WorldRect original = plot.range;
  ASSERT_TRUE(model.Execute(kCommandZoomIn));
  ASSERT_TRUE(model.Execute(kCommandZoomIn));
  // Each zoom in halves the range: -10..10, then -5..5, then -2.5..2.5. Zooming out from -10..10
  // doubles it to -20..20.
  EXPECT_EQ(plot.range, (WorldRect{-2.5, 2.5, -2.5, 2.5}));
  ASSERT_TRUE(model.Execute(kCommandZoomOriginal));
  EXPECT_EQ(plot.range, original);

  ASSERT_TRUE(model.Execute(kCommandZoomOut));
  EXPECT_EQ(plot.range, (WorldRect{-20, 20, -20, 20}));
  Paint();
  // Trace for (300, 100) in -20..20: x = -20 + 300 / 400 * 40 = 10, and y = 20 - 100 / 400 * 40 =
  // 10. Recentring there keeps the width of 40, giving -10..30.
  model.PointerMoved({300, 100});  // (10, 10) in the zoomed-out range
  ASSERT_TRUE(model.Execute(kCommandRecenter));
  EXPECT_EQ(plot.range, (WorldRect{-10, 30, -10, 30}));
  EXPECT_FALSE(model.Execute(kCommandCopy)) << "copying asks the view for a format first";
}

}  // namespace
}  // namespace orvella
