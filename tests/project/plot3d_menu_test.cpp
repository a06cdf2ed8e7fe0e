// The 3-D Plot menu as the command table reads it: enabling, check marks over their
// bands, the actions on the selected graph, and the dialogs' OK through the document.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "project/document_fixture.h"
#include "project/plot3d_menu.h"

namespace orvella::test {
namespace {

// Connects the frame so tests can count 3-D redraws.
class Plot3DMenuTest : public ConnectedDocumentTest {
 protected:
  Plot3DMenuTest() { doc().ConnectFrame(&frame); }

  // Adds z = formula through the worksheet; the new graph is selected.
  CGraph3D& AddSelected(const std::string& formula) {
    // The worksheet line adds the graph and selects it. EXPECT rather than ASSERT is used because
    // the helper returns a reference.
    EXPECT_FALSE(doc().ExecuteLine("PLOT3D(" + formula + ")").Failed());
    CGraph3D* graph = SelectedGraph3D(doc());
    EXPECT_NE(graph, nullptr);
    return *graph;
  }
  // Looks a row up by id and asks the document whether that row is checked or enabled, as the menu
  // would.
  bool Checked(std::int32_t id) { return IsPlot3DCommandChecked(doc(), *FindPlot3DCommand(id)); }
  bool Enabled(std::int32_t id) { return IsPlot3DCommandEnabled(doc(), *FindPlot3DCommand(id)); }

