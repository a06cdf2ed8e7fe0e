// The 2-D plot's dialog and navigation models, without widgets.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/calc_engine.h"
#include "graphing/plot2d_defaults.h"
#include "platform/fake/memory_settings_store.h"
#include "platform/fake/recording_device.h"
#include "platform/settings_keys.h"
#include "shell/model/plot2d_copy_model.h"
#include "shell/model/plot2d_graph_dialog_model.h"
#include "shell/model/plot2d_navigation.h"
#include "shell/model/plot2d_options_model.h"

namespace orvella::shell {
namespace {

// Quiet NaN stands for a domain bound that is not a number, which the check refuses like a
// reversed domain.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Leaves the graph type at the fields' default, which the cases treat as rectangular. The default
// domain of [-3, 3] is valid, so only the expression can fail.
Graph2DFields Rectangular(std::string expression, double min = -3, double max = 3) {
  Graph2DFields fields;
  fields.expression = std::move(expression);
  fields.domainMin = min;
  fields.domainMax = max;
  return fields;
}

// Keeps the default domain; the accepted parametric case at the end shows that this domain passes
// the check.
Graph2DFields Parametric(std::string x, std::string y) {
  Graph2DFields fields;
  fields.type = GraphType2D::kParametric;
  fields.xOfT = std::move(x);
  fields.yOfT = std::move(y);
  return fields;
}

// Each case must yield the first problem the check finds, with its message and the box to focus. A
// t in a rectangular graph and an x in a polar or parametric one are both reported as an
// unrecognized function. A blank polar or parametric box asks for an expression of t.
TEST(Graph2DDialogModel, ChecksInOrderAndFocusesTheBox) {
  CCalcEngine engine;
  const std::string badName = CCalcEngine::ErrorText(kUnrecognizedFunction);
  Graph2DFields polar = Rectangular("  ");
  polar.type = GraphType2D::kPolar;
  Graph2DFields polarOfX = Rectangular("x^2");
  polarOfX.type = GraphType2D::kPolar;
  struct Case {
    const char* what;
    Graph2DFields fields;
    std::string message;
    Graph2DBox focus;
  } cases[] = {
      {"blank rectangular", Rectangular("   "), "Please enter an expression of x", Graph2DBox::Expression},
      {"blank polar", polar, "Please enter an expression of t", Graph2DBox::Expression},
      {"parametric without x(t)", Parametric("", "t"), "Please enter an expression of t", Graph2DBox::XOfT},
      {"parametric without y(t)", Parametric("t", " "), "Please enter an expression of t", Graph2DBox::YOfT},
      {"t in a rectangular graph", Rectangular("sin(t)"), badName, Graph2DBox::Expression},
      {"x in a polar graph", polarOfX, badName, Graph2DBox::Expression},
      {"bad y(t) after a good x(t)", Parametric("cos(t)", "sin(x)"), badName, Graph2DBox::YOfT},
      // The expression is checked before the domain.
      {"bad expression and domain", Rectangular("x+", 3, 1), CCalcEngine::ErrorText(kDanglingOperator), Graph2DBox::Expression},
      {"reversed domain", Rectangular("x^2", 3, 1), "The domain you've entered is invalid", Graph2DBox::DomainMin},
      {"empty domain", Rectangular("x^2", 2, 2), "The domain you've entered is invalid", Graph2DBox::DomainMin},
      {"domain not a number", Rectangular("x^2", kNaN, 2), "The domain you've entered is invalid", Graph2DBox::DomainMin},
  };
  for (Case& c : cases) {
    const auto problem = CheckGraph2DFields(c.fields, engine);
    ASSERT_TRUE(problem.has_value()) << c.what;
    EXPECT_EQ(problem->message, c.message) << c.what;
    EXPECT_EQ(problem->focus, c.focus) << c.what;
  }
  // The check edits its argument: after a pass, the spaces around x(t) are gone, so trimming is
  // part of checking.
  Graph2DFields good = Parametric("  cos(t) ", "sin(t)");
  EXPECT_FALSE(CheckGraph2DFields(good, engine).has_value());
  EXPECT_EQ(good.xOfT, "cos(t)") << "trimmed";
}

// A graph made with SetEditable(false) opens with its equation boxes disabled, and the check
// ignores them. An empty expression and a domain of [9, 5] therefore pass. Apply keeps the old
// expression and domain but takes the new colour and width.
TEST(Graph2DDialogModel, FittedCurveChangesOnlyItsLookAndDataGraphNeedsNoCurve) {
  CCalcEngine engine;
  CGraph2D fitted;
  fitted.Set("2*x+1", "", GraphType2D::kRectangular, 0, 5);
  fitted.SetEditable(false);
  Graph2DFields fields = FieldsOfGraph(fitted, true);
  EXPECT_FALSE(fields.equationEditable);
  fields.expression = "";  // the disabled box cannot matter
  fields.domainMin = 9;
  fields.colour = 0x0000ff;
  fields.width = 3;
  EXPECT_FALSE(CheckGraph2DFields(fields, engine).has_value());
  ApplyGraph2DFields(fields, fitted);
  EXPECT_EQ(fitted.Expr1(), "2*x+1");
  EXPECT_EQ(fitted.DomainMin(), 0);
  EXPECT_EQ(fitted.Colour(), 0x0000ff);
  EXPECT_EQ(fitted.Width(), 3);

  // A default-made graph, read with true as the second argument as for a data graph, passes with
  // no expression at all.
  CGraph2D markers;
  Graph2DFields markerFields = FieldsOfGraph(markers, true);
  EXPECT_FALSE(CheckGraph2DFields(markerFields, engine).has_value()) << "markers alone";
}

// The domain is checked before anything is written. After the refused [5, 1], reading Style with a
// fallback of -7 still returns -7, so the section is untouched.
TEST(Graph2DDialogModel, SetAsDefaultChecksTheDomainThenWritesTheTemplate) {
  platform::MemorySettingsStore store;
  CGraph2D graphTemplate;
  Graph2DFields fields = Rectangular("", 5, 1);
  const auto refused = SetGraph2DDefault(fields, graphTemplate, store, kFunctionGraphSection);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->message, "The domain you've entered is invalid");
  EXPECT_EQ(store.ReadInt(kFunctionGraphSection, "Style", -7), -7) << "nothing written";

