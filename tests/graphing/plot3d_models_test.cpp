// The models the 3-D windows bind to: the Add 3D Graph dialog's checks in their order, the
// once-only memory note, Set As Default; the Plot Options page; the mouse rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "graphing/graph3d_dialog.h"
#include "graphing/plot3d_defaults.h"
#include "graphing/plot3d_options_page.h"
#include "graphing/rotation_model.h"
#include "graphing/surface_cells.h"
#include "platform/fake/memory_settings_store.h"
#include "platform/settings_keys.h"
#include "surface_fixture.h"

namespace orvella::test {
namespace {

// Records every Inform message, so a test can count the notes shown. It answers yes to every
// question and gives the fixed reply {true, false} to every Confirm.
class CountingPrompter final : public platform::Prompter {
 public:
  void Inform(std::string_view message) override { messages.emplace_back(message); }
  bool AskYesNo(std::string_view) override { return true; }
  platform::ConfirmReply Confirm(std::string_view, std::string_view, std::string_view) override {
    return {true, false};
  }
  std::vector<std::string> messages;
};

class Plot3DModelsTest : public SurfaceTest {
 protected:
  Graph3DDialogFields ValidFields() {
    Graph3DDialogFields fields = FieldsForNewGraph(CGraph3D());
    fields.expression = "x*y";
    return fields;
  }
  platform::MemorySettingsStore settings_;
  CountingPrompter prompter_;
};

// Each case breaks its own field and also the field of the next check, so the reported focus
// proves which check runs first.
TEST_F(Plot3DModelsTest, DialogChecksRunInOrderAndFocusTheFailingControl) {
  struct Case {
    const char* what;
    // Mutates a fresh copy of the valid fields for this case.
    void (*change)(Graph3DDialogFields&);
    const char* message;
    Graph3DControl focus;
  };
  const Case cases[] = {
      {"blank", [](Graph3DDialogFields& f) { f.expression = "  "; }, "Required field missing",
       Graph3DControl::Expression},
      // A bad expression is reported before a bad domain.
      {"t", [](Graph3DDialogFields& f) { f.expression = "x*t"; f.xMax = f.xMin; }, nullptr,
       Graph3DControl::Expression},
      {"x", [](Graph3DDialogFields& f) { f.xMax = f.xMin; f.yMax = -9; },
       "The domain you've entered is invalid", Graph3DControl::XMin},
      {"y", [](Graph3DDialogFields& f) { f.yMax = -9; f.zMax = -9; },
       "The domain you've entered is invalid", Graph3DControl::YMin},
      // With autoSize on, the z range still has to be a range.
      {"z", [](Graph3DDialogFields& f) { f.zMax = -9; f.viewMu = 0; },
       "The range you've entered is invalid", Graph3DControl::ZMin},
      {"view", [](Graph3DDialogFields& f) { f.viewMu = 0; f.lightMu = -1; }, "Invalid parameter",
       Graph3DControl::ViewMu},
      {"light", [](Graph3DDialogFields& f) { f.lightMu = -1; }, "Invalid parameter",
       Graph3DControl::LightMu},
  };
  // Each case starts from valid fields, so only its own changes can fail.
  for (const Case& c : cases) {
    Graph3DDialogFields fields = ValidFields();
    c.change(fields);
    const auto problem = ConfirmGraph3DDialog(fields, engine_, settings_, prompter_);
    ASSERT_TRUE(problem.has_value()) << c.what;
    EXPECT_EQ(problem->focus, c.focus) << c.what;
    // A null message means the text comes from the expression check, so only a non-empty message
    // is required.
    if (c.message != nullptr) EXPECT_EQ(problem->message, c.message) << c.what;
    if (c.message == nullptr) EXPECT_FALSE(problem->message.empty()) << c.what;
  }
  EXPECT_FALSE(ConfirmGraph3DDialog(ValidFields(), engine_, settings_, prompter_).has_value());
}

TEST_F(Plot3DModelsTest, MemoryNoteAppearsOnceAboveResolution75) {
  Graph3DDialogFields fields = ValidFields();
  fields.resolution = 75;
  // The dialog returns an optional problem, so EXPECT_FALSE means the fields were accepted.
  EXPECT_FALSE(ConfirmGraph3DDialog(fields, engine_, settings_, prompter_));
  EXPECT_TRUE(prompter_.messages.empty());
  fields.resolution = 76;
  EXPECT_FALSE(ConfirmGraph3DDialog(fields, engine_, settings_, prompter_));
  // The second confirm at 76 shows no note, because the first one stored ResConfirm = 1 (checked
  // below).
  EXPECT_FALSE(ConfirmGraph3DDialog(fields, engine_, settings_, prompter_));
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_NE(prompter_.messages[0].find("significant amount of memory"), std::string::npos);
  EXPECT_EQ(platform::ReadIntSetting(settings_, platform::Setting("Plot3D", "ResConfirm")), 1);
}

TEST_F(Plot3DModelsTest, FieldsRoundTripThroughTheSettersInDegrees) {
  Graph3DDialogFields fields = ValidFields();
  fields.viewThetaDegrees = 30;
  fields.lightPhiDegrees = 90;
  fields.xMin = 1;
  fields.xMax = 2;
  fields.fillStyle = kFillHiddenLine;
  fields.resolution = 120;
  // Degrees become radians, so 30 gives pi/6 and 90 gives pi/2. The x centre is (1 + 2) / 2 = 1.5.
  // A resolution of 120 comes back as 100, and the label prefixes the expression with "z = ".
  auto graph = MakeGraph3D(fields);
  EXPECT_EQ(graph->Label(), "z = x*y");
  EXPECT_DOUBLE_EQ(graph->ViewTheta(), std::numbers::pi / 6);
  EXPECT_DOUBLE_EQ(graph->LightPhi(), std::numbers::pi / 2);
  EXPECT_EQ(graph->XCentre(), 1.5);
  EXPECT_EQ(graph->FillStyle(), kFillHiddenLine);
  EXPECT_EQ(graph->Resolution(), 100);
  // Back to degrees, 30 is recovered to within rounding.
  EXPECT_NEAR(FieldsOfGraph(*graph).viewThetaDegrees, 30, 1e-12);
}

TEST_F(Plot3DModelsTest, SetAsDefaultSkipsTheExpressionAndWritesTheTemplate) {
  CGraph3D graphTemplate;
  Graph3DDialogFields fields = ValidFields();
  fields.expression = "";  // not checked by Set As Default
  fields.yMin = -1;
  fields.lineColour = kAutomatic;
  fields.viewPhiDegrees = 45;
  // An empty expression does not fail here. The template keeps the default surface expression
  // while the other fields are copied in.
  ASSERT_FALSE(SetGraph3DDefault(fields, graphTemplate, settings_).has_value());
  EXPECT_EQ(graphTemplate.YMin(), -1.0);
  EXPECT_EQ(graphTemplate.Expression(), kDefaultSurfaceExpression);
  CGraph3D reread;
  // Rereading from the settings proves the template was written: y min, the automatic colour and
  // 45 degrees as pi/4.
  ReadGraph3DTemplate(settings_, reread);
  EXPECT_EQ(reread.YMin(), -1.0);
  EXPECT_EQ(reread.Colour(), kAutomatic);
  EXPECT_DOUBLE_EQ(reread.ViewPhi(), std::numbers::pi / 4);
  fields.zMax = fields.zMin;
  // A zero-width z range is still rejected, with the focus on ZMin.
  EXPECT_EQ(SetGraph3DDefault(fields, graphTemplate, settings_)->focus, Graph3DControl::ZMin);
}

TEST_F(Plot3DModelsTest, OptionsPageChecksViewportAndViews) {
  const struct {
    double viewport;
    std::int32_t views;
    bool ok;
  } cases[] = {{100.7, 1, false}, {0, 1, false}, {99.9, 1, true}, {100, 3, true}, {50, 0, false}};
  for (const auto& c : cases) {
    Plot3DPageFields fields = FieldsOfPlot(plot_);
    fields.viewport = c.viewport;
    fields.views = c.views;
    EXPECT_EQ(!CheckPlot3DPage(fields).has_value(), c.ok) << c.viewport << " " << c.views;
  }
  Plot3DPageFields fields = FieldsOfPlot(plot_);
  fields.viewport = 99.9;
  fields.views = 3;
  fields.backColour = kAutomatic;
  fields.axisColour = kAutomatic;
  fields.deltaThetaDegrees = 30;
  ApplyPlot3DPage(fields, plot_);
  // 99.9 is stored as 99, truncated rather than rounded.
  EXPECT_EQ(plot_.viewportSize, 99);
  EXPECT_EQ(plot_.views, 3);
  // Automatic colours resolve on the plot, to white for the background and black for the axis
  // label.
  EXPECT_EQ(plot_.backColour, kColourWhite);
  EXPECT_EQ(plot_.axisLabel.Colour(), kColourBlack);
  EXPECT_DOUBLE_EQ(plot_.deltaTheta, std::numbers::pi / 6);
}

TEST_F(Plot3DModelsTest, OptionsSetAsDefaultKeepsAutomaticColoursInTheSettings) {
  CPlot3D defaults;
  Plot3DPageFields fields = FieldsOfPlot(plot_);
  fields.backColour = kAutomatic;
  fields.axisColour = 0x123456;
  fields.ambientLight = 55;
  ASSERT_FALSE(SetPlot3DDefault(fields, defaults, settings_).has_value());
  // The defaults object gets the resolved white, while the settings keep kAutomatic, so the colour
  // stays automatic when it is read back.
  EXPECT_EQ(defaults.backColour, kColourWhite);
  EXPECT_EQ(defaults.ambientLight, 55);
  EXPECT_EQ(platform::ReadIntSetting(settings_, Plot3DSetting("BackColor")), kAutomatic);
  EXPECT_EQ(platform::ReadIntSetting(settings_, Plot3DSetting("AxisLineColor")), 0x123456);
  fields.views = 0;
  // Zero views is rejected with the focus on the views control.
  EXPECT_EQ(SetPlot3DDefault(fields, defaults, settings_)->focus, Plot3DPageControl::Views);
}

TEST_F(Plot3DModelsTest, AxisFontAppliesAtOnce) {
  FontRecord font = plot_.axisLabel.font;
  plot_.axisLabel.SetModified(false);
  // An unchanged font and colour return false and leave the modified flag clear.
  EXPECT_FALSE(ApplyAxisFont(plot_, font, plot_.axisLabel.textColour));
  EXPECT_FALSE(plot_.axisLabel.IsModified());
  font.weight = 700;
  // Any change returns true and marks the axis label modified.
  EXPECT_TRUE(ApplyAxisFont(plot_, font, 0x0000ff));
  EXPECT_EQ(plot_.axisLabel.font.weight, 700);
  EXPECT_EQ(plot_.axisLabel.textColour, 0x0000ff);
  EXPECT_TRUE(plot_.axisLabel.IsModified());
}

TEST_F(Plot3DModelsTest, DragAcrossTheWidthIsOneTurnAndTiltStaysInsideTheHalfTurn) {
  CGraph3D& graph = Graph("x*y/3");
  ASSERT_TRUE(Draw());
  RotationModel rotation(&graph);
  // DragTo returns false until BeginDrag has been called.
  EXPECT_FALSE(rotation.DragTo({5, 5}));  // no drag begun
  // The 400 given here is the width that makes up one full turn of theta.
  rotation.BeginDrag({100, 100}, 400);
  // Moving 100 of 400 pixels right lowers theta by pi/2.
  ASSERT_TRUE(rotation.DragTo({200, 100}));  // a quarter of the width: a quarter turn right
  EXPECT_NEAR(graph.ViewTheta(), kThirdOfPi - std::numbers::pi / 2, 1e-12);
  // Rotation only needs a new projection, not a new mesh.
  EXPECT_TRUE(graph.NeedProjection());
  EXPECT_FALSE(graph.NeedMesh());
  // 400 more pixels is exactly one more turn, so the angle matches modulo 2 pi.
  rotation.DragTo({600, 100});  // one more full turn comes back to the same angle
  EXPECT_NEAR(std::remainder(graph.ViewTheta() - (kThirdOfPi - std::numbers::pi / 2),
                             2 * std::numbers::pi), 0.0, 1e-12);
  rotation.DragTo({600, -1000});  // far up: phi stops short of the half turn
  EXPECT_LT(graph.ViewPhi(), std::numbers::pi);
  // Phi is clamped to [kPhiMargin, pi - kPhiMargin] however far the pointer moves.
  EXPECT_NEAR(graph.ViewPhi(), std::numbers::pi - kPhiMargin, 1e-12);
  rotation.DragTo({600, 5000});
  EXPECT_NEAR(graph.ViewPhi(), kPhiMargin, 1e-12);
  rotation.EndDrag();
  EXPECT_FALSE(rotation.DragTo({0, 0}));
  ASSERT_TRUE(Draw());
  // Drawing clears the pending projection.
  EXPECT_FALSE(graph.NeedProjection());
}

TEST_F(Plot3DModelsTest, LargeMeshTurnsCoarseWhileDraggedAndWholeAfterwards) {
  // The stride grows with the mesh: 1 up to a resolution of 99, 2 at 100 and 3 at 256.
  EXPECT_EQ(DragStride(10), 1);
  EXPECT_EQ(DragStride(99), 1);   // 96 cells
  EXPECT_EQ(DragStride(100), 2);  // 97 cells
  EXPECT_EQ(DragStride(256), 3);
  CGraph3D& graph = Graph("x*y/3", 100);  // 256 x 256 on this screen
  RotationModel rotation(&graph);
  rotation.BeginDrag({0, 0}, 400);
  rotation.DragTo({10, 0});
  ASSERT_TRUE(Draw());
  // 253 inner cells each way, 84 whole strides of 3.
  EXPECT_EQ(Polygons().size(), 84u * 84u);
  // The first cell spans three samples each way from the start corner.
  const CellOrder order = DrawingOrder(graph, 3);
  // Both steps are plus or minus 3 at stride 3, so the square is 9.
  EXPECT_EQ(order.rowStep * order.rowStep, 9);
  const SurfacePoint& far =
      graph.Sample(order.firstRow + order.rowStep, order.firstColumn + order.columnStep);
  // The third point of the first polygon is the sample one stride along both the row and the
  // column.
  EXPECT_EQ(Polygons().front().points[2], (PixelPoint{far.sx, far.sy}));
  rotation.EndDrag();
  // Ending the drag puts the stride back to 1, so the next Draw covers every inner cell.
  EXPECT_EQ(plot_.previewStride, 1);
  ASSERT_TRUE(Draw());
  EXPECT_EQ(Polygons().size(), 253u * 253u);
}

TEST_F(Plot3DModelsTest, WheelMovesTheViewpointWithinBounds) {
  CGraph3D& graph = Graph("x*y/3");
  RotationModel rotation(&graph);
  rotation.Wheel(1);
  // One notch in divides the distance by 1.1.
  EXPECT_NEAR(graph.ViewMu(), 1000 / 1.1, 1e-9);
  rotation.Wheel(-2);
  // Two notches out from 1000 / 1.1 multiply by 1.1 twice, giving 1000 * 1.1.
  EXPECT_NEAR(graph.ViewMu(), 1000 * 1.1, 1e-9);
  rotation.Wheel(1000);  // never inside the box
  // A huge zoom stops at kNearestDistance times the box diagonal.
  EXPECT_NEAR(graph.ViewMu(), kNearestDistance * graph.BoxDiagonal(), 1e-9);
  EXPECT_TRUE(Draw());
}

}  // namespace
}  // namespace orvella::test