  FakeFrame frame;
};

// With no 3-D graph, 32788 and 32804 are the only rows enabled and nothing is checked. The 30 ids
// must be distinct.
TEST_F(Plot3DMenuTest, RowsAreUniqueAndOnlyTwoWorkWithoutA3DGraph) {
  std::set<std::int32_t> ids;
  for (const Plot3DCommandRow& row : Plot3DMenu()) {
    EXPECT_TRUE(ids.insert(row.id).second) << row.label;
    const bool always = row.id == 32788 || row.id == 32804;
    EXPECT_EQ(Enabled(row.id), always) << row.label;
    EXPECT_FALSE(Checked(row.id)) << row.label;
  }
  EXPECT_EQ(ids.size(), 30u);
  EXPECT_EQ(FindPlot3DCommand(32788)->prompt, "Add a 3D graph to the current project");
  EXPECT_EQ(FindPlot3DCommand(33005)->prompt, "Puts a cube around the graph");
  // Rotating left without a graph reports that nothing ran.
  EXPECT_FALSE(RunPlot3DCommand(doc(), 32989));
}

TEST_F(Plot3DMenuTest, RotationsStepTenDegreesAndRedraw) {
  CGraph3D& graph = AddSelected("x*y");
  const double theta = graph.ViewTheta(), phi = graph.ViewPhi();
  const int redraws = frame.plot3DRedraws;
  doc().SetModifiedFlag(false);
  ASSERT_TRUE(RunPlot3DCommand(doc(), 32989));  // left
  // Each step is 0.17453292519943295 radians, which is 10 degrees (pi/18). Left adds 10 degrees to
  // theta, and right twice leaves theta at -10 degrees from the start. Up then down returns phi to
  // where it was. Five steps make five redraws.
  EXPECT_NEAR(graph.ViewTheta(), theta + 0.17453292519943295, 1e-15);
  RunPlot3DCommand(doc(), 32990);  // right
  RunPlot3DCommand(doc(), 32990);
  EXPECT_NEAR(graph.ViewTheta(), theta - 0.17453292519943295, 1e-15);
  RunPlot3DCommand(doc(), 32991);  // up
  EXPECT_NEAR(graph.ViewPhi(), phi + 0.17453292519943295, 1e-15);
  RunPlot3DCommand(doc(), 32992);  // down
  EXPECT_NEAR(graph.ViewPhi(), phi, 1e-15);
  EXPECT_EQ(frame.plot3DRedraws, redraws + 5);
  EXPECT_TRUE(doc().IsModified());
}

TEST_F(Plot3DMenuTest, CheckMarksFollowTheirBands) {
  CGraph3D& graph = AddSelected("x+y");
  struct Case {
    int resolution;
    std::int32_t checked;  // of Low 33008, Medium 33009, High 33010, Maximum 33011
  };
  // The bands are 0..30 Low, 31..60 Medium, 61..95 High and 96..100 Maximum. Exactly one of the
  // four is checked at a time.
  const Case cases[] = {{0, 33008},  {30, 33008},  {31, 33009}, {60, 33009},
                        {61, 33010}, {95, 33010}, {96, 33011}, {100, 33011}};
  for (const Case& c : cases) {
    graph.SetResolution(c.resolution);
    for (std::int32_t id = 33008; id <= 33011; ++id) {
      EXPECT_EQ(Checked(id), id == c.checked) << c.resolution << " " << id;
    }
  }
  // The fill styles act as a group: checking 33034 clears 33031, and 33002 clears 33003.
  RunPlot3DCommand(doc(), 33034);  // Solid without grid
  EXPECT_EQ(graph.FillStyle(), kFillSolidWithoutGrid);
  EXPECT_TRUE(Checked(33034));
  EXPECT_FALSE(Checked(33031));
  RunPlot3DCommand(doc(), 33002);  // Normal axes
  EXPECT_TRUE(Checked(33002));
  EXPECT_FALSE(Checked(33003));
  EXPECT_FALSE(Checked(33005));
  // 33005 toggles the box, so running it twice leaves boxed off.
  RunPlot3DCommand(doc(), 33005);
  EXPECT_TRUE(Checked(33005));
  RunPlot3DCommand(doc(), 33005);
  EXPECT_FALSE(doc().Plot3D().boxed);
  RunPlot3DCommand(doc(), 33016);
  EXPECT_EQ(doc().Plot3D().views, 6);
  EXPECT_TRUE(Checked(33016));
  // A views count that no menu item sets leaves all five view items unchecked.
  doc().Plot3D().views = 3;  // from the options page: no views item is checked
  for (std::int32_t id = 33013; id <= 33017; ++id) EXPECT_FALSE(Checked(id));
}

TEST_F(Plot3DMenuTest, ProjectionsAreMultiplesOfTheDiagonal) {
  CGraph3D& graph = AddSelected("x-y");
  const double d = graph.BoxDiagonal();
  const struct {
    std::int32_t id;
    double distance;
    std::int32_t checked;
  } cases[] = {{32994, 0.7, 32994}, {32995, 1.1, 32995}, {32996, 100, 32996}, {32993, 100, 32996}};
  for (const auto& c : cases) {
    RunPlot3DCommand(doc(), c.id);
    EXPECT_NEAR(graph.ViewMu(), c.distance * d, 1e-9) << c.id;
    for (std::int32_t id = 32993; id <= 32996; ++id) {
      EXPECT_EQ(Checked(id), id == c.checked) << c.id << " " << id;
    }
  }
}

TEST_F(Plot3DMenuTest, DialogsAddAndChangeGraphsThroughTheDocument) {
  // The new graph's fields start from the 3-D template, and only the expression is set.
  Graph3DDialogFields fields = FieldsForNewGraph(doc().Graph3DTemplate());
  fields.expression = "x^2";
  ASSERT_TRUE(AddGraph3DFromDialog(doc(), fields));
  ASSERT_EQ(doc().Plot3D().GraphCount(), 1);
  EXPECT_EQ(explorer.CountOf(ItemKind::Graph3D), 1);
  // Properties with nothing changed: no redraw, the project stays as it was.
  doc().SetModifiedFlag(false);
  const int redraws = frame.plot3DRedraws;
  // Applying a graph's own fields changes nothing, so there is no redraw and no modification.
  ASSERT_TRUE(ApplyGraph3DProperties(doc(), FieldsOfGraph(doc().Plot3D().Graph(0))));
  EXPECT_EQ(frame.plot3DRedraws, redraws);
  EXPECT_FALSE(doc().IsModified());
  // A new expression: the explorer shows the new label.
  Graph3DDialogFields changed = FieldsOfGraph(doc().Plot3D().Graph(0));
  changed.expression = "x^3";
  // A new expression renames the explorer node to the new label and costs one redraw.
  ASSERT_TRUE(ApplyGraph3DProperties(doc(), changed));
  EXPECT_EQ(explorer.FindItemNode(ItemKind::Graph3D, "z = x^2"), kNoNode);
  EXPECT_NE(explorer.FindItemNode(ItemKind::Graph3D, "z = x^3"), kNoNode);
  EXPECT_EQ(frame.plot3DRedraws, redraws + 1);
  EXPECT_TRUE(doc().IsModified());
}

}  // namespace
}  // namespace orvella::test