  fields = Rectangular("", -2, 7);
  fields.type = GraphType2D::kPolar;
  fields.colour = -1;
  fields.style = 3;
  // An empty optional means success. The template is then read back from the store with its type,
  // domain, colour and style as set, colour -1 included.
  EXPECT_FALSE(SetGraph2DDefault(fields, graphTemplate, store, kFunctionGraphSection));
  CGraph2D reread;
  ReadGraphTemplate(store, kFunctionGraphSection, reread);
  EXPECT_EQ(reread.DomainMin(), -2);
  EXPECT_EQ(reread.DomainMax(), 7);
  EXPECT_EQ(reread.Type(), GraphType2D::kPolar);
  EXPECT_EQ(reread.Colour(), -1);
  EXPECT_EQ(reread.Style(), 3);
  // Add starts from the template, Rectangular whatever its type.
  const Graph2DFields added = FieldsForNewGraph(graphTemplate);
  EXPECT_EQ(added.type, GraphType2D::kRectangular);
  EXPECT_EQ(added.domainMax, 7);
  EXPECT_TRUE(added.expression.empty());
}

// Each case starts from default-made fields, which pass, and spoils one or two values. Steps of 0
// and a zoom factor of 0.5 are refused, as are a zero tick and a negative tick.
TEST(PlotOptionsModel, ChecksAndTheirBoxes) {
  const PlotOptionsFields good;
  struct Case {
    const char* what;
    void (*change)(PlotOptionsFields&);
    std::string message;
    PlotOptionsBox focus;
  } cases[] = {
      {"x reversed", [](PlotOptionsFields& f) { f.xMax = f.xMin; }, "The interval you've entered is invalid", PlotOptionsBox::XMin},
      {"y reversed", [](PlotOptionsFields& f) { f.yMin = 20; }, "The interval you've entered is invalid", PlotOptionsBox::YMin},
      {"steps 0", [](PlotOptionsFields& f) { f.steps = 0; }, "Invalid parameter", PlotOptionsBox::Steps},
      {"zoom 0.5", [](PlotOptionsFields& f) { f.zoomFactor = 0.5; }, "Invalid parameter", PlotOptionsBox::ZoomFactor},
      {"x tick 0", [](PlotOptionsFields& f) { f.xTick = 0; }, "Invalid parameter", PlotOptionsBox::XTick},
      {"y tick negative", [](PlotOptionsFields& f) { f.yTick = -1; }, "Invalid parameter", PlotOptionsBox::YTick},
      // The plot page is checked before the axes page.
      {"both pages", [](PlotOptionsFields& f) { f.xTick = 0; f.steps = 0; }, "Invalid parameter", PlotOptionsBox::Steps},
  };
  for (const Case& c : cases) {
    PlotOptionsFields fields = good;
    c.change(fields);
    const auto problem = CheckPlotOptions(fields);
    ASSERT_TRUE(problem.has_value()) << c.what;
    EXPECT_EQ(problem->message, c.message) << c.what;
    EXPECT_EQ(problem->focus, c.focus) << c.what;
  }
  // With rangeEditable false the interval is not checked, so an empty x range passes.
  PlotOptionsFields dataPlot = good;
  dataPlot.rangeEditable = false;
  dataPlot.xMax = dataPlot.xMin;
  EXPECT_FALSE(CheckPlotOptions(dataPlot).has_value()) << "the data plot's range is not checked";
}

// Apply goes beyond the check. A step count of -5, which passes, is raised to kMinPlotSteps. A
// colour of -1 becomes a real colour: white for the background and 0xe6e6e6 for the grid pen.
TEST(PlotOptionsModel, ApplyKeepsStepsDrawableAndSharesDataSettingsWithThePreview) {
  CPlot2D plot;
  PlotOptionsFields fields = FieldsOfPlot(plot, false);
  fields.steps = -5;  // "not 0" passes the check; the sampler must never see it
  fields.backColour = -1;
  fields.gridPen.colour = -1;
  fields.xMin = 0;
  fields.xMax = 4;
  ApplyPlotOptions(fields, plot);
  EXPECT_EQ(plot.steps, kMinPlotSteps);
  EXPECT_EQ(plot.backColour, 0xffffff);
  EXPECT_EQ(plot.axes.gridPen.Colour(), 0xe6e6e6);
  EXPECT_EQ(plot.range.xMax, 4);

  // For a data plot, the look goes to both the data plot and its preview, but the disabled range
  // fields reach neither. The preview keeps its own xMin of 1, and the data plot keeps -10.
  CPlot2D data, preview;
  preview.SetRange(1, 2, 3, 4);
  PlotOptionsFields dataFields = FieldsOfPlot(data, true);
  dataFields.showGrid = false;
  dataFields.backColour = 0x00ffff;
  dataFields.xMin = 100;  // disabled: ignored
  dataFields.xMax = 200;
  ApplyDataPlotOptions(dataFields, data, preview);
  EXPECT_FALSE(preview.axes.showGrid);
  EXPECT_EQ(preview.backColour, 0x00ffff);
  EXPECT_EQ(preview.range.xMin, 1) << "the preview's range follows its table";
  EXPECT_EQ(data.range.xMin, -10);
}

// The check runs first, so a yTick of 0 is refused and nothing is written. Valid fields are
// written to the data plot's section and read back one by one, the axis pen colour -1 included.
TEST(PlotOptionsModel, SetAsDefaultChecksThenWritesTheSection) {
  platform::MemorySettingsStore store;
  CPlot2D defaults;
  PlotOptionsFields fields = FieldsOfPlot(defaults, true);
  fields.yTick = 0;
  ASSERT_TRUE(SetPlotOptionsDefault(fields, defaults, store, kDataPlotSection).has_value());
  fields.yTick = 0.5;
  fields.autoTicks = false;
  fields.steps = 250;
  fields.axisType = AxisType::kFrame;
  fields.axisPen.colour = -1;
  EXPECT_FALSE(SetPlotOptionsDefault(fields, defaults, store, kDataPlotSection).has_value());
  CPlot2D reread;
  ReadPlotDefaults(store, kDataPlotSection, reread);
  EXPECT_EQ(reread.steps, 250);
  EXPECT_EQ(reread.axes.yTickInterval, 0.5);
  EXPECT_FALSE(reread.axes.autoTicks);
  EXPECT_EQ(reread.axes.axisType, AxisType::kFrame);
  EXPECT_EQ(reread.axes.axisPen.Colour(), -1);
  CPlot2D functionPlot;
  ReadPlotDefaults(store, kFunctionPlotSection, functionPlot);
  // Only the data section was written, so the function plot section reads back 400 steps.
  EXPECT_EQ(functionPlot.steps, 400) << "the other section is untouched";
}

// Stored copy settings decide how the dialog opens. Nothing stored gives vector at on-screen size.
// A stored width and height give Specify. A zero side falls back to on-screen.
TEST(CopyPlotModel, StoredChoicesOpenAndAreStored) {
  const CopyPlotFields fresh = CopyFieldsFromSettings({});
  EXPECT_FALSE(fresh.asBitmap);
  EXPECT_EQ(fresh.size, CopySize::OnScreen);
  const CopyPlotFields stored = CopyFieldsFromSettings({kCopyAsBitmap, 640, 400});
  EXPECT_TRUE(stored.asBitmap);
  EXPECT_EQ(stored.size, CopySize::Specify);
  EXPECT_EQ(stored.width, 640);
  EXPECT_EQ(CopyFieldsFromSettings({1, 640, 0}).size, CopySize::OnScreen) << "one side missing";

  platform::MemorySettingsStore store;
  PlotCopySettings kept;
  CopyPlotFields fields;
  // Fixed1024 stores width 1024 and keeps height 768, whatever the 1920 by 1080 screen. On-screen
  // stores width 0, which the reader above maps back to on-screen.
  fields.size = CopySize::Fixed1024;
  StoreCopyChoices(fields, {1920, 1080}, store, kept);
  EXPECT_EQ(ReadIntSetting(store, platform::Setting("PlotCopy", "Format")), kCopyAsVector);
  EXPECT_EQ(ReadIntSetting(store, platform::Setting("PlotCopy", "Width")), 1024);
  EXPECT_EQ(kept.height, 768);
  fields.size = CopySize::OnScreen;
  fields.asBitmap = true;
  StoreCopyChoices(fields, {1920, 1080}, store, kept);
  EXPECT_EQ(ReadIntSetting(store, platform::Setting("PlotCopy", "Format")), kCopyAsBitmap);
  EXPECT_EQ(ReadIntSetting(store, platform::Setting("PlotCopy", "Width")), 0);

  // Full screen takes the screen size passed in. Specify refuses a zero or negative side, or one
  // above kMaxCopySide, by giving no size.
  fields.size = CopySize::FullScreen;
  EXPECT_EQ(CopyPictureSize(fields, {1920, 1080}), (PixelSize{1920, 1080}));
  fields.size = CopySize::Specify;
  for (auto [w, h] : {std::pair{0, 10}, {10, -1}, {kMaxCopySide + 1, 10}}) {
    fields.width = w;
    fields.height = h;
    EXPECT_FALSE(CopyPictureSize(fields, {}).has_value()) << w << " x " << h;
  }
}

// viewportPercent 100 makes the plot use the whole 400 by 400 window rect. Members are destroyed
// in reverse order, so plot_ goes before the engine whose address it was given.
class Navigation : public ::testing::Test {
 protected:
  Navigation() {
    plot_.SetEngine(&engine_);
    plot_.viewportPercent = 100;
    plot_.SetWindowRect({0, 0, 400, 400}, device_);
  }
  CCalcEngine engine_;
  platform::RecordingDevice device_;
  CPlot2D plot_;
};

// Two wheel steps at (300, 100) narrow the default 20-unit x range to 20/1.25^2 = 12.8, a factor
// of 1.25 per step, while the world point under the pointer stays put. After a further zoom out
// and a pan, Zoom(0, 0, 0) brings back the range from before the first zoom.
TEST_F(Navigation, WheelKeepsThePointUnderThePointerAndZoomOriginalReturns) {
  const WorldRect before = plot_.range;
  const PixelPoint pointer{300, 100};
  const WorldPoint anchor = plot_.ScreenToWorld(pointer);
  ZoomAtPixel(plot_, pointer, 2);
  EXPECT_NEAR(plot_.range.xMax - plot_.range.xMin, 20 / (1.25 * 1.25), 1e-9);
  const WorldPoint after = plot_.ScreenToWorld(pointer);
  EXPECT_NEAR(after.x, anchor.x, 1e-9);
  EXPECT_NEAR(after.y, anchor.y, 1e-9);
  ZoomAtPixel(plot_, {10, 10}, -1);
  PanFrom(plot_, plot_.range, 40, -20);
  plot_.Zoom(0, 0, 0);
  EXPECT_EQ(plot_.range, before) << "the range before the first zoom";
}

// PanFrom shifts the range from the given start by a pixel offset. What was under (200, 200) ends
// up under (250, 230), and start is kept in savedRange.
TEST_F(Navigation, DragMovesTheWorldWithThePointer) {
  const WorldRect start = plot_.range;
  const WorldPoint grabbed = plot_.ScreenToWorld({200, 200});
  PanFrom(plot_, start, 50, 30);
  const WorldPoint now = plot_.ScreenToWorld({250, 230});
  EXPECT_NEAR(now.x, grabbed.x, 1e-9);
  EXPECT_NEAR(now.y, grabbed.y, 1e-9);
  EXPECT_EQ(plot_.savedRange, start);
}

// The graphs sit at indexes 0, 1 and 2, and only the pixel's x is used. With x in [-10, 10] across
// 400 pixels, pixel 250 is -10 + 250*20/400 = 2.5, which gives 2.5^2 = 6.25.
TEST_F(Navigation, TraceFollowsRectangularGraphsOnly) {
  auto square = std::make_unique<CGraph2D>();
  square->Set("x^2", "", GraphType2D::kRectangular, -10, 10);
  auto polar = std::make_unique<CGraph2D>();
  polar->Set("1", "", GraphType2D::kPolar, 0, 6);
  auto root = std::make_unique<CGraph2D>();
  root->Set("sqrt(x)", "", GraphType2D::kRectangular, -10, 10);
  plot_.AddOrReplace(std::move(square));
  plot_.AddOrReplace(std::move(polar));
  plot_.AddOrReplace(std::move(root));
  const auto traced = TraceAt(plot_, 0, {250, 0});  // x = 2.5
  ASSERT_TRUE(traced.has_value());
  EXPECT_NEAR(traced->x, 2.5, 1e-9);
  EXPECT_NEAR(traced->y, 6.25, 1e-9);
  EXPECT_EQ(traced->pixel, plot_.WorldToScreen(2.5, 6.25));
  EXPECT_EQ(TraceText(*traced), " x = 2.50, f(x) = 6.25");
  EXPECT_FALSE(TraceAt(plot_, 1, {250, 0}).has_value()) << "polar";
  // Pixel 100 is x = -5, where sqrt has no real value.
  EXPECT_FALSE(TraceAt(plot_, 2, {100, 0}).has_value()) << "sqrt of a negative";
  EXPECT_FALSE(TraceAt(plot_, 7, {100, 0}).has_value()) << "no such graph";
}

}  // namespace
}  // namespace orvella::shell
